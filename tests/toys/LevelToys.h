#pragma once
// Loads the `toys` section of a level text into the running test level, as
// the game's loader does (factory, subtoys, toy manager), and finds toys.
#include <string>
#include "app/Globals.h"
#include "level/LevelFile.h"
#include "level/LevelManager.h"
#include "play/GameLogic.h"
#include "toys/Toy.h"
#include "toys/ToyManager.h"

inline bool loadLevelToys(const std::string& toysXml)
{
    tolvar::LevelDescription level;
    if (!tolvar::readLevelText("<level><toys>" + toysXml + "</toys></level>", level, tolvar::quietLog()))
        return false;
    return levelManager->loadToys(level.toys);
}

// The first toy of the type in the toy manager's list, as its class.
template <class T>
T* firstToyOfType(irr::s32 type)
{
    for (Toy* toy : gameLogic->toyManager->toys)
        if (toy->type == type)
            return static_cast<T*>(toy);
    return nullptr;
}
