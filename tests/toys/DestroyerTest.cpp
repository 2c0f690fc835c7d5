// The destroyer over a real track under the real physics: a ball rolling
// through it bursts once past the kill line, in each orientation; switched
// off, it lets the ball roll on.
#include <gtest/gtest.h>

#include <string>

#include "ToyWorld.h"
#include "Types.h"
#include "common/LevelToyContext.h"
#include "toys/Ball.h"
#include "toys/Destroyer.h"
#include "toys/ToyManager.h"
#include "toys/Track.h"

using namespace irr;

namespace {

// A "tracklong" (24 long, falling 1 in 8) at the origin; the destroyer
// stands 4 before its low end, at the height of a rolling ball's centre.
const f32 KillOffset = 8.f;
const s32 LongTrack = 1;

struct Setup {
    s32 orientation;
    u32 frameMs;
};

class DestroyerTest : public ::testing::TestWithParam<Setup> {
protected:
    void SetUp() override
    {
        const s32 o = GetParam().orientation;
        side = o == OrientLeft ? -1.f : 1.f;
        Track* track = new Track(levelToyContext());
        ASSERT_TRUE(track->create(LongTrack, o));
        track->setPosition(core::vector3df(0, 0, 0), true);
        world.toys().add(track);
        destroyer = new Destroyer(levelToyContext());
        ASSERT_TRUE(destroyer->create(o)) << "destroyer mesh missing: run the asset generator";
        killX = side * KillOffset;
        // The floor falls 1 in 8 towards the low end; the ball rides 1 above it.
        destroyer->setPosition(core::vector3df(killX, -KillOffset / 8 + 1, 0), false);
        destroyer->signalControlled = 1;
        world.toys().add(destroyer);
    }
    // Dropped on the track's high end; rolls towards the destroyer.
    Ball* roll() { return world.dropBall(BallBlack, core::vector3df(-side * 10.5f, 2.6f, 0)); }
    ToyWorld world;
    Destroyer* destroyer = nullptr;
    f32 side = -1, killX = 0;
};

std::string setupName(const ::testing::TestParamInfo<Setup>& info)
{
    return std::string(info.param.orientation == OrientLeft ? "left" : "right") + "_" +
           std::to_string(info.param.frameMs) + "ms";
}

}  // namespace

TEST_P(DestroyerTest, ExplodesABallOncePastTheKillLine)
{
    Ball* ball = roll();
    f32 xWhenBurst = 0;
    bool held = false;
    for (u32 t = 0; t < 30000 && ball->state == BallActive; t += GetParam().frameMs) {
        world.frame(GetParam().frameMs);
        held = held || destroyer->heldBall == ball;
        xWhenBurst = ball->getPosition().X;
    }
    EXPECT_TRUE(held);
    EXPECT_EQ(BallExploding, ball->state) << "the ball rolled through unharmed";
    EXPECT_GT((xWhenBurst - killX) * side, 0.f) << "it burst at x " << xWhenBurst << ", before the line at " << killX;
    EXPECT_LT((xWhenBurst - killX) * side, 1.5f) << "it burst long after the line";
    world.run(3 * GetParam().frameMs, GetParam().frameMs);
    EXPECT_EQ(BallGone, ball->state);
    EXPECT_EQ(0, ball->inPlay);
}

// Held out of physics on the near side of the line it never bursts; a second
// ball coming in bursts the first at once.
TEST_P(DestroyerTest, SparesABallBeforeTheLineButNotWhenASecondComes)
{
    Ball* first = world.dropBall(BallRed, core::vector3df(killX - side * 1.f, destroyer->getPosition().Y, 0));
    first->removeBodiesFromWorld();
    world.run(1000, GetParam().frameMs);
    EXPECT_EQ(first, destroyer->heldBall);
    EXPECT_EQ(BallActive, first->state);
    Ball* second = world.dropBall(BallRed, core::vector3df(killX - side * 2.f, destroyer->getPosition().Y, 0));
    second->removeBodiesFromWorld();
    world.frame(GetParam().frameMs);
    EXPECT_NE(BallActive, first->state) << "the first ball should burst when the second comes in";
    EXPECT_EQ(second, destroyer->heldBall);
}

TEST_P(DestroyerTest, LetsBallsPassWhileSwitchedOff)
{
    destroyer->onSignal("1", 0);
    EXPECT_EQ(0, destroyer->active);
    Ball* ball = roll();
    for (u32 t = 0; t < 30000 && ball->getPosition().Y > -6; t += GetParam().frameMs)
        world.frame(GetParam().frameMs);
    EXPECT_EQ(BallActive, ball->state);
    EXPECT_GT(ball->getPosition().X * side, 12.f) << "the ball should have rolled off the track's end";
    destroyer->onSignal("1", 0);
    EXPECT_EQ(1, destroyer->active);
}

INSTANTIATE_TEST_SUITE_P(Orientations, DestroyerTest,
                         ::testing::Values(Setup{OrientLeft, 16}, Setup{OrientLeft, 100}, Setup{OrientRight, 16},
                                           Setup{OrientRight, 100}),
                         setupName);
