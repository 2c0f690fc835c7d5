#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>
#include "app/Globals.h"
#include "play/Physics.h"
#include "ProbeToy.h"
#include "common/TestScene.h"
#include "Types.h"
#include "toys/Ball.h"
#include "common/LevelToyContext.h"

using namespace irr;

bool ProbeToy::stepping = false;

namespace {

int ticks = 0;
void enterTick(btDynamicsWorld*, btScalar) { ProbeToy::stepping = true; }
void leaveTick(btDynamicsWorld*, btScalar)
{
    ProbeToy::stepping = false;
    ++ticks;
}

// A fresh world whose sub-steps are counted in `ticks`.
void makeWorld()
{
    delete physics;
    physics = new Physics();
    physics->init();
    physics->maxSubSteps = 7;
    physics->world->setInternalTickCallback(enterTick, nullptr, true);
    physics->world->setInternalTickCallback(leaveTick, nullptr, false);
    ticks = 0;
}

class PhysicsWorld : public ::testing::Test {
protected:
    void SetUp() override { makeWorld(); }
    void TearDown() override
    {
        delete physics;
        physics = nullptr;
    }
    TestScene scene;
};

btRigidBody* makeFallingBody()
{
    btCollisionShape* shape = new btSphereShape(1.f);
    btVector3 inertia;
    shape->calculateLocalInertia(1.f, inertia);
    btRigidBody* body = new btRigidBody(1.f, new btDefaultMotionState(), shape, inertia);
    body->setActivationState(DISABLE_DEACTIVATION);
    return body;
}

}  // namespace

TEST_F(PhysicsWorld, FramesRunAtFourTimesWallClockInAtMostSevenSubSteps)
{
    struct Case {
        u32 frameMs;
        int frames;
        int expectedSubSteps;
    };
    // 1 ms of frame time is 0.004 s of simulation, in 0.01 s sub-steps;
    // beyond 7 sub-steps (17.5 ms) a frame's extra time is dropped.
    const Case cases[] = {{10, 10, 40}, {5, 20, 40}, {17, 10, 68}, {100, 1, 7}, {1000, 3, 21}, {0, 5, 0}};
    for (const Case& c : cases) {
        makeWorld();
        btRigidBody* body = makeFallingBody();
        physics->addBody(body);  // the world's list destroys it
        for (int i = 0; i < c.frames; ++i)
            physics->step(c.frameMs);
        EXPECT_NEAR(ticks, c.expectedSubSteps, 1) << c.frames << " frames of " << c.frameMs << " ms";
        // Free fall under gravity 10: the speed tells the simulated time.
        EXPECT_NEAR(body->getLinearVelocity().y(), -10.f * 0.01f * ticks, 1e-3f);
    }
}

TEST_F(PhysicsWorld, BodyListKeepsOnlyBodiesInTheWorldAndRestartsAfterClear)
{
    btRigidBody* a = makeFallingBody();
    btRigidBody* b = makeFallingBody();
    btRigidBody* stranger = makeFallingBody();
    physics->addBody(a);
    physics->addBody(b);
    physics->world->addRigidBody(stranger);
    physics->removeBody(stranger);  // not in the list: still leaves the world
    EXPECT_EQ(2u, physics->bodies.size());
    EXPECT_EQ(2, physics->world->getNumCollisionObjects());
    physics->removeBody(a);
    ASSERT_EQ(1u, physics->bodies.size());
    EXPECT_EQ(b, physics->bodies[0]);
    physics->clearBodies();  // destroys b
    EXPECT_EQ(0u, physics->bodies.capacity());
    EXPECT_EQ(0, physics->world->getNumCollisionObjects());
    physics->addBody(a);
    EXPECT_EQ(1u, physics->bodies.capacity());
    physics->clearBodies();
    delete stranger->getMotionState();
    delete stranger->getCollisionShape();
    delete stranger;
}

TEST_F(PhysicsWorld, ContactHookTellsOnlyTheToyOfEachPairAndOnlyAfterTheStep)
{
    struct Case {
        s32 type0, type1;
        bool reported0, reported1;  // contactReported before the contact
        int contacts0, contacts1;   // onFirstContact calls after it
    };
    const s32 toy = ProbeToy::ProbeType;
    const Case cases[] = {
        {toy, toy, false, false, 1, 0},                 // the first object alone hears it
        {ToyBall, toy, false, false, 0, 1},             // a ball first: the second hears it
        {ToyDistributor, toy, false, false, 0, 1},
        {toy, ToyBall, true, false, 0, 0},              // already reported: nothing, not even the second
        {ToyBall, toy, false, true, 0, 0},
        {ToyBall, ToyBall, false, false, 0, 0},         // balls and distributors never hear contacts
        {ToyBall, ToyDistributor, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        ProbeToy t0(levelToyContext()), t1(levelToyContext());
        t0.type = c.type0;
        t1.type = c.type1;
        t0.contactReported = c.reported0;
        t1.contactReported = c.reported1;
        btCollisionObject o0, o1;
        o0.setUserPointer(static_cast<Toy*>(&t0));
        o1.setUserPointer(static_cast<Toy*>(&t1));
        btCollisionObjectWrapper w0(nullptr, nullptr, &o0, o0.getWorldTransform(), -1, -1);
        btCollisionObjectWrapper w1(nullptr, nullptr, &o1, o1.getWorldTransform(), -1, -1);
        btManifoldPoint point;
        EXPECT_TRUE(contactAddedCallback(point, &w0, 0, 0, &w1, 0, 0));
        contactAddedCallback(point, &w0, 0, 0, &w1, 0, 0);  // a second point of the same pair
        EXPECT_EQ(0, t0.contacts + t1.contacts) << "reactions wait until the step is over";
        physics->reportContacts();
        EXPECT_EQ(c.contacts0, t0.contacts) << "types " << c.type0 << ", " << c.type1;
        EXPECT_EQ(c.contacts1, t1.contacts) << "types " << c.type0 << ", " << c.type1;
    }
}

TEST_F(PhysicsWorld, FirstContactOfABallReachesTheToyOnceOutsideTheStep)
{
    ProbeToy block(levelToyContext());
    ASSERT_TRUE(block.create("Data/Mesh/box.x"));
    block.setPosition(core::vector3df(0, 0, 0), true);
    block.addBodiesToWorld();
    // A real reaction: the toy takes its bodies out of the world, which the
    // world could not take in the middle of its step.
    block.reaction = [](ProbeToy* t) { t->removeBodiesFromWorld(); };

    Ball ball(levelToyContext());
    ASSERT_TRUE(ball.create());
    ball.setPosition(core::vector3df(0, 3, 0), true);
    ball.addBodiesToWorld();
    for (int frame = 0; frame < 60; ++frame)
        physics->step(16);
    EXPECT_EQ(1, block.contacts);
    EXPECT_FALSE(block.contactInsideStep);
    EXPECT_EQ(0, block.bodiesInWorld);
    EXPECT_LT(ball.bodies[0]->getWorldTransform().getOrigin().y(), 0.f) << "the ball falls through once the block is gone";
}

TEST_F(PhysicsWorld, BodiesAnywhereALevelMayPutThemOverlapOnlyWhereTheyMeet)
{
    // Two spheres of radius 1 at each pair of places, all within the level
    // reader's coordinate limit.
    struct Case { btVector3 a, b; int pairs; };
    const Case cases[] = {
        {{500, 0, 0}, {900, 0, 0}, 0},
        {{-9000, 0, 0}, {-9500, 0, 0}, 0},
        {{0, 5000, 0}, {0, -5000, 0}, 0},
        {{0, 0, 300}, {0, 0, -300}, 0},
        {{9000, 9000, 0}, {9001.5f, 9000, 0}, 1},
    };
    for (const Case& c : cases) {
        btRigidBody* a = makeFallingBody();
        btRigidBody* b = makeFallingBody();
        a->getWorldTransform().setOrigin(c.a);
        b->getWorldTransform().setOrigin(c.b);
        physics->addBody(a);
        physics->addBody(b);
        physics->step(16);
        EXPECT_EQ(c.pairs, physics->world->getBroadphase()->getOverlappingPairCache()->getNumOverlappingPairs())
            << c.a.x() << ", " << c.a.y() << ", " << c.a.z();
        physics->clearBodies();
    }
}

TEST_F(PhysicsWorld, AStaticBodyMovedInTheWorldTakesItsBoxAlong)
{
    ProbeToy block(levelToyContext());
    ASSERT_TRUE(block.create("Data/Mesh/box.x"));
    block.addBodiesToWorld();
    physics->step(16);
    block.setPosition(core::vector3df(50, 0, 0), true);
    physics->step(16);
    const btBroadphaseProxy* proxy = block.bodies[0]->getBroadphaseHandle();
    ASSERT_NE(nullptr, proxy);
    EXPECT_GT(proxy->m_aabbMin.x(), 45.f);
    EXPECT_LT(proxy->m_aabbMax.x(), 55.f);
    block.removeBodiesFromWorld();
}

TEST(QuaternionToEuler, GivesTheEngineAnglesOfTheRotation)
{
    const core::vector3df cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, -60}, {10, 20, 30}, {0, 90, 0}};
    for (const core::vector3df& degrees : cases) {
        btQuaternion q;
        q.setEulerZYX(degrees.Z * core::DEGTORAD, degrees.Y * core::DEGTORAD, degrees.X * core::DEGTORAD);
        const core::vector3df got = quaternionToEulerDegrees(q.x(), q.y(), q.z(), q.w());
        // Compare as rotations: the same matrix, whatever the angle spelling.
        core::matrix4 expected, actual;
        expected.setRotationDegrees(degrees);
        actual.setRotationDegrees(got);
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(expected[i], actual[i], 1e-3f) << degrees.X << " " << degrees.Y << " " << degrees.Z;
    }
    // Past 90 degrees about y by rounding: the arc sine stays defined.
    const f32 s = 0.70710683f;
    const core::vector3df edge = quaternionToEulerDegrees(0.f, s, 0.f, s);
    EXPECT_FALSE(std::isnan(edge.Y));
    EXPECT_NEAR(90.f, edge.Y, 0.01f);
}

namespace {

// Two balls dropped side by side onto a floor for 40 frames of 16 ms: the
// first ball's height, and the broadphase handle the floor got.
struct Drop {
    btScalar height;
    int floorHandle;
};

Drop dropTwoBalls()
{
    btRigidBody* floor = new btRigidBody(0.f, new btDefaultMotionState(), new btBoxShape(btVector3(10, 1, 10)));
    physics->addBody(floor);
    btRigidBody* balls[2];
    for (int i = 0; i < 2; ++i) {
        balls[i] = makeFallingBody();
        balls[i]->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(i * 1.5f, 4.f, 0)));
        physics->addBody(balls[i]);
    }
    for (int frame = 0; frame < 40; ++frame)
        physics->step(16);
    return {balls[0]->getWorldTransform().getOrigin().y(), floor->getBroadphaseHandle()->getUid()};
}

}  // namespace

TEST_F(PhysicsWorld, AWorldEmptiedAfterALevelStepsTheNextOneAsANewWorldWould)
{
    const Drop fresh = dropTwoBalls();
    physics->clearBodies();
    // A level whose frames left part of a sub-step unstepped, and whose
    // bodies went in an order of their own.
    btRigidBody* other = makeFallingBody();
    physics->addBody(other);
    physics->addBody(makeFallingBody());
    physics->removeBody(other);
    physics->addBody(other);
    physics->step(3);
    physics->clearBodies();

    const Drop again = dropTwoBalls();
    EXPECT_EQ(fresh.height, again.height) << "the ball falls the same way";
    EXPECT_EQ(fresh.floorHandle, again.floorHandle) << "the broadphase hands out its handles afresh";
    physics->clearBodies();
}
