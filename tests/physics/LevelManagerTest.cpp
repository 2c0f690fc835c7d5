/*
 * Tests the level manager with the global camera controller, counting physics sub-steps through
 * the world's internal tick callback. buildLevel assembles a small level by hand: toys in the toy
 * manager, plus sky, land and water nodes and a static land body. Tests then check the order of
 * work within a frame and that destroyLevel takes all of it away again. The init settings, random
 * seeding and the right-button pan are checked as well.
 */
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>
#include "play/CameraController.h"
#include "app/Globals.h"
#include "play/GameLogic.h"
#include "level/LevelManager.h"
#include "play/Physics.h"
#include "ProbeToy.h"
#include "common/TestScene.h"
#include "Types.h"
#include "platform/Random.h"
#include "toys/Ball.h"
#include "toys/ToyManager.h"
#include "common/LevelToyContext.h"

using namespace irr;

bool ProbeToy::stepping = false;

namespace {

// Reset by SetUp and by each frame case, and raised once per world sub-step.
int ticks = 0;
void countTick(btDynamicsWorld*, btScalar) { ++ticks; }

// What the toys saw when they were updated.
int ticksSeenByToys = -1;
f32 cameraZSeenByToys = 0;

class Levels : public ::testing::Test {
protected:
    void SetUp() override
    {
        cameraController = new CameraController();
        cameraController->createCamera();
        levelManager = new LevelManager();
        levelManager->init();
        // physics->world exists only once init has run, so the tick counter is hooked here.
        physics->world->setInternalTickCallback(countTick);
        ticks = 0;
        // Taken after init, so it counts the lights and the camera, which destroyLevel must leave
        // in place.
        nodesOfTheRun = scene.nodeCount();
    }
    void TearDown() override
    {
        delete levelManager;
        levelManager = nullptr;
        delete cameraController;
        cameraController = nullptr;
    }

    // A small level: a block with a ball in play on it, a waiting ball with
    // an explosion spray, a sky with a child, a land globe with its static
    // box body and a decoration, and a water surface.
    ProbeToy* buildLevel()
    {
        ToyManager& toys = *gameLogic->toyManager;
        ProbeToy* block = new ProbeToy(levelToyContext());
        EXPECT_TRUE(block->create("Data/Mesh/box.x"));
        block->setPosition(core::vector3df(0, 0, 0), true);
        toys.add(block);
        Ball* rolling = new Ball(levelToyContext());
        EXPECT_TRUE(rolling->create());
        rolling->setPosition(core::vector3df(0, 2.5f, 0), true);
        rolling->addBodiesToWorld();
        rolling->enterPlay();
        toys.add(rolling);
        Ball* waiting = new Ball(levelToyContext());
        EXPECT_TRUE(waiting->create());
        // The long explosion keeps the spray node alive for as long as the level is used.
        waiting->explode(100000, true);
        toys.add(waiting);

        levelManager->skyDome = sceneManager->addEmptySceneNode();
        sceneManager->addEmptySceneNode(levelManager->skyDome);
        scene::ISceneNode* globe = sceneManager->addEmptySceneNode();
        sceneManager->addEmptySceneNode(globe);
        levelManager->lands.push_back(globe);
        levelManager->lands.push_back(sceneManager->addEmptySceneNode());
        // Mass 0 makes it static; because it joins physics' body list, destroyLevel must remove
        // and free it too.
        btRigidBody* land = new btRigidBody(0.f, new btDefaultMotionState(), new btBoxShape(btVector3(15, 1, 10)));
        physics->addBody(land);
        levelManager->water = sceneManager->addEmptySceneNode();
        return block;
    }

    TestScene scene;
    u32 nodesOfTheRun = 0;
};

}  // namespace

TEST_F(Levels, InitMakesTheWorldTheLightsAndSeedsTheGenerator)
{
    EXPECT_EQ(7, physics->maxSubSteps);
    EXPECT_FLOAT_EQ(0.01f, physics->fixedTimeStep);
    int lights = 0;
    for (scene::ISceneNode* node : sceneManager->getRootSceneNode()->getChildren()) {
        if (node->getType() != scene::ESNT_LIGHT)
            continue;
        ++lights;
        EXPECT_EQ(1u, node->getAnimators().size()) << "each light orbits";
    }
    EXPECT_EQ(2, lights);
    EXPECT_FLOAT_EQ(96.f / 255.f, sceneManager->getAmbientLight().r);

    // Seeded with its own first value: the same sequence on every run.
    delete levelManager;
    tolvar::seedRandom(1);
    // init is expected to draw one value and reseed with it: from seed 1, the three values that
    // follow reseeding with that first draw must be what the new manager's generator yields.
    const int first = tolvar::random();
    tolvar::seedRandom(static_cast<unsigned>(first));
    const int expected[3] = {tolvar::random(), tolvar::random(), tolvar::random()};
    tolvar::seedRandom(1);
    levelManager = new LevelManager();
    levelManager->init();
    for (int value : expected)
        EXPECT_EQ(value, tolvar::random());
}

TEST_F(Levels, AFrameStepsPhysicsThenToysThenSkyAndCamera)
{
    ProbeToy* block = buildLevel();
    block->onUpdate = [](ProbeToy*) {
        ticksSeenByToys = ticks;
        cameraZSeenByToys = cameraController->position.Z;
    };
    levelManager->skyYaw = 10.f;

    struct Case {
        s32 state;
        bool runs;
    };
    // None and Paused freeze everything: no sub-step, no toy update, no sky turn and no camera
    // glide. Playing and Finished run a whole frame.
    const Case cases[] = {{LevelNone, false}, {LevelPaused, false}, {LevelPlaying, true}, {LevelFinished, true}};
    for (const Case& c : cases) {
        levelManager->state = c.state;
        // Resetting in each case leaves the camera a glide to make, so a frame that runs must move
        // it.
        cameraController->reset();
        ticks = 0;
        const int updatesBefore = block->updates;
        const f32 yawBefore = levelManager->skyYaw;
        const f32 cameraZBefore = cameraController->position.Z;
        // 500 ms is far more than seven 0.01 s sub-steps, so the step is capped at maxSubSteps,
        // and the toys must see all 7.
        levelManager->update(500, scene.advance(500));
        if (!c.runs) {
            EXPECT_EQ(0, ticks) << "state " << c.state;
            EXPECT_EQ(updatesBefore, block->updates) << "state " << c.state;
            EXPECT_FLOAT_EQ(yawBefore, levelManager->skyYaw) << "state " << c.state;
            EXPECT_FLOAT_EQ(cameraZBefore, cameraController->position.Z) << "state " << c.state;
            continue;
        }
        EXPECT_EQ(7, ticksSeenByToys) << "physics steps before the toys";
        EXPECT_FLOAT_EQ(cameraZBefore, cameraZSeenByToys) << "the camera glides after the toys";
        EXPECT_NE(cameraZBefore, cameraController->position.Z);
        // The sky node gets the yaw held before the frame, while skyYaw itself grows by 0.5 for
        // the 500 ms.
        EXPECT_FLOAT_EQ(yawBefore, levelManager->skyDome->getRotation().Y);
        EXPECT_FLOAT_EQ(yawBefore + 0.5f, levelManager->skyYaw) << "one degree per second";
        EXPECT_EQ(1, block->entered) << "the ball on the block is tested in the same frame";
    }
}

TEST_F(Levels, DestroyLeavesNoNodeOrBodyBehind)
{
    buildLevel();
    levelManager->state = LevelPlaying;
    levelManager->update(16, scene.advance(16));
    // More than one object: the land body plus the toys' bodies.
    ASSERT_GT(physics->world->getNumCollisionObjects(), 1);

    // Set just before destroying, to show that destroyLevel leaves the yaw alone.
    levelManager->skyYaw = 7.f;
    levelManager->destroyLevel();
    EXPECT_EQ(LevelNone, levelManager->state);
    EXPECT_EQ(nodesOfTheRun, scene.nodeCount()) << "only the lights and the camera stay";
    EXPECT_EQ(nullptr, levelManager->skyDome);
    EXPECT_EQ(nullptr, levelManager->water);
    EXPECT_TRUE(levelManager->lands.empty());
    EXPECT_TRUE(gameLogic->toyManager->toys.empty());
    EXPECT_TRUE(gameLogic->toyManager->balls.empty());
    EXPECT_TRUE(physics->bodies.empty());
    EXPECT_EQ(0, physics->world->getNumCollisionObjects());
    EXPECT_FLOAT_EQ(7.f, levelManager->skyYaw);

    levelManager->destroyLevel();  // without a level: nothing to do
    EXPECT_EQ(nodesOfTheRun, scene.nodeCount());
}

TEST_F(Levels, RightButtonStartsAPanFromTheCursor)
{
    levelManager->onRightMouseDown();
    EXPECT_EQ(1, cameraController->panning);
    const core::position2di cursor = device->getCursorControl()->getPosition();
    f32 x = 0, y = 0;
    cameraController->screenToWorld(cursor.X, cursor.Y, x, y);
    EXPECT_FLOAT_EQ(x, cameraController->panStartX);
    EXPECT_FLOAT_EQ(y, cameraController->panStartY);
    // Moving the start to 42 shows whether a second press resets it.
    cameraController->panStartX = 42;
    levelManager->onRightMouseDown();
    EXPECT_FLOAT_EQ(42.f, cameraController->panStartX) << "a pan under way keeps its start";
}
