#pragma once
// Headless scene over the repository's generated meshes: null driver,
// stopped engine timer stepped by the test and the level manager with its
// physics and toy manager, so toys and balls run through the game's own frame.
#include <irrlicht.h>

class Ball;
class ToyManager;

class RealScene {
public:
    RealScene();
    ~RealScene();

    // A ball in play at the given place, at rest, owned by the toy manager.
    Ball* dropBall(const irr::core::vector3df& at);
    // One game frame of ms milliseconds.
    void frame(irr::u32 ms);

    ToyManager* toys = nullptr;     // the game logic's
};

// A ball body's linear velocity.
irr::core::vector3df ballVelocity(const Ball* ball);
