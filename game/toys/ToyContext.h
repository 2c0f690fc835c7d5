#pragma once
// What a toy may call besides itself and the engine, handed to it when it is
// made: the toy manager that owns it, the sound manager and a way to award
// points. A toy reaches no game manager through a program-wide pointer, so
// a toy can be built without the rest of the game around it.
#include <irrlicht.h>

class ToyManager;
class SoundManager;

// Awards points and shows them rising from a screen point (the game logic).
class PointsAward {
public:
    // 1 when done; 0 when nothing was done (a help level, or a spend the
    // player cannot afford).
    virtual irr::s32 addPoints(irr::s32 points, irr::core::position2di screenPosition) = 0;

protected:
    ~PointsAward() = default;
};

struct ToyContext {
    ToyManager* toys = nullptr;     // owns every toy and ball of the running level
    SoundManager* sound = nullptr;  // null when the game runs without sound
    PointsAward* points = nullptr;  // null where points do not count
};
