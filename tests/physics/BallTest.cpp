/*
 * Tests the ball toy against a real physics world and a test scene clock. The fixture makes the
 * global physics, then a blue ball at the origin with its bodies in the world and in play. frame()
 * replays one game frame: it advances the clock, updates the ball with the timer's time, and only
 * then animates the scene, so flight animators move the node after the ball's own update. Cases
 * cover flight timing and arrival, the explosion and its spray node, falling out of the level, and
 * what a finished ball leaves behind.
 */
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>
#include "app/Globals.h"
#include "play/Physics.h"
#include "common/TestScene.h"
#include "Types.h"
#include "toys/Ball.h"
#include "toys/ToyManager.h"
#include "common/LevelToyContext.h"

using namespace irr;

namespace {

class Balls : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The ball's create and addBodiesToWorld below need this world to exist first.
        physics = new Physics();
        physics->init();
        ASSERT_TRUE(ball.create());
        ball.setColor(BallBlue);
        ball.setPosition(core::vector3df(0, 0, 0), true);
        ball.addBodiesToWorld();
        ball.enterPlay();
    }
    void TearDown() override
    {
        // A toy takes its bodies out before the world goes, as a level does.
        ball.removeBodiesFromWorld();
        delete physics;
        physics = nullptr;
    }
    // One frame of the game: toys update first, the scene animates after.
    void frame(u32 ms)
    {
        scene.advance(ms);
        ball.update(timer->getTime());
        scene.animate();
    }

    TestScene scene;
    // Built together with the fixture, before SetUp, which is why create() waits until the world
    // exists.
    Ball ball{levelToyContext()};
};

void expectAt(const core::vector3df& expected, const core::vector3df& got, const char* what)
{
    EXPECT_NEAR(expected.X, got.X, 1e-4f) << what;
    EXPECT_NEAR(expected.Y, got.Y, 1e-4f) << what;
    EXPECT_NEAR(expected.Z, got.Z, 1e-4f) << what;
}

}  // namespace

TEST_F(Balls, FlightsLastTheirDistanceInTheXYPlane)
{
    struct Case {
        core::vector3df target;
        u32 speed;
        u32 durationMs;
    };
    const Case cases[] = {{{12.7f, 0, 0}, 75, 112}, {{0, -10, 0}, 10, 700}, {{0.9f, 0, 0}, 75, 0},
                          {{0, 0, 30}, 25, 0}, {{3, 4, 9}, 25, 140}};
    for (const Case& c : cases) {
        ball.setPosition(core::vector3df(0, 0, 0), true);
        ball.flyTo(c.target, c.speed, true);
        EXPECT_EQ(c.durationMs, ball.stateDuration) << c.target.X << " " << c.target.Y << " " << c.target.Z;
        // In every case a ball in flight has its bodies out of the world.
        EXPECT_EQ(0, ball.bodiesInWorld);
        // Clears the flight animator so the next case starts from a still node.
        ball.node->removeAnimators();
    }
}

TEST_F(Balls, FlightBackReachesItsTargetAt100MsFrames)
{
    const core::vector3df target(12.7f, -9.5f, 0);  // 16 units: 149 ms at speed 75
    // With resume the ball must end BallActive with its body back in the world; without it,
    // BallFlyingToRest with no body. Both must stop exactly on the target.
    for (bool resume : {true, false}) {
        ball.setPosition(core::vector3df(0, 0, 0), true);
        ball.addBodiesToWorld();
        ball.state = BallActive;
        ball.flyTo(target, 75, resume);
        // 300 ms of frames is well past the 149 ms flight, so it has finished and its animator is
        // gone.
        for (int i = 0; i < 3; ++i)
            frame(100);
        expectAt(target, ball.node->getPosition(), resume ? "node, physics resumed" : "node, resting");
        expectAt(target, bodyOrigin(ball.bodies[0]), resume ? "body, physics resumed" : "body, resting");
        EXPECT_EQ(resume ? BallActive : BallFlyingToRest, ball.state);
        EXPECT_EQ(resume ? 1 : 0, ball.bodiesInWorld);
        EXPECT_TRUE(ball.node->getAnimators().empty());
    }
}

TEST_F(Balls, ExplosionSpraysThenTheBallIsGone)
{
    const u32 nodesBefore = scene.nodeCount();
    ball.explode(300, true);
    ASSERT_NE(nullptr, ball.explosionParticles);
    EXPECT_EQ(nodesBefore + 1, scene.nodeCount());
    EXPECT_EQ(0, ball.explosionParticles->getID() & (PickDraggable | PickClickable | PickLinked))
        << "the spray must not take clicks meant for the toys behind it";
    frame(300);
    EXPECT_EQ(BallExploding, ball.state) << "a phase ends only when strictly more time has passed";
    frame(1);
    EXPECT_EQ(BallGone, ball.state);
    EXPECT_FALSE(ball.node->isVisible());
    EXPECT_EQ(0, ball.bodiesInWorld);
    EXPECT_EQ(0, ball.inPlay);
    // Once the ball is gone its spray stops emitting, but the spray node itself is still there.
    EXPECT_EQ(0u, ball.explosionParticles->getEmitter()->getMaxParticlesPerSecond());
    EXPECT_EQ(0, physics->world->getNumCollisionObjects());

    // The spray node goes with the ball.
    ToyManager manager;
    Ball* other = new Ball(levelToyContext());
    ASSERT_TRUE(other->create());
    // A zero-length explosion still leaves the ball owning a spray node, so clearing the manager
    // must remove two nodes: the ball's and the spray's.
    other->explode(0, true);
    manager.add(other);
    const u32 withSpray = scene.nodeCount();
    manager.clear();
    EXPECT_EQ(withSpray - 2, scene.nodeCount());
}

TEST_F(Balls, ABallIsLostOnlyBelowTheFloorLine)
{
    struct Case {
        f32 y;
        bool lost;
    };
    // The line is y = -60 itself: -60 and -59 stay in play, while -60.0001 and -200, strictly
    // below it, are lost, hidden and taken out of the world.
    const Case cases[] = {{-60.f, false}, {-60.0001f, true}, {-59.f, false}, {-200.f, true}};
    for (const Case& c : cases) {
        // Each case re-arms the ball, since a ball lost in the previous case would be hidden, gone
        // and out of play.
        ball.node->setVisible(true);
        ball.state = BallActive;
        ball.enterPlay();
        ball.addBodiesToWorld();
        ball.setPosition(core::vector3df(0, c.y, 0), true);
        frame(10);
        EXPECT_EQ(c.lost ? BallGone : BallActive, ball.state) << "y " << c.y;
        EXPECT_EQ(c.lost ? 0 : 1, ball.inPlay) << "y " << c.y;
        EXPECT_EQ(c.lost ? 0 : 1, ball.bodiesInWorld) << "y " << c.y;
        EXPECT_EQ(!c.lost, ball.node->isVisible()) << "y " << c.y;
    }
}

TEST_F(Balls, AFrozenBallSleepsThoughItNeverDeactivatedInPlay)
{
    ASSERT_EQ(DISABLE_DEACTIVATION, ball.bodies[0]->getActivationState());
    ball.leavePlay();
    // Leaving play alone does not put it to sleep: it may still be rolling into its slot.
    EXPECT_TRUE(ball.bodies[0]->isActive());
    // A zero-length collected phase ends on the next 1 ms frame; the gone ball must then be put to
    // sleep and stay asleep through a physics step.
    ball.state = BallCollected;
    ball.stateStart = timer->getTime();
    ball.stateDuration = 0;
    frame(1);
    ASSERT_EQ(BallGone, ball.state);
    EXPECT_EQ(ISLAND_SLEEPING, ball.bodies[0]->getActivationState());
    physics->step(16);
    EXPECT_FALSE(ball.bodies[0]->isActive()) << "a step woke the frozen ball";
}

TEST_F(Balls, ACollectedBallTurnsIntoAVisibleStaticBody)
{
    ball.leavePlay();
    ball.state = BallCollected;
    ball.stateStart = timer->getTime();
    // After frame(8000) the ball is still collected, because the phase needs strictly more time;
    // one more ms turns it into a static body that stays in the world and on screen.
    ball.stateDuration = 8000;
    frame(8000);
    EXPECT_EQ(BallCollected, ball.state);
    frame(1);
    EXPECT_EQ(BallGone, ball.state);
    EXPECT_TRUE(ball.bodies[0]->isStaticObject());
    EXPECT_EQ(1, ball.bodiesInWorld);
    EXPECT_TRUE(ball.node->isVisible());
}
