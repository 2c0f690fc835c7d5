/*
 * Builds a headless level on the stepped device, with a level manager set to playing, and advances
 * it one game frame at a time through stepFrame. The toys and the ball helper are reached through
 * gameLogic's toy manager.
 */
#include "common/ToyWorld.h"
#include "common/BallInPlay.h"

#include "play/GameLogic.h"
#include "app/Globals.h"
#include "common/SteppedDevice.h"
#include "level/LevelManager.h"
#include "play/Physics.h"
#include "toys/ToyManager.h"
#include "common/LevelToyContext.h"
#include "common/StepFrame.h"
#include "Types.h"

using namespace irr;

ToyWorld::ToyWorld()
{
    startSteppedDevice();
    levelManager = new LevelManager();
    levelManager->init();
    levelManager->state = LevelPlaying;
}

ToyWorld::~ToyWorld()
{
    // The level manager is deleted and its global cleared before the device is dropped.
    delete levelManager;
    levelManager = nullptr;
    device->drop();
    setEngineHandles(nullptr);
}

ToyManager& ToyWorld::toys() { return *gameLogic->toyManager; }

void ToyWorld::frame(u32 ms)
{
    stepFrame(ms);
}

void ToyWorld::run(u32 totalMs, u32 frameMs)
{
    // Runs ceil(totalMs / frameMs) frames, so 1000 ms at 16 ms is 63 frames or 1008 ms. frameMs
    // must be above zero, or the loop never ends.
    for (u32 t = 0; t < totalMs; t += frameMs)
        frame(frameMs);
}

Ball* ToyWorld::dropBall(s32 colour, const core::vector3df& position)
{
    return putBallInPlay(toys(), colour, position);
}
