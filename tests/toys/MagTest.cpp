// The mag under the real physics with the generated mesh: it catches a ball
// that falls past it, holds it at its hold point out of play, drops it on a
// signal and switches itself off and on with each signal.
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>
#include "ToyWorld.h"
#include "Types.h"
#include "common/LevelToyContext.h"
#include "toys/Ball.h"
#include "toys/Mag.h"
#include "toys/ToyManager.h"

using namespace irr;

namespace {

const core::vector3df MagAt(5, 10, 0);
// Falling past the mag 4 to its right: inside its reach.
const core::vector3df DropAt = MagAt + core::vector3df(4, 12, 0);

class MagTest : public ::testing::TestWithParam<u32> {
protected:
    void SetUp() override
    {
        mag = new Mag(levelToyContext());
        ASSERT_TRUE(mag->create()) << "Data/Mesh/mag.x missing: run the asset generator";
        mag->setPosition(MagAt, true);
        // As a subtoy's attachment leaves it.
        mag->signalControlled = 1;
        world.toys().add(mag);
    }
    // Frames until the mag holds a ball, at most limitMs.
    bool runUntilHeld(u32 limitMs)
    {
        for (u32 t = 0; t < limitMs && !mag->heldBall; t += GetParam())
            world.frame(GetParam());
        return mag->heldBall != nullptr;
    }
    ToyWorld world;
    Mag* mag = nullptr;
};

std::string framesName(const ::testing::TestParamInfo<u32>& info) { return std::to_string(info.param) + "ms"; }

}  // namespace

TEST_P(MagTest, CatchesHoldsReleasesOnASignalAndToggles)
{
    const u32 ms = GetParam();
    Ball* first = world.dropBall(BallGreen, DropAt);
    ASSERT_TRUE(runUntilHeld(4000)) << "a ball falling 4 beside the mag was not caught";
    EXPECT_EQ(first, mag->heldBall);
    EXPECT_EQ(0, first->inPlay) << "a held ball is out of play";
    world.run(1500, ms);
    EXPECT_LT(first->getPosition().getDistanceFrom(MagAt), 0.01f) << "the ball rests at the hold point";
    EXPECT_EQ(0, first->bodiesInWorld);

    mag->onSignal("1", 0);
    EXPECT_EQ(nullptr, mag->heldBall);
    EXPECT_EQ(0, mag->active) << "a release also switches the mag off";
    EXPECT_EQ(1, first->inPlay);
    EXPECT_EQ(BallActive, first->state);
    world.run(2000, ms);
    EXPECT_LT(first->getPosition().Y, MagAt.Y - 3) << "the released ball drops";
    EXPECT_NEAR(MagAt.X, first->getPosition().X, 0.01f) << "straight down from the hold point";

    // Off: a second ball passes untouched.
    Ball* second = world.dropBall(BallGreen, DropAt);
    EXPECT_FALSE(runUntilHeld(3000));
    EXPECT_LT(second->getPosition().Y, MagAt.Y - 6) << "the second ball fell past";

    // The next signal switches it on again, releasing nothing; then it catches.
    mag->onSignal("1", 0);
    EXPECT_EQ(1, mag->active);
    Ball* third = world.dropBall(BallGreen, DropAt);
    EXPECT_TRUE(runUntilHeld(4000));
    EXPECT_EQ(third, mag->heldBall);
}

// A signal that comes while the caught ball still flies in lands it at the
// hold point at once; it then drops from there, its node on its body.
TEST_P(MagTest, ASignalDuringTheFlightEndsTheFlightFirst)
{
    const u32 ms = GetParam();
    Ball* ball = world.dropBall(BallRed, DropAt);
    ASSERT_TRUE(runUntilHeld(4000));
    ASSERT_EQ(BallFlyingToRest, ball->state);
    ASSERT_GT(ball->getPosition().getDistanceFrom(MagAt), 1.f) << "the flight should still be under way";
    mag->onSignal("1", 0);
    EXPECT_TRUE(ball->node->getAnimators().empty()) << "the flight's animator is gone";
    EXPECT_LT(ball->getPosition().getDistanceFrom(MagAt), 0.001f);
    world.run(1500, ms);
    const core::vector3df p = ball->getPosition();
    EXPECT_NEAR(MagAt.X, p.X, 0.01f);
    EXPECT_LT(p.Y, MagAt.Y - 1);
    const btVector3 body = ball->bodies[0]->getWorldTransform().getOrigin();
    EXPECT_NEAR(p.Y, body.y(), 0.001f) << "the node follows the falling body";
}

TEST_P(MagTest, WithoutASubtoySignalsChangeNothing)
{
    mag->signalControlled = 0;
    Ball* ball = world.dropBall(BallRed, DropAt);
    ASSERT_TRUE(runUntilHeld(4000));
    mag->onSignal("1", 0);
    EXPECT_EQ(ball, mag->heldBall);
    EXPECT_EQ(1, mag->active);
    mag->signalControlled = 1;
    mag->onSignal("1", 1);
    EXPECT_EQ(ball, mag->heldBall) << "only code 0 is a signal";
}

INSTANTIATE_TEST_SUITE_P(Frames, MagTest, ::testing::Values(16u, 100u), framesName);
