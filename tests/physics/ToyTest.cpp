/*
 * Tests toys against a real physics world and scene. It covers static bodies that join the world
 * only while a ball in play is near, enter and leave reports as balls move, leave play or go, and
 * balls made in the middle of an update. It also covers the manager's lookup, removal and
 * clearing, bodies that track an animated mesh, empty mesh buffers, boxes taken from nodes, failed
 * creation and one-shot animation ends. Each test gets a fresh Physics and ToyManager, and builds
 * its blocks and balls through the fixture's helpers before manager.update drives detection.
 */
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>
#include "app/Globals.h"
#include "play/Physics.h"
#include "ProbeToy.h"
#include "common/TestScene.h"
#include "Types.h"
#include "toys/AnimationEndListener.h"
#include "toys/Ball.h"
#include "toys/ToyManager.h"
#include "common/LevelToyContext.h"

using namespace irr;

// ProbeToy's static flag needs one definition in this test program; it starts false.
bool ProbeToy::stepping = false;

namespace {

class Toys : public ::testing::Test {
public:
    void SetUp() override
    {
        // A new world per test, so no bodies carry over between tests.
        physics = new Physics();
        physics->init();
    }
    void TearDown() override
    {
        // Cleared before the world is deleted, since clearing takes the toys' bodies out of that
        // world; the find-remove-clear test sees zero collision objects after it.
        manager.clear();
        delete physics;
        physics = nullptr;
    }

    // A block toy (box 4 x 2 x 2 around at), handed to the manager.
    ProbeToy* addBlock(const core::vector3df& at)
    {
        // Only created and placed, with no addBodiesToWorld: the block's bodies stay out of the
        // world until a ball comes near.
        ProbeToy* toy = new ProbeToy(levelToyContext());
        EXPECT_TRUE(toy->create("Data/Mesh/box.x"));
        toy->setPosition(at, true);
        manager.add(toy);
        return toy;
    }
    // A ball in play at a place, bodies in the world.
    Ball* addBall(const core::vector3df& at)
    {
        Ball* ball = new Ball(levelToyContext());
        EXPECT_TRUE(ball->create());
        ball->setPosition(at, true);
        // Unlike a block's, a ball's bodies go into the world at once, and enterPlay is what lets
        // it bring blocks in; an out-of-play ball never does.
        ball->addBodiesToWorld();
        ball->enterPlay();
        manager.add(ball);
        return ball;
    }

    TestScene scene;
    ToyManager manager;
};

// A linear search of the toy's held balls; it shows holding even for a ball already out of play,
// which the entered counts alone would not.
bool holds(const Toy* toy, const Toy* ball)
{
    for (const Toy* b : toy->balls)
        if (b == ball)
            return true;
    return false;
}

}  // namespace

TEST_F(Toys, StaticBodiesAreInTheWorldOnlyWhileABallIsNear)
{
    ProbeToy* block = addBlock(core::vector3df(0, 0, 0));
    EXPECT_EQ(0, block->bodiesInWorld);
    Ball* first = addBall(core::vector3df(0, 3, 0));  // touches the grown box at y = 2
    Ball* second = addBall(core::vector3df(-3.5f, 0, 0));

    // Two updates: the second must not report the same two balls again, so entered stays at 2.
    manager.update(0);
    manager.update(0);
    EXPECT_EQ(2, block->entered) << "each entry is reported once";
    // It stays at 1, not 2, with two balls inside.
    EXPECT_EQ(1, block->bodiesInWorld);
    // Marks a first contact as reported, to see that the mark survives one ball leaving and is
    // reset once the block is empty.
    block->contactReported = 1;

    // Moving from y = 3 to 3.01 is enough to leave the grown box.
    first->setPosition(core::vector3df(0, 3.01f, 0), true);
    manager.update(0);
    EXPECT_EQ(1, block->left);
    EXPECT_EQ(1, block->bodiesInWorld) << "the second ball is still inside";
    EXPECT_EQ(1, block->contactReported);

    second->setPosition(core::vector3df(-20, 0, 0), true);
    manager.update(0);
    EXPECT_EQ(2, block->left);
    EXPECT_EQ(0, block->bodiesInWorld);
    EXPECT_EQ(0, block->contactReported);
    EXPECT_TRUE(block->balls.empty());
    // Only the two balls are left in the world.
    EXPECT_EQ(2, physics->world->getNumCollisionObjects());

    manager.update(0);
    EXPECT_EQ(2, block->left) << "a ball that is not inside is not reported as leaving";
}

TEST_F(Toys, BallsOutOfPlayNeverBringABlockIntoTheWorld)
{
    ProbeToy* block = addBlock(core::vector3df(0, 0, 0));
    Ball* waiting = addBall(core::vector3df(0, 0, 0));
    // The ball sits at the block's very centre but is out of play before the first update, so no
    // entry is ever made.
    waiting->leavePlay();
    manager.update(0);
    EXPECT_EQ(0, block->entered);
    EXPECT_EQ(0, block->bodiesInWorld);
}

TEST_F(Toys, ABallLeavingPlayInsideAToyLeavesIt)
{
    // A funnel-like toy above a collector-like one: the ball is taken out of
    // play while it is still inside the funnel's zone.
    ProbeToy* funnel = addBlock(core::vector3df(0, 0, 0));
    ProbeToy* collector = addBlock(core::vector3df(0, -3, 0));
    // The collector takes the ball out of play from inside its own enter report, with a collected
    // state lasting 8000 ms.
    collector->onEnter = [](ProbeToy*, Toy* ball) {
        Ball* b = static_cast<Ball*>(ball);
        b->leavePlay();
        b->state = BallCollected;
        b->stateStart = timer->getTime();
        b->stateDuration = 8000;
    };
    // At y = -1.5 the ball lies in both zones: the funnel's around 0 and the collector's around
    // -3.
    Ball* collected = addBall(core::vector3df(0, -1.5f, 0));
    manager.update(timer->getTime());
    ASSERT_EQ(1, funnel->entered);
    // Counts the collector's entry only if the ball really left play; otherwise -1 fails the
    // assert.
    ASSERT_EQ(1, collected->inPlay == 0 ? collector->entered : -1);

    // It sinks into the collector and out of the funnel's zone.
    collected->setPosition(core::vector3df(0, -3.5f, 0), true);
    manager.update(timer->getTime());
    EXPECT_EQ(1, funnel->left) << "the funnel must be free again";
    EXPECT_TRUE(holds(collector, collected)) << "the collector still holds the ball resting in it";
    // The collector keeps its bodies in the world for the ball resting in it, though that ball is
    // out of play and could not enter anew.
    EXPECT_EQ(1, collector->bodiesInWorld);

    struct Case {
        const char* how;
        core::vector3df toyAt, ballAt;
        void (*leave)(Ball*);
    };
    // Each case is placed 20 away from the funnel and the collector, so only its own block sees
    // the ball; the second case moves the ball 0.7 down, from y = -59.5 to -60.2.
    const Case cases[] = {
        {"exploded", {20, 0, 0}, {20, 0, 0}, [](Ball* b) { b->explode(0, false); }},
        {"lost below the floor", {-20, -59.5f, 0}, {-20, -59.5f, 0},
         [](Ball* b) { b->setPosition(core::vector3df(-20, -60.2f, 0), true); }},
    };
    for (const Case& c : cases) {
        ProbeToy* toy = addBlock(c.toyAt);
        Ball* ball = addBall(c.ballAt);
        manager.update(timer->getTime());
        ASSERT_EQ(1, toy->entered) << c.how;
        c.leave(ball);
        scene.advance(1);
        manager.update(timer->getTime());
        // Both ways end with the ball gone, and the toy must then report the leave, drop the ball
        // and take its bodies out of the world, just as for a ball that moves away.
        EXPECT_EQ(BallGone, ball->state) << c.how;
        EXPECT_EQ(1, toy->left) << c.how;
        EXPECT_FALSE(holds(toy, ball)) << c.how;
        EXPECT_EQ(0, toy->bodiesInWorld) << c.how;
    }
}

TEST_F(Toys, BallsMadeDuringTheToysUpdateAreUpdatedAndTestedInTheSameFrame)
{
    ProbeToy* maker = addBlock(core::vector3df(0, 0, 0));
    maker->test = this;
    // Runs on the maker's first update only, while the manager is going through its toys.
    maker->onUpdate = [](ProbeToy* self) {
        if (self->updates != 1)
            return;
        // Like the clone toy: a new ball in play right inside the maker.
        Toys* test = static_cast<Toys*>(self->test);
        for (int i = 0; i < 40; ++i)  // enough to move the list's storage
            test->addBall(core::vector3df(0, 0, 0));
    };
    // One ball already listed, at x = 50 far outside the maker, so there are 41 balls in all and
    // this one adds no entry.
    addBall(core::vector3df(50, 0, 0));
    manager.update(0);
    EXPECT_EQ(41u, manager.balls.size());
    // All 40 new balls were entered in that same update, though they were added mid-loop while the
    // list's storage moved.
    EXPECT_EQ(40, maker->entered);
}

TEST_F(Toys, ManagerFindsRemovesAndClears)
{
    ProbeToy* block = addBlock(core::vector3df(0, 0, 0));
    Ball* ball = addBall(core::vector3df(0, 0, 0));
    Toy* found = nullptr;
    ASSERT_TRUE(manager.findById(ball->id, found));
    EXPECT_EQ(ball, found);
    ASSERT_TRUE(manager.findById(block->id, found));
    EXPECT_EQ(block, found);
    EXPECT_FALSE(manager.findById(ball->id + 1000, found));
    EXPECT_EQ(block, found) << "an unknown id leaves the output alone";

    // Removing the ball must take exactly its one scene node away.
    const u32 nodesWithBall = scene.nodeCount();
    manager.remove(ball);
    EXPECT_TRUE(manager.balls.empty());
    EXPECT_EQ(nodesWithBall - 1, scene.nodeCount());
    Ball stranger(levelToyContext());  // not in the list: nothing happens to it
    manager.remove(&stranger);

    manager.clear();
    EXPECT_TRUE(manager.toys.empty());
    EXPECT_EQ(0u, scene.nodeCount());
    EXPECT_EQ(0, physics->world->getNumCollisionObjects());
    // An update on the emptied manager must run with nothing to do.
    manager.update(0);
}

TEST_F(Toys, BodiesFollowTheAnimatedPartsOfTheMesh)
{
    // A fixed base and an arm that slides 5 along x and turns 90 degrees
    // about z over frames 0 to 10.
    writeFixtureMesh("Data/Mesh/arm.x",
                     {{"Base", {-3, -1, -1}, {3, 0, 1}, {}},
                      {"Arm", {0, 0, -0.5f}, {4, 0.5f, 0.5f}, {{0, {0, 0, 0}, 0}, {10, {5, 0, 0}, 90}, {11, {5, 0, 0}, 90}}}});
    ProbeToy arm(levelToyContext());
    // Set before create, where the bodies are made; the arm's body then never sleeps, as the next
    // check shows.
    arm.followAnimation = 1;
    ASSERT_TRUE(arm.create("Data/Mesh/arm.x"));
    ASSERT_EQ(2u, arm.bodies.size());
    EXPECT_EQ(DISABLE_DEACTIVATION, arm.bodies[1]->getActivationState());
    arm.node->setRotation(core::vector3df(0, 180, 0));
    // Turned 180 degrees about y and moved to (10, 5, 0), so the bodies must follow the node's
    // whole transform and not only the frame's.
    arm.setPosition(core::vector3df(10, 5, 0), true);
    arm.addBodiesToWorld();

    for (s32 frame : {0, 5, 10}) {
        arm.node->setCurrentFrame(static_cast<f32>(frame));
        arm.update(0);
        scene::IMesh* mesh = arm.node->getMesh()->getMesh(frame);
        for (u32 i = 0; i < 2; ++i) {
            // Where the drawn mesh puts a point: the node's transform times this frame's buffer
            // transformation.
            const core::matrix4 drawn =
                arm.node->getAbsoluteTransformation() * static_cast<scene::SSkinMeshBuffer*>(mesh->getMeshBuffer(i))->Transformation;
            for (const core::vector3df& p : {core::vector3df(0, 0, 0), core::vector3df(4, 0.5f, 0.5f), core::vector3df(-3, -1, 1)}) {
                core::vector3df expected = p;
                drawn.transformVect(expected);
                const btVector3 got = arm.bodies[i]->getWorldTransform() * btVector3(p.X, p.Y, p.Z);
                EXPECT_NEAR(expected.X, got.x(), 1e-3f) << "frame " << frame << " body " << i;
                EXPECT_NEAR(expected.Y, got.y(), 1e-3f) << "frame " << frame << " body " << i;
                EXPECT_NEAR(expected.Z, got.z(), 1e-3f) << "frame " << frame << " body " << i;
            }
        }
    }
    // At frame 10 the arm's pivot stands 5 along the turned node's x axis.
    const core::vector3df pivot = bodyOrigin(arm.bodies[1]);
    // The arm slid 5 along the node's x; turned 180 degrees about y, that is 10 - 5 = 5 in world
    // x, while y is the node's 5.
    EXPECT_NEAR(5.f, pivot.X, 1e-3f);
    EXPECT_NEAR(5.f, pivot.Y, 1e-3f);
    EXPECT_NEAR(10.f, arm.box.MaxEdge.X - arm.box.MinEdge.X - 2.f, 4.f) << "the box follows the bodies";
}

TEST_F(Toys, MeshBuffersWithoutTrianglesGiveEmptyBodiesAndNoCrash)
{
    // A mesh buffer with no triangles (an unused material gives one).
    scene::SMeshBuffer* empty = new scene::SMeshBuffer();
    scene::SMesh* mesh = new scene::SMesh();
    // Each drop gives up the creator's reference once the mesh or animated mesh holds its own.
    mesh->addMeshBuffer(empty);
    empty->drop();
    mesh->recalculateBoundingBox();
    scene::SAnimatedMesh* animated = new scene::SAnimatedMesh(mesh);
    mesh->drop();
    ProbeToy toy(levelToyContext());
    toy.node = toy.addNamedNode(animated, 0);
    animated->drop();
    toy.createBodiesFromMesh();
    // Even the buffer with no triangles gets a body of its own.
    ASSERT_EQ(1u, toy.bodies.size());
    toy.setPosition(core::vector3df(1, 2, 3), true);
    toy.addBodiesToWorld();
    // A 16 ms step with that empty body in the world must not crash.
    physics->step(16);
    toy.removeBodiesFromWorld();
}

TEST_F(Toys, ToyWithoutBodiesTakesItsBoxFromItsNode)
{
    ProbeToy toy(levelToyContext());
    ASSERT_TRUE(toy.createNodes("Data/Mesh/box.x", nullptr, 0));
    // Without bodies the box comes from the node: the 4-wide box at x = 10 spans 8 to 12.
    toy.setPosition(core::vector3df(10, 0, 0), false);
    EXPECT_FLOAT_EQ(8.f, toy.box.MinEdge.X);
    EXPECT_FLOAT_EQ(12.f, toy.box.MaxEdge.X);
}

TEST_F(Toys, CreateFailsWithoutNodesWhenAMeshIsMissing)
{
    ProbeToy toy(levelToyContext());
    const u32 before = scene.nodeCount();
    // The first mesh exists and the second does not; the failure must not leave the first one's
    // node in the scene.
    EXPECT_FALSE(toy.createNodes("Data/Mesh/box.x", "Data/Mesh/missing_add.x", 0));
    EXPECT_EQ(before, scene.nodeCount());
    EXPECT_EQ(nullptr, toy.node);
}

namespace {

// An animated toy as the flippers are: its main node's end callback.
class ClipToy final : public Toy, public AnimationEndListener {
public:
    explicit ClipToy(const ToyContext& context) : Toy(context) {}
    // Hooks the end callback to the main node, so createNodes must come first for the node to
    // exist.
    void listen() { listenTo(node); }
    void onBallEnter(Toy*) override {}
    void onBallLeave(Toy*) override {}
    void onFirstContact() override {}
    void OnAnimationEnd(scene::IAnimatedMeshSceneNode*) override
    {
        ++calls;
        // finishOneShot turns the engine's repeated end calls into one handled end per clip.
        if (!finishOneShot())
            return;
        ++handled;
    }
    // Static, so the count can still be read after the toy is deleted.
    static int calls;
    int handled = 0;
};
int ClipToy::calls = 0;

}  // namespace

TEST_F(Toys, AnimationEndIsHandledOncePerClipAndNeverAfterTheToyIsGone)
{
    writeFixtureMesh("Data/Mesh/arm.x",
                     {{"Arm", {0, 0, -0.5f}, {4, 0.5f, 0.5f}, {{0, {0, 0, 0}, 0}, {10, {5, 0, 0}, 0}, {11, {5, 0, 0}, 0}}}});
    ClipToy* clip = new ClipToy(levelToyContext());
    ASSERT_TRUE(clip->createNodes("Data/Mesh/arm.x", nullptr, 0));
    clip->listen();
    // Frames 0 to 10, run for 30 steps of 40 ms: long past the clip's end, so the engine calls
    // back more than once.
    clip->startOneShot(0, 10, false);
    for (int frame = 0; frame < 30; ++frame) {
        scene.advance(40);
        scene.animate();
    }
    EXPECT_GT(ClipToy::calls, 1) << "the engine repeats the end callback";
    EXPECT_EQ(1, clip->handled);

    // A second clip must be handled too, so the once-only guard resets with each start.
    clip->startOneShot(0, 10, false);
    for (int frame = 0; frame < 30; ++frame) {
        scene.advance(40);
        scene.animate();
    }
    EXPECT_EQ(2, clip->handled);

    // Someone else still holds the node when the toy goes.
    scene::IAnimatedMeshSceneNode* node = clip->node;
    // The extra grab keeps the node alive past the toy's deletion.
    node->grab();
    delete clip;
    const int before = ClipToy::calls;
    // Animates 1000 ms later, well past any clip end, to see whether the deleted toy still gets
    // called.
    node->OnAnimate(timer->getTime() + 1000);
    EXPECT_EQ(before, ClipToy::calls) << "the engine called back into a deleted toy";
    node->drop();
}
