#pragma once
// A level file's toy entry as the reader hands it to the loader: a kind at
// a place, with nothing else set.
#include <irrlicht.h>
#include "level/LevelFile.h"

inline tolvar::LevelToy levelEntry(ToyType type, const irr::core::vector3df& at)
{
    tolvar::LevelToy toy;
    toy.type = type;
    toy.position = at;
    return toy;
}
