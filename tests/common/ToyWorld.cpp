#include "common/ToyWorld.h"

#include "play/GameLogic.h"
#include "app/Globals.h"
#include "common/SteppedDevice.h"
#include "level/LevelManager.h"
#include "play/Physics.h"
#include "toys/Ball.h"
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
    for (u32 t = 0; t < totalMs; t += frameMs)
        frame(frameMs);
}

Ball* ToyWorld::dropBall(s32 colour, const core::vector3df& position)
{
    Ball* ball = new Ball(levelToyContext());
    if (!ball->create()) {
        toys().deleteToy(ball);
        return nullptr;
    }
    ball->setColor(colour);
    ball->setPosition(position, true);
    ball->addBodiesToWorld();
    ball->enterPlay();
    toys().add(ball);
    return ball;
}
