#include "level/LevelManager.h"

#include <cmath>
#include "play/CameraController.h"
#include "extensions/CWaterShader.h"
#include "extensions/OrbitingLight.h"
#include "play/GameLogic.h"
#include "gui/BalloonManager.h"
#include "app/EngineLog.h"
#include "app/Globals.h"
#include "play/Physics.h"
#include "Types.h"
#include "play/ToyDragger.h"
#include "platform/Random.h"
#include "toys/ToyManager.h"

using namespace irr;

namespace {

void removeWithChildren(scene::ISceneNode* node)
{
    node->removeAll();
    node->remove();
}

}  // namespace

LevelManager::~LevelManager()
{
    destroyLevel();
    delete gameLogic;
    gameLogic = nullptr;
    delete physics;
    physics = nullptr;
    std::vector<scene::ISceneNode*>().swap(lands);
}

bool LevelManager::init()
{
    logInfo("Init level manager");
    physics = new Physics();
    physics->fixedTimeStep = 0.01f;
    physics->init();
    // A frame of up to 1/15 s of simulation time is stepped in full.
    physics->maxSubSteps = static_cast<s32>(std::ceil((1.f / 15.f) / physics->fixedTimeStep));

    gameLogic = new GameLogic();
    gameLogic->init();

    // The same sequence on every run.
    randomSeed = static_cast<unsigned int>(tolvar::random());
    restartRandomSequence();

    // Water is part of graphics detail "high": only with the post-processing kit.
    if (effectHandler)
        CWaterShader::getInstance()->loadShaders();

    addOrbitingLight(core::vector3df(30.f, -30.f, -30.f), 130.f);
    addOrbitingLight(core::vector3df(-20.f, 30.f, -30.f), 130.f);
    sceneManager->setAmbientLight(video::SColorf(96.f / 255.f, 96.f / 255.f, 96.f / 255.f, 0.f));
    return true;
}

void LevelManager::addOrbitingLight(const core::vector3df& centre, f32 radius)
{
    ::addOrbitingLight(sceneManager, centre, radius);
}

void LevelManager::restartRandomSequence() { tolvar::seedRandom(randomSeed); }

void LevelManager::update(u32 deltaMs, u32 nowMs)
{
    if (state != LevelPlaying && state != LevelFinished)
        return;
    if (physics)
        physics->step(deltaMs);
    if (gameLogic)
        gameLogic->toyManager->update(nowMs);
    if (balloonManager)
        balloonManager->update(nowMs);
    if (gameLogic && !gameLogic->helpLevel && nowMs > gameLogic->nextCheckTime) {
        gameLogic->checkLevelEnd();
        gameLogic->nextCheckTime = (timer ? timer->getTime() : nowMs) + GameLogic::CheckIntervalMs;
    }
    if (skyDome) {
        skyDome->setRotation(core::vector3df(0.f, skyYaw, 0.f));
        skyYaw += static_cast<f32>(deltaMs) / 1000.f;
    }
    if (cameraController)
        cameraController->update(deltaMs);
}

void LevelManager::destroyLevel()
{
    logInfo("Destroy level");
    state = LevelNone;
    if (skyDome)
        removeWithChildren(skyDome);
    skyDome = nullptr;
    if (water)
        water->remove();
    water = nullptr;
    for (scene::ISceneNode* land : lands)
        removeWithChildren(land);
    lands.clear();
    if (balloonManager)
        balloonManager->clear();
    if (gameLogic) {
        gameLogic->hideBeams();
        gameLogic->toyManager->clear();
    }
    if (physics)
        physics->clearBodies();
    // The toy a drag under way carries is gone: end the drag without a drop.
    if (gameLogic)
        gameLogic->toyDragger->cancel();
    // The level's pictures are drawn no more: each that nothing else uses
    // goes back, so that levels tried one after another do not add up.
    textures.release(videoDriver, sceneManager);
}

void LevelManager::onRightMouseDown()
{
    if (!cameraController || cameraController->panning || !device)
        return;
    const core::position2di cursor = device->getCursorControl()->getPosition();
    cameraController->screenToWorld(cursor.X, cursor.Y, cameraController->panStartX, cameraController->panStartY);
    cameraController->panning = 1;
}
