/*
 * Builds a headless game scene for tests by starting the stepped device, mounting the data folder
 * and image decoder, and running a level manager in the playing state. The destructor deletes the
 * level manager before dropping the device and clearing the engine handles.
 */
#include "RealScene.h"
#include "common/BallInPlay.h"
#include "platform/DataLookup.h"
#include "platform/ImageLoader.h"

#include <btBulletDynamicsCommon.h>
#include "app/Globals.h"
#include "common/SteppedDevice.h"
#include "level/LevelManager.h"
#include "play/GameLogic.h"
#include "Types.h"
#include "toys/Ball.h"
#include "toys/ToyManager.h"
#include "common/LevelToyContext.h"
#include "common/StepFrame.h"

using namespace irr;

RealScene::RealScene()
{
    startSteppedDevice();
    // The game looks meshes up without regard to letter case.
    tolvar::mountDataFolder(device->getFileSystem());
    tolvar::installImageDecoder(device);
    levelManager = new LevelManager();
    levelManager->init();
    levelManager->state = LevelPlaying;
    // Borrowed from the global game logic: the destructor never deletes it.
    toys = gameLogic->toyManager;
}

RealScene::~RealScene()
{
    delete levelManager;
    levelManager = nullptr;
    device->drop();
    setEngineHandles(nullptr);
}

Ball* RealScene::dropBall(const core::vector3df& at) { return putBallInPlay(*toys, BallBlue, at); }

void RealScene::frame(u32 ms)
{
    stepFrame(ms);
}

core::vector3df ballVelocity(const Ball* ball)
{
    // Reads only the first body, so the ball must already have one.
    const btVector3& v = ball->bodies[0]->getLinearVelocity();
    return core::vector3df(v.x(), v.y(), v.z());
}
