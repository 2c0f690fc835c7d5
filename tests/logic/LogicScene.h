#pragma once
// A headless game for the rules tests: the state manager started for real
// (level manager, game logic, camera, user progress, no sound) in a
// temporary folder with small box meshes for the funnel, distributor and
// collector, and helpers that press, move and release the mouse through
// the engine's event path.
#include <irrlicht.h>
#include "common/TestScene.h"

class Ball;
class Collector;
class Distributor;
class Funnel;

class LogicScene {
public:
    LogicScene();
    ~LogicScene();

    // Toys as the level loader makes them, added to the game logic's toy manager.
    Funnel* addFunnel(const irr::core::vector3df& at);
    Distributor* addDistributor(const irr::core::vector3df& at, irr::s32 colour, irr::s32 balls);
    Collector* addCollector(const irr::core::vector3df& at, irr::s32 colour);
    // GameLogic::start and state Playing, as StartLevel does after loading.
    void startLevel();

    // One frame of the main loop: level update, then the scene's animation pass.
    void frame(irr::u32 ms);
    void frames(irr::u32 ms, irr::u32 count);

    irr::core::position2di screenOf(const irr::core::vector3df& world) const;
    void moveMouse(irr::core::position2di at);
    void press(irr::core::position2di at);
    void release(irr::core::position2di at);
    // Press on the offered ball, carry it to `to` (a world point) and let go.
    void dragTo(Ball* ball, const irr::core::vector3df& to);

    TestScene scene;
};
