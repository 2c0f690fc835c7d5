// Every join takes a ball rolling off a track at its documented catch edge,
// or falling into its mouth from above, and lets it out of its exit as a
// plain vertical fall in the play plane.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include "Placement.h"
#include "RealScene.h"
#include "Types.h"
#include "toys/Ball.h"
#include "toys/Join.h"
#include "toys/ToyManager.h"
#include "toys/Track.h"

using namespace irr;

namespace {

const core::vector3df JoinAt(4.f, 6.f, 0.f);

struct Fall {
    bool out = false;
    core::vector3df at;  // join space, when the ball is clear below the exit
    core::vector3df velocity;
};

Join* addJoin(RealScene& scene, const JoinPlace& place)
{
    Join* join = new Join();
    if (!join->create(place.kind, place.orientation)) {
        scene.toys->deleteToy(join);
        return nullptr;
    }
    join->setPosition(JoinAt, true);
    scene.toys->add(join);
    return join;
}

Fall watchFall(RealScene& scene, Ball* ball, const JoinPlace& place, u32 frameMs)
{
    Fall fall;
    for (u32 t = 0; t < 30000; t += frameMs) {
        scene.frame(frameMs);
        const core::vector3df p = ball->getPosition() - JoinAt;
        if (p.Y < place.exitY - 2.5f) {
            fall.out = true;
            fall.at = p;
            fall.velocity = ballVelocity(ball);
            break;
        }
    }
    return fall;
}

// A track whose exit end meets the join's catch edge, the ball on its entry.
Fall fromTrack(const JoinPlace& place, const TrackPlace& track, u32 frameMs)
{
    RealScene scene;
    if (!addJoin(scene, place)) {
        ADD_FAILURE() << "join does not create";
        return {};
    }
    const s32 orientation = place.catchX > 0 ? OrientLeft : OrientRight;
    const f32 sign = orientation == OrientLeft ? 1.f : -1.f;
    Track* piece = new Track();
    if (!piece->create(track.kind, orientation)) {
        scene.toys->deleteToy(piece);
        ADD_FAILURE() << "track does not create";
        return {};
    }
    const core::vector3df trackAt =
        JoinAt + core::vector3df(place.catchX - sign * track.exitX, place.catchY - track.exitFloorY, 0.f);
    piece->setPosition(trackAt, true);
    scene.toys->add(piece);
    Ball* ball = scene.dropBall(trackAt + core::vector3df(sign * track.entryX, track.entryFloorY + 1.3f, 0.f));
    return watchFall(scene, ball, place, frameMs);
}

Fall fromAbove(const JoinPlace& place, f32 dx, u32 frameMs)
{
    RealScene scene;
    if (!addJoin(scene, place)) {
        ADD_FAILURE() << "join does not create";
        return {};
    }
    Ball* ball = scene.dropBall(JoinAt + core::vector3df(dx, place.catchY + 4.f, 0.f));
    return watchFall(scene, ball, place, frameMs);
}

void expectVerticalFallBelowExit(const Fall& fall, const JoinPlace& place)
{
    ASSERT_TRUE(fall.out) << "the ball never came out below the exit";
    EXPECT_NEAR(place.exitX, fall.at.X, 0.35f);
    EXPECT_EQ(0.f, fall.at.Z);
    EXPECT_NEAR(0.f, fall.velocity.X, 1e-3f);
    EXPECT_NEAR(0.f, fall.velocity.Z, 1e-3f);
    EXPECT_LT(fall.velocity.Y, 0.f);
}

const TrackPlace& trackOfKind(s32 kind)
{
    for (const TrackPlace& t : TrackPlaces)
        if (t.kind == kind)
            return t;
    return TrackPlaces[0];
}

}  // namespace

TEST(JoinCatch, EveryJoinDeliversABallOffTheSlowestAndFastestTrack)
{
    // The tiny track's ball drops in almost at the wall, the long track's
    // (and the big spiral's) flies across the mouth.
    const s32 feeders[] = {3, 1, 5};
    for (const JoinPlace& place : JoinPlaces) {
        for (s32 kind : feeders) {
            for (u32 frameMs : {16u, 100u}) {
                const TrackPlace& track = trackOfKind(kind);
                SCOPED_TRACE(std::string(place.name) + " after " + track.name + " at " + std::to_string(frameMs) +
                             " ms");
                expectVerticalFallBelowExit(fromTrack(place, track, frameMs), place);
            }
        }
    }
}

TEST(JoinCatch, MouthsOpenAboveTakeStraightDrops)
{
    for (const JoinPlace& place : JoinPlaces) {
        if (place.fromAboveHalfWidth <= 0.f)
            continue;
        for (f32 dx : {-place.fromAboveHalfWidth, 0.f, place.fromAboveHalfWidth}) {
            SCOPED_TRACE(std::string(place.name) + " drop at dx " + std::to_string(dx));
            expectVerticalFallBelowExit(fromAbove(place, dx, 16), place);
        }
    }
}
