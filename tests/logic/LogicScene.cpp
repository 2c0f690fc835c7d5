/*
 * Builds a started game for the rules tests: the constructor writes small box meshes for the
 * distributor, funnel and collector, makes a silent Config, then creates, hooks up and initialises
 * the StateManager before running one frame. Toys are made, created, positioned with
 * setPosition(at, true) and added to the game logic's toy manager. The mouse helpers post events
 * through the device, so they reach the StateManager as player input would. dragTo turns world
 * points into pixels with the collision manager.
 */
#include "LogicScene.h"

#include "common/MouseInput.h"

#include "play/GameLogic.h"
#include "app/Globals.h"
#include "level/LevelManager.h"
#include "app/StateManager.h"
#include "Types.h"
#include "toys/Ball.h"
#include "toys/Collector.h"
#include "toys/Distributor.h"
#include "toys/Funnel.h"
#include "toys/ToyManager.h"
#include "common/LevelToyContext.h"
#include "common/StepFrame.h"

using namespace irr;

LogicScene::LogicScene()
{
    // The distributor's floor holds the offered ball 9.5 below its origin.
    writeFixtureMesh("Data/Mesh/distributor.x", {{"Shelf", {-2, -11.5f, -2}, {2, -10.5f, 2}, {}}});
    writeFixtureMesh("Data/Mesh/distributor_add.x", {{"Cap", {-1, 0, -1}, {1, 1, 1}, {}}});
    writeFixtureMesh("Data/Mesh/Funnel.x", {{"Rim", {-5, -1, -2}, {5, 0, 2}, {}}});
    writeFixtureMesh("Data/Mesh/Collector.x", {{"Box", {-3, -1, -2}, {3, 0, 2}, {}}});
    writeFixtureMesh("Data/Mesh/collector_slot_one.X", {{"Slot", {-1, 0, -1}, {1, 1, 1}, {}}});
    config = new Config();
    config->soundVolume = 0;
    config->musicVolume = 0;
    stateManager = new StateManager();
    // Set before init. The destructor clears it before deleting the state manager, so the device
    // is never left holding a deleted receiver.
    device->setEventReceiver(stateManager);
    stateManager->init();
    // A zero-millisecond step runs the loop once without advancing time.
    frame(0);
}

LogicScene::~LogicScene()
{
    // Cleared first, so no event can reach the state manager while or after it is deleted.
    device->setEventReceiver(nullptr);
    delete stateManager;
    stateManager = nullptr;
    delete config;
    config = nullptr;
}

Funnel* LogicScene::addFunnel(const core::vector3df& at)
{
    Funnel* funnel = new Funnel(levelToyContext());
    funnel->create();
    funnel->setPosition(at, true);
    gameLogic->toyManager->add(funnel);
    return funnel;
}

Distributor* LogicScene::addDistributor(const core::vector3df& at, s32 colour, s32 balls)
{
    Distributor* distributor = new Distributor(levelToyContext());
    distributor->create();
    // The colour is set after create, unlike the collector, whose slot colour must be added before
    // create.
    distributor->ballColor = colour;
    distributor->setPosition(at, true);
    gameLogic->toyManager->add(distributor);
    // Balls are made only once the distributor is at its place and in the toy manager.
    distributor->createBalls(balls);
    return distributor;
}

Collector* LogicScene::addCollector(const core::vector3df& at, s32 colour)
{
    Collector* collector = new Collector(levelToyContext());
    collector->addSlot(colour);
    collector->create();
    collector->setPosition(at, true);
    gameLogic->toyManager->add(collector);
    return collector;
}

void LogicScene::startLevel()
{
    gameLogic->start(0);
    levelManager->state = LevelPlaying;
}

void LogicScene::frame(u32 ms)
{
    stepFrame(ms);
}

void LogicScene::frames(u32 ms, u32 count)
{
    for (u32 i = 0; i < count; ++i)
        frame(ms);
}

core::position2di LogicScene::screenOf(const core::vector3df& world) const
{
    return collisionManager->getScreenCoordinatesFrom3DPosition(world);
}

namespace {
void postMouse(EMOUSE_INPUT_EVENT kind, core::position2di at) { postMouseEvent(device, kind, at); }
}  // namespace

void LogicScene::moveMouse(core::position2di at) { postMouse(EMIE_MOUSE_MOVED, at); }
void LogicScene::press(core::position2di at) { postMouse(EMIE_LMOUSE_PRESSED_DOWN, at); }
void LogicScene::release(core::position2di at) { postMouse(EMIE_LMOUSE_LEFT_UP, at); }

void LogicScene::dragTo(Ball* ball, const core::vector3df& to)
{
    // The press lands on the ball's projected centre, the pixel a pick must hit to start the drag.
    const core::position2di from = screenOf(ball->getPosition());
    moveMouse(from);
    press(from);
    // The cursor is read on the plane z = 1, one unit behind the toys.
    const core::position2di target = screenOf(to + core::vector3df(0.f, 0.f, 1.f));
    moveMouse(target);
    release(target);
}
