#include "RealScene.h"

#include <btBulletDynamicsCommon.h>
#include "app/Globals.h"
#include "../common/SteppedDevice.h"
#include "play/Physics.h"
#include "toys/Ball.h"
#include "toys/ToyManager.h"
#include "common/LevelToyContext.h"

using namespace irr;

RealScene::RealScene()
{
    startSteppedDevice();
    // The game looks meshes up without regard to letter case.
    device->getFileSystem()->addFileArchive("./", true, false, io::EFAT_FOLDER);
    physics = new Physics();
    physics->fixedTimeStep = 0.01f;
    physics->init();
    physics->maxSubSteps = 7;
    toys = new ToyManager();
}

RealScene::~RealScene()
{
    // Toys take their bodies out of the world before it goes, as a level does.
    delete toys;
    delete physics;
    physics = nullptr;
    device->drop();
    setEngineHandles(nullptr);
}

Ball* RealScene::dropBall(const core::vector3df& at)
{
    Ball* ball = new Ball(levelToyContext());
    if (!ball->create()) {
        toys->deleteToy(ball);
        return nullptr;
    }
    ball->setColor(BallBlue);
    ball->setPosition(at, true);
    ball->addBodiesToWorld();
    ball->enterPlay();
    toys->add(ball);
    return ball;
}

void RealScene::frame(u32 ms)
{
    timer->setTime(timer->getTime() + ms);
    physics->step(ms);
    toys->update(timer->getTime());
}

core::vector3df ballVelocity(const Ball* ball)
{
    const btVector3& v = ball->bodies[0]->getLinearVelocity();
    return core::vector3df(v.x(), v.y(), v.z());
}
