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
#include "common/LevelToyContext.h"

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
    Join* join = new Join(levelToyContext());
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

Track* addTrack(RealScene& scene, const TrackPlace& track, s32 orientation, const core::vector3df& at)
{
    Track* piece = new Track(levelToyContext());
    if (!piece->create(track.kind, orientation)) {
        scene.toys->deleteToy(piece);
        return nullptr;
    }
    piece->setPosition(at, true);
    scene.toys->add(piece);
    return piece;
}

f32 signOf(s32 orientation) { return orientation == OrientRight ? -1.f : 1.f; }

// A track whose exit end meets the join's catch edge, the ball on its entry.
Ball* feedFromTrack(RealScene& scene, const JoinPlace& place, const TrackPlace& track)
{
    const s32 orientation = place.catchX > 0 ? OrientLeft : OrientRight;
    const f32 sign = signOf(orientation);
    const core::vector3df trackAt =
        JoinAt + core::vector3df(place.catchX - sign * track.exitX, place.catchY - track.exitFloorY, 0.f);
    if (!addJoin(scene, place) || !addTrack(scene, track, orientation, trackAt)) {
        ADD_FAILURE() << "toys do not create";
        return nullptr;
    }
    return scene.dropBall(trackAt + core::vector3df(sign * track.entryX, track.entryFloorY + 1.3f, 0.f));
}

Fall fromTrack(const JoinPlace& place, const TrackPlace& track, u32 frameMs)
{
    RealScene scene;
    Ball* ball = feedFromTrack(scene, place, track);
    return ball ? watchFall(scene, ball, place, frameMs) : Fall{};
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

// The gap between a join's exit and the floor of the piece under it that
// lets the ball come clear of the join (and be settled) before it lands.
const f32 DropUnderExit = 3.5f;

// Joined both ways: a normal track into the join, and a tiny track under
// its exit, placed by the tables, in the given orientation. True when the
// ball rolls out of the lower track's exit.
bool rollsOnBelow(const JoinPlace& place, s32 lowerOrientation, u32 frameMs)
{
    RealScene scene;
    const TrackPlace& lower = TrackPlaces[3];
    const f32 sign = signOf(lowerOrientation);
    const core::vector3df lowerAt =
        JoinAt + core::vector3df(place.exitX - sign * lower.entryX, place.exitY - DropUnderExit - lower.entryFloorY, 0.f);
    if (!addTrack(scene, lower, lowerOrientation, lowerAt))
        return false;
    Ball* ball = feedFromTrack(scene, place, TrackPlaces[2]);
    if (!ball)
        return false;
    for (u32 t = 0; t < 30000; t += frameMs) {
        scene.frame(frameMs);
        const core::vector3df p = ball->getPosition() - lowerAt;
        if (sign * p.X < lower.exitX && p.Y > lower.exitFloorY)
            return std::fabs(p.Z) < 0.3f;
    }
    return false;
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

TEST(JoinCatch, TheTrackPlacedUnderAnExitTakesTheBallOn)
{
    for (const JoinPlace& place : JoinPlaces) {
        for (s32 orientation : {OrientLeft, OrientRight}) {
            for (u32 frameMs : {16u, 100u}) {
                EXPECT_TRUE(rollsOnBelow(place, orientation, frameMs))
                    << place.name << " onto a " << (orientation == OrientLeft ? "left" : "right") << " track at "
                    << frameMs << " ms";
            }
        }
    }
}
