// The clone under the real physics with the generated meshes: a ball that
// comes down its chute is split just below the centre into two balls of one
// colour that roll away to both sides, its own copy is not split again, and
// balls fed one after another never get a copy spawned inside them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <btBulletDynamicsCommon.h>
#include "ToyWorld.h"
#include "Types.h"
#include "common/LevelToyContext.h"
#include "toys/Ball.h"
#include "toys/Clone.h"
#include "toys/Funnel.h"
#include "toys/ToyManager.h"

using namespace irr;

namespace {

const core::vector3df CloneAt(0, 0, 0);

class CloneTest : public ::testing::TestWithParam<u32> {
protected:
    void SetUp() override
    {
        clone = new Clone(levelToyContext());
        ASSERT_TRUE(clone->create()) << "Data/Mesh/clone.x or clone_add.x missing: run the asset generator";
        clone->setPosition(CloneAt, true);
        world.toys().add(clone);
    }
    // Frames until the toy manager holds `count` balls, at most limitMs.
    bool runUntilBalls(size_t count, u32 limitMs)
    {
        for (u32 t = 0; t < limitMs && world.toys().balls.size() < count; t += GetParam())
            world.frame(GetParam());
        return world.toys().balls.size() >= count;
    }
    Ball* ballAt(size_t i) { return static_cast<Ball*>(world.toys().balls[i]); }
    ToyWorld world;
    Clone* clone = nullptr;
};

std::string framesName(const ::testing::TestParamInfo<u32>& info) { return std::to_string(info.param) + "ms"; }

}  // namespace

TEST_P(CloneTest, SplitsABallIntoTwoOfOneColourThatRollAway)
{
    Ball* original = world.dropBall(BallYellow, CloneAt + core::vector3df(0.5f, 8, 0));
    ASSERT_TRUE(runUntilBalls(2, 4000)) << "the ball was not split";
    Ball* copy = ballAt(1);
    EXPECT_EQ(BallYellow, copy->colour);
    EXPECT_EQ(1, copy->inPlay);
    EXPECT_LT(original->getPosition().getDistanceFrom(CloneAt + Clone::OriginalSpot), 0.3f);
    EXPECT_LT(copy->getPosition().getDistanceFrom(CloneAt + Clone::CopySpot), 0.3f);

    // Each leaves through its drop slot, falling nearly straight down.
    f32 exitX[2] = {0, 0}, exitVx[2] = {0, 0};
    Ball* pair[2] = {original, copy};
    for (u32 t = 0; t < 20000 && (exitX[0] == 0 || exitX[1] == 0); t += GetParam()) {
        world.frame(GetParam());
        for (int i = 0; i < 2; ++i)
            if (exitX[i] == 0 && pair[i]->getPosition().Y < CloneAt.Y - 9.5f) {
                exitX[i] = pair[i]->getPosition().X - CloneAt.X;
                exitVx[i] = pair[i]->bodies[0]->getLinearVelocity().x();
            }
    }
    EXPECT_EQ(2u, world.toys().balls.size()) << "the copy was split again";
    for (int i = 0; i < 2; ++i) {
        const f32 side = i == 0 ? 1.f : -1.f;
        SCOPED_TRACE(i == 0 ? "original" : "copy");
        EXPECT_NEAR(6.05f, exitX[i] * side, 0.15f) << "it did not fall out of its drop slot";
        EXPECT_LT(std::fabs(exitVx[i]), 1.f);
    }
}

// Held out of physics so it stays where the case puts it: a ball exactly at
// the clone's height is not split, one a hair below is.
TEST_P(CloneTest, SplitsOnlyStrictlyBelowTheCentre)
{
    struct Case {
        f32 y;
        bool split;
    };
    for (const Case& c : {Case{1.f, false}, Case{0.f, false}, Case{-0.001f, true}}) {
        SCOPED_TRACE(testing::Message() << "ball at y " << c.y);
        Ball* ball = world.dropBall(BallRed, CloneAt + core::vector3df(0, c.y, 0));
        ball->removeBodiesFromWorld();
        const size_t before = world.toys().balls.size();
        world.run(3 * GetParam(), GetParam());
        EXPECT_EQ(c.split, world.toys().balls.size() > before);
        world.toys().clear();
        SetUp();
    }
}

// The copy stays the clone's own until it has left: put back into the chute
// it falls through unsplit. Once out and dropped in again it is split.
TEST_P(CloneTest, DoesNotSplitItsOwnCopyUntilItHasLeft)
{
    world.dropBall(BallBlue, CloneAt + core::vector3df(0, 8, 0));
    ASSERT_TRUE(runUntilBalls(2, 4000));
    Ball* copy = ballAt(1);
    copy->setPosition(CloneAt + core::vector3df(0, 2, 0), true);
    copy->stopBodies();
    for (u32 t = 0; t < 20000 && clone->lastClone; t += GetParam())
        world.frame(GetParam());
    EXPECT_EQ(2u, world.toys().balls.size()) << "the clone split its own copy";
    ASSERT_EQ(nullptr, clone->lastClone) << "the copy should have left the clone";

    copy->setPosition(CloneAt + core::vector3df(0, 8, 0), true);
    copy->stopBodies();
    EXPECT_TRUE(runUntilBalls(3, 4000)) << "a copy that left and came back is split like any ball";
}

// Two balls through a funnel above the clone, the second let go the moment
// the funnel is free: each copy appears with its spot clear of every other
// ball, and the original's spot too.
TEST_P(CloneTest, ACopyNeverSpawnsInsideAWaitingBall)
{
    Funnel* funnel = new Funnel(levelToyContext());
    ASSERT_TRUE(funnel->create());
    funnel->setPosition(CloneAt + core::vector3df(0, 20, 0), true);
    world.toys().add(funnel);

    const core::vector3df dropAt = CloneAt + core::vector3df(0, 21, 0);
    world.dropBall(BallGreen, dropAt);
    bool firstInFunnel = false, secondDropped = false;
    size_t seen = 1;
    for (u32 t = 0; t < 8000; t += GetParam()) {
        firstInFunnel = firstInFunnel || funnel->occupied;
        if (firstInFunnel && !secondDropped && !funnel->occupied) {
            world.dropBall(BallGreen, dropAt);
            secondDropped = true;
            seen = world.toys().balls.size();
        }
        world.frame(GetParam());
        if (world.toys().balls.size() == seen)
            continue;
        seen = world.toys().balls.size();
        // A split in this frame: the two balls it placed are the newest
        // copy and the ball now at the original's spot.
        Ball* copy = ballAt(seen - 1);
        for (size_t i = 0; i + 1 < seen; ++i) {
            Ball* other = ballAt(i);
            const f32 toCopy = other->getPosition().getDistanceFrom(copy->getPosition());
            EXPECT_GE(toCopy, 2.f) << "a copy spawned " << toCopy << " from ball " << i;
            const f32 toSpot = other->getPosition().getDistanceFrom(CloneAt + Clone::OriginalSpot);
            if (toSpot > 0.3f) {
                EXPECT_GE(toSpot, 2.f) << "ball " << i << " waited " << toSpot << " from the original's spot";
            }
        }
    }
    EXPECT_TRUE(secondDropped);
    EXPECT_EQ(4u, world.toys().balls.size()) << "both balls should have been split";
}

INSTANTIATE_TEST_SUITE_P(Frames, CloneTest, ::testing::Values(16u, 100u), framesName);
