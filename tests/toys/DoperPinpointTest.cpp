// The two ball-driven mechanisms with their real meshes under the real
// physics: every state of their cycles, in order, for two and three balls.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "LevelToys.h"
#include "ToyWorld.h"
#include "Types.h"
#include "toys/Ball.h"
#include "toys/Doper.h"
#include "toys/Pinpoint.h"

using namespace irr;

namespace {

class Mechanism : public ::testing::TestWithParam<u32> {
protected:
    // Runs frames until done() or maxMs, noting each change of state.
    template <class Done>
    void runUntil(Done done, const s32& state, u32 maxMs)
    {
        for (u32 t = 0; t < maxMs && !done(); t += GetParam()) {
            world.frame(GetParam());
            if (states.empty() || states.back() != state)
                states.push_back(state);
        }
    }

    static std::string text(const std::vector<s32>& list)
    {
        std::string s;
        for (s32 v : list)
            s += std::to_string(v) + " ";
        return s;
    }

    ToyWorld world;
    std::vector<s32> states{0};
};

class DoperTest : public Mechanism {};
class PinpointTest : public Mechanism {};

}  // namespace

// The first ball drops in and rests below the centre, the second on top of
// it; both are kicked out to their sides; the doper reopens, and a third
// ball starts the next cycle and waits for its partner.
TEST_P(DoperTest, TwoBallsAreKickedApartAndAThirdWaitsForAPartner)
{
    ASSERT_TRUE(loadLevelToys("<doper x=\"0\" y=\"0\" z=\"0\"/>"));
    Doper* doper = firstToyOfType<Doper>(ToyDoper);
    ASSERT_NE(nullptr, doper) << "doper.x missing: run the asset generator";
    const core::vector3df above(0, 9, 0);

    Ball* first = world.dropBall(BallRed, above);
    runUntil([&] { return false; }, doper->state, 3000);
    EXPECT_EQ(Doper::HoldingFirst, doper->state);
    EXPECT_EQ(first, doper->firstBall);
    EXPECT_NEAR(-1.f, first->getPosition().Y, 0.05f) << "the first ball rests on the floor";
    EXPECT_NEAR(0.f, first->getPosition().X, 0.25f) << "within the chute's play";

    Ball* second = world.dropBall(BallBlue, above);
    runUntil([&] { return doper->state == Doper::Waiting; }, doper->state, 8000);
    EXPECT_EQ("0 1 2 3 4 0 ", text(states));
    EXPECT_GT(first->getPosition().X, 3.f) << "the first ball goes out to +x";
    EXPECT_LT(second->getPosition().X, -3.f) << "the second ball goes out to -x";
    EXPECT_LT(first->getPosition().Y, -4.f);
    EXPECT_LT(second->getPosition().Y, -4.f);

    Ball* third = world.dropBall(BallGreen, above);
    runUntil([&] { return false; }, doper->state, 3000);
    EXPECT_EQ("0 1 2 3 4 0 1 ", text(states));
    EXPECT_EQ(third, doper->firstBall);
    EXPECT_NEAR(-1.f, third->getPosition().Y, 0.05f);
}

// Balls roll in over the entry one after the other: each waits at the front
// pin until the next comes, then leaves over the low end; the last waits.
TEST_P(PinpointTest, EachBallIsLetOnWhenTheNextArrives)
{
    for (s32 side : {OrientLeft, OrientRight}) {
        SCOPED_TRACE(side == OrientLeft ? "left" : "right");
        const f32 ahead = side == OrientLeft ? -1.f : 1.f;  // the way balls roll
        const std::string place = side == OrientLeft ? "left" : "right";
        gameLogic->toyManager->clear();
        states = {0};
        ASSERT_TRUE(loadLevelToys("<pinpoint x=\"0\" y=\"0\" z=\"0\" orientation=\"" + place + "\"/>"));
        Pinpoint* pinpoint = firstToyOfType<Pinpoint>(ToyPinpoint);
        ASSERT_NE(nullptr, pinpoint) << "pinpoint meshes missing: run the asset generator";
        // Dropped onto the channel at its entry, 1.5 inside the closed high end.
        const core::vector3df entry(-3.5f * ahead, 3.5f, 0);

        std::vector<Ball*> balls;
        for (s32 colour : {BallRed, BallBlue, BallGreen}) {
            balls.push_back(world.dropBall(colour, entry));
            // At 100 ms frames the physics runs 0.07 s a frame: five times the frames.
            runUntil([&] { return pinpoint->state == Pinpoint::FirstHeld && pinpoint->firstBall == balls.back(); },
                     pinpoint->state, 40000);
            world.run(1000, GetParam());
            EXPECT_EQ(Pinpoint::FirstHeld, pinpoint->state) << "after ball " << balls.size();
            EXPECT_EQ(balls.back(), pinpoint->firstBall) << "the newest ball waits at the front pin";
            EXPECT_NEAR(1.2f * ahead, balls.back()->getPosition().X, 0.15f);
            for (size_t i = 0; i + 1 < balls.size(); ++i)
                EXPECT_GT(balls[i]->getPosition().X * ahead, 7.f) << "ball " << i + 1 << " was let on";
        }
        EXPECT_EQ("0 1 2 3 0 1 2 3 0 1 ", text(states));
    }
}

TEST(PinpointCreate, TakesOnlyLeftAndRight)
{
    ToyWorld world;
    ASSERT_TRUE(loadLevelToys("<pinpoint x=\"0\" y=\"0\" z=\"0\" orientation=\"vertical\"/>"));
    EXPECT_EQ(nullptr, firstToyOfType<Pinpoint>(ToyPinpoint)) << "a pinpoint that stands upright is skipped";
    Pinpoint pinpoint{ToyContext()};
    EXPECT_FALSE(pinpoint.create(OrientHorizontal));
    EXPECT_EQ(nullptr, pinpoint.node) << "no node made";
}

INSTANTIATE_TEST_SUITE_P(Frames, DoperTest, ::testing::Values(16u, 100u),
                         [](const ::testing::TestParamInfo<u32>& info) { return std::to_string(info.param) + "ms"; });
INSTANTIATE_TEST_SUITE_P(Frames, PinpointTest, ::testing::Values(16u, 100u),
                         [](const ::testing::TestParamInfo<u32>& info) { return std::to_string(info.param) + "ms"; });
