#pragma once
// Headless level for toy tests with the generated meshes from Data/: a
// null-driver device on a stopped clock, the level manager's physics and
// toy manager, and frames stepped in the game's order (physics, toys, scene).
#include <irrlicht.h>

class Ball;
class ToyManager;

class ToyWorld {
public:
    ToyWorld();
    ~ToyWorld();

    ToyManager& toys();
    // One game frame of ms milliseconds.
    void frame(irr::u32 ms);
    // Frames of frameMs until totalMs have passed.
    void run(irr::u32 totalMs, irr::u32 frameMs);
    // A ball of the colour in play at the position, owned by the toy manager.
    Ball* dropBall(irr::s32 colour, const irr::core::vector3df& position);
};
