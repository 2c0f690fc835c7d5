/*
 * Tests a funnel at (10, 5, 0): the zone in which isOver reports a catch, that every dropped ball
 * leaves the spout on its axis with no sideways speed, how occupied is cleared, and that a track
 * below it carries the balls on. After each drop, the ball is passed to ballOutside and removed
 * from the toy manager, so the funnel's occupancy and ball list start empty for the next drop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>
#include "common/ToyWorld.h"
#include "Types.h"
#include "toys/Ball.h"
#include "toys/Funnel.h"
#include "toys/ToyManager.h"
#include "toys/Track.h"
#include "common/LevelToyContext.h"

using namespace irr;

namespace {

const core::vector3df FunnelAt(10, 5, 0);

class FunnelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        funnel = new Funnel(levelToyContext());
        ASSERT_TRUE(funnel->create()) << "Data/Mesh/Funnel.x missing: run the asset generator";
        funnel->setPosition(FunnelAt, true);
        world.toys().add(funnel);
    }
    ToyWorld world;
    Funnel* funnel = nullptr;
};

}  // namespace

TEST_F(FunnelTest, OverOnlyStrictlyWithinFourAboveAndWhenFree)
{
    struct Case {
        f32 dx, dy;
        s32 occupied;
        bool over;
    };
    // The result depends only on dx, dy and occupied, since every case uses z offset 7: |dx| must
    // be below 4 strictly, dy above 0 strictly, and occupied 0. So dx 4.0, dy 0 and occupied 1 all
    // give false.
    const Case cases[] = {{0, 0.1f, 0, true},    {3.99f, 30, 0, true}, {-3.99f, 0.1f, 0, true},
                          {4.0f, 5, 0, false},   {-4.0f, 5, 0, false}, {0, 0, 0, false},
                          {0, -0.1f, 0, false},  {0, 5, 1, false}};
    for (const Case& c : cases) {
        funnel->occupied = c.occupied;
        EXPECT_EQ(c.over, funnel->isOver(FunnelAt + core::vector3df(c.dx, c.dy, 7)))
            << "dx " << c.dx << " dy " << c.dy << " occupied " << c.occupied;
    }
}

// Every legal drop falls into the cone clear of the rim, comes out of the
// spout straight down on the axis, and leaves the funnel free again. The
// player's drop lands on the cursor plane z = 1 as well as on z = 0.
TEST_F(FunnelTest, EveryLegalDropComesOutStraightBelowIt)
{
    const f32 offsets[] = {-3.99f, -3.f, -1.5f, 0.f, 0.7f, 2.f, 3.5f, 3.99f};
    const f32 heights[] = {0.3f, 2.f, 8.f, 25.f};
    for (u32 frameMs : {16u, 100u}) {
      for (f32 z : {0.f, 1.f}) {
        for (f32 dx : offsets) {
            for (f32 dy : heights) {
                SCOPED_TRACE(testing::Message() << "drop dx " << dx << " dy " << dy << " z " << z << " at " << frameMs
                                                 << " ms frames");
                Ball* ball = world.dropBall(BallRed, FunnelAt + core::vector3df(dx, dy, z));
                ASSERT_NE(nullptr, ball);
                bool wasOccupied = false, clearAboveRim = true;
                f32 exitX = 1e9f, exitVx = 1e9f;
                // The loop ends once the ball is 17 below the funnel, or after 8 s of frames.
                for (u32 t = 0; t < 8000 && ball->getPosition().Y > FunnelAt.Y - 17; t += frameMs) {
                    world.frame(frameMs);
                    const core::vector3df p = ball->getPosition();
                    wasOccupied = wasOccupied || funnel->occupied;
                    // A ball still above the rim (1 over the funnel) at 4 or more from the axis
                    // was pushed outside the cone.
                    if (p.Y > FunnelAt.Y + 1.f && std::fabs(p.X - FunnelAt.X) >= 4.f)
                        clearAboveRim = false;
                    // Only the first frame below 13.5 is recorded: the 1e9 value marks "not yet".
                    // The sideways velocity is read from the physics body.
                    if (exitX > 1e8f && p.Y < FunnelAt.Y - 13.5f) {
                        exitX = p.X - FunnelAt.X;
                        exitVx = ball->bodies[0]->getLinearVelocity().x();
                    }
                }
                EXPECT_TRUE(wasOccupied);
                EXPECT_TRUE(clearAboveRim) << "the ball was pushed sideways before it was inside";
                EXPECT_LT(ball->getPosition().Y, FunnelAt.Y - 15) << "stuck at " << ball->getPosition().X << ", "
                                                                  << ball->getPosition().Y;
                EXPECT_LT(std::fabs(exitX), 0.6f) << "left the spout off its axis";
                EXPECT_NEAR(0.f, exitVx, 0.01f) << "a leaving ball keeps no sideways speed";
                EXPECT_NEAR(0.f, ball->getPosition().Z, 0.01f);
                EXPECT_EQ(0, funnel->occupied);
                // Clears the funnel's hold on the ball before it is removed, so the next drop
                // finds the funnel free.
                funnel->ballOutside(ball);
                world.toys().remove(ball);
            }
        }
      }
    }
}

TEST_F(FunnelTest, TheFirstOfTwoBallsToLeaveFreesIt)
{
    Ball* first = world.dropBall(BallRed, FunnelAt + core::vector3df(-2, 0.5f, 0));
    Ball* second = world.dropBall(BallBlue, FunnelAt + core::vector3df(2, 0.5f, 0));
    // A single frame registers both balls, which are dropped 0.5 above, yet occupied reads 1, not
    // 2.
    world.frame(16);
    EXPECT_EQ(1, funnel->occupied);
    // The first ball leaving frees the funnel even though the second ball stays in its list.
    funnel->ballOutside(first);
    EXPECT_EQ(0, funnel->occupied);
    EXPECT_EQ(1u, funnel->balls.size());
    funnel->ballOutside(second);
}

// Placed by the rule for level design (entry floor 15 under the funnel,
// entry x under its axis), a track takes every ball the funnel lets out
// and rolls it off its exit in the play plane.
TEST_F(FunnelTest, ATrackUnderItTakesEveryBallOn)
{
    const s32 TrackNormal = 2;
    // trackAt puts the entry floor 15 below the funnel and the entry under its axis: x = 10 - 6.5
    // = 3.5, y = 5 - 15 - 0.8125 = -10.8125. The exit is then at x -4.5, and the loop stops at
    // -6.5.
    const f32 entryX = 6.5f, entryFloorY = 0.8125f, exitX = -8.f;
    Track* track = new Track(levelToyContext());
    ASSERT_TRUE(track->create(TrackNormal, OrientLeft));
    const core::vector3df trackAt(FunnelAt.X - entryX, FunnelAt.Y - 15.f - entryFloorY, 0);
    track->setPosition(trackAt, true);
    world.toys().add(track);
    const f32 offsets[] = {-3.99f, -1.f, 0.f, 2.f, 3.99f};
    for (u32 frameMs : {16u, 100u}) {
        for (f32 dx : offsets) {
            for (f32 z : {0.f, 1.f}) {
                SCOPED_TRACE(testing::Message() << "drop dx " << dx << " z " << z << " at " << frameMs << " ms frames");
                Ball* ball = world.dropBall(BallRed, FunnelAt + core::vector3df(dx, 12.f, z));
                f32 farthestZ = 0;
                for (u32 t = 0; t < 15000 && ball->getPosition().X > trackAt.X + exitX - 2.f &&
                                ball->getPosition().Y > trackAt.Y - 10.f;
                     t += frameMs) {
                    world.frame(frameMs);
                    // Z is measured only once the ball is near the track's height, not while it is
                    // inside the funnel.
                    if (ball->getPosition().Y < trackAt.Y + 3.f)
                        farthestZ = std::max(farthestZ, std::fabs(ball->getPosition().Z));
                }
                EXPECT_LT(ball->getPosition().X, trackAt.X + exitX - 2.f)
                    << "stopped at " << ball->getPosition().X - trackAt.X << ", " << ball->getPosition().Y - trackAt.Y;
                EXPECT_LT(farthestZ, 0.3f) << "the track keeps the ball in the play plane";
                // Both the funnel and the track are told the ball has left before it is removed.
                funnel->ballOutside(ball);
                track->ballOutside(ball);
                world.toys().remove(ball);
            }
        }
    }
}
