// A ball dropped on each track's entry rolls its whole length in the
// channel and leaves at the documented exit, in both orientations and at
// the frame lengths the game runs at.
#include <gtest/gtest.h>

#include <cmath>
#include "Placement.h"
#include "RealScene.h"
#include "Types.h"
#include "toys/Ball.h"
#include "toys/ToyManager.h"
#include "toys/Track.h"
#include "common/LevelToyContext.h"

using namespace irr;

namespace {

struct Roll {
    bool left;           // the ball reached the exit edge
    core::vector3df at;  // where, in the track's space for orientation left
    core::vector3df velocity;
    f32 maxAbsZ = 0;
    f32 lowestBeforeExit = 1e9f;  // lowest centre above the exit floor while on the way
};

Roll rollThrough(const TrackPlace& place, s32 orientation, u32 frameMs)
{
    RealScene scene;
    const core::vector3df origin(-3.f, 8.f, 0.f);
    const f32 sign = orientation == OrientRight ? -1.f : 1.f;
    Track* track = new Track(levelToyContext());
    Roll roll{};
    if (!track->create(place.kind, orientation)) {
        scene.toys->deleteToy(track);
        ADD_FAILURE() << place.name << " does not create";
        return roll;
    }
    track->setPosition(origin, true);
    scene.toys->add(track);
    Ball* ball = scene.dropBall(origin + core::vector3df(sign * place.entryX, place.entryFloorY + 1.3f, 0.f));
    if (!ball) {
        ADD_FAILURE() << "no ball mesh";
        return roll;
    }
    for (u32 t = 0; t < 40000; t += frameMs) {
        scene.frame(frameMs);
        const core::vector3df p = ball->getPosition() - origin;
        const core::vector3df local(sign * p.X, p.Y, sign * p.Z);
        roll.maxAbsZ = std::fmax(roll.maxAbsZ, std::fabs(local.Z));
        // Past the open end, low enough to be off the last stretch (a spiral's
        // turns reach as far out on their way down).
        if (local.X < place.exitX && local.Y < place.exitFloorY + 2.5f) {
            roll.left = true;
            roll.at = local;
            const core::vector3df v = ballVelocity(ball);
            roll.velocity = core::vector3df(sign * v.X, v.Y, sign * v.Z);
            break;
        }
        roll.lowestBeforeExit = std::fmin(roll.lowestBeforeExit, local.Y - place.exitFloorY);
    }
    return roll;
}

}  // namespace

TEST(TrackRoll, EveryKindRollsABallFromEntryToExitInBothOrientations)
{
    for (const TrackPlace& place : TrackPlaces) {
        for (s32 orientation : {OrientLeft, OrientRight}) {
            for (u32 frameMs : {16u, 100u}) {
                SCOPED_TRACE(std::string(place.name) + (orientation == OrientLeft ? " left " : " right ") +
                             std::to_string(frameMs) + " ms");
                const Roll roll = rollThrough(place, orientation, frameMs);
                ASSERT_TRUE(roll.left) << "the ball never reached the exit";
                // Still riding the floor at the end, in the play plane, rolling out.
                EXPECT_NEAR(place.exitFloorY + 1.f, roll.at.Y, 0.5f);
                EXPECT_NEAR(0.f, roll.at.Z, 0.3f);  // the channel leaves the ball 0.25 of play
                EXPECT_LT(roll.velocity.X, -0.5f);
                EXPECT_NEAR(0.f, roll.velocity.Z, 0.6f);
                EXPECT_LE(roll.maxAbsZ, place.maxAbsZ + 0.3f) << "left the channel's line";
                EXPECT_GT(roll.lowestBeforeExit, 0.4f) << "fell through or out of the channel";
            }
        }
    }
}
