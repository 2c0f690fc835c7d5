// A mill lifts every ball that rolls into its trough, whatever the wheel's
// phase when the ball arrives: a blade coming down over a ball just
// rolling in must push it on, never press it through the guard, and the
// blade that lifts it must deliver it over the exit ledge. The ball is
// dropped onto the entry ramp, from low and from a funnel's height, at
// forty phases of one blade's passage, at the frame lengths the game runs
// at, and at every phase of the world's sub-steps against the frames.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include "MachineScene.h"
#include "app/Globals.h"
#include "play/Physics.h"
#include "toys/Ball.h"
#include "toys/Toy.h"

using namespace irr;

namespace {

struct MillRow {
    const char* name;
    int kind;
    f32 framesPerBlade;   // animation frames between two blades
};

const MillRow Mills[] = {{"up", 0, 25.f}, {"skew", 1, 25.f}};
const int BladePhases = 40;
const f32 SubStepSeconds = 0.01f;

// The time the world has left over when the ball is dropped, in tenths of
// a sub-step. A frame of 16 ms (0.064 s) holds six sub-steps or seven, in
// a pattern of five frames that the left-over time shifts: tenths 1, 3, 5,
// 7 and 9 give the five shifts, each clear of the rounding edges at even
// tenths; 0 is where every level starts. Frames of 50 and 100 ms always
// hold the most sub-steps a frame may take, whatever is left over.
struct PhaseRow {
    u32 frameMs;
    int tenths;
};
const PhaseRow Phases[] = {{16, 0}, {16, 1}, {16, 3}, {16, 5}, {16, 7}, {16, 9}, {50, 0}, {100, 0}};

void PrintTo(const PhaseRow& row, std::ostream* out) { *out << row.frameMs << " ms, " << row.tenths << " tenths"; }

// Where the ball is let go over the ramp's end: 4 over it, and as high as
// a funnel lets its ball go (level 08's), from where it comes in fast and
// is often knocked back up the ramp by a blade, to roll in again later.
struct DropRow {
    const char* name;
    f32 y;
};
const DropRow Drops[] = {{"4 over the ramp", -1.65f}, {"from a funnel", 12.f}};

enum class Ride { Lost, Delivered, RoundAgain };

// What becomes of a ball dropped at height `dropY` over the ramp of a mill
// (not left, at the origin) whose wheel starts at `startFrame`, into a world that has
// `leftOver` seconds of its last frame not yet stepped: it leaves by the
// exit ledge from the blade that lifted it, or only after falling back off
// the top into the trough, or never.
Ride ride(int kind, f32 startFrame, f32 leftOver, u32 frameMs, f32 dropY)
{
    MachineScene scene;
    Toy* mill = scene.makeToy(ToyMill, core::vector3df(0, 0, 0), OrientRight, kind);
    if (!mill)
        return Ride::Lost;
    for (scene::IAnimatedMeshSceneNode* each : {mill->node, mill->addNode})
        if (each)
            each->setCurrentFrame(startFrame);
    mill->syncBodiesToNode();
    // Less than a sub-step: the world only keeps the time for the next step.
    physics->world->stepSimulation(leftOver, physics->maxSubSteps, physics->fixedTimeStep);
    Ball* ball = scene.dropBall(core::vector3df(-8.5f, dropY, 0));
    // Thrown up out of the mill: higher than it was let go, or than the wheel's top.
    const f32 thrownOut = std::fmax(9.f, dropY + 1.f);
    bool overTheHub = false, backInTheTrough = false;
    const bool out = scene.runUntil(frameMs, 150000, [&] {
        const core::vector3df at = ball->getPosition();
        overTheHub = overTheHub || (at.Y > 0.f && at.X > 0.f);
        backInTheTrough = backInTheTrough || (overTheHub && at.Y < -4.f);
        return at.X > 9.f || at.Y < -9.f || at.Y > thrownOut;
    });
    if (!out || ball->getPosition().X <= 9.f)
        return Ride::Lost;
    return backInTheTrough ? Ride::RoundAgain : Ride::Delivered;
}

// One mill, one frame length, one sub-step phase: every blade phase.
class MillPinch : public testing::TestWithParam<std::tuple<int, PhaseRow>> {};

// A ball lifted by a blade goes over the exit ledge on that ride: one that
// falls back into the wheel comes out a turn late, behind balls that took
// a quicker road.
TEST_P(MillPinch, EveryDropPhaseIsDeliveredInOneRide)
{
    const MillRow& row = Mills[std::get<0>(GetParam())];
    const PhaseRow& phase = std::get<1>(GetParam());
    const f32 leftOver = SubStepSeconds * static_cast<f32>(phase.tenths) / 10.f;
    for (const DropRow& drop : Drops) {
        std::string lost, roundAgain;
        for (int p = 0; p < BladePhases; ++p) {
            const f32 start = row.framesPerBlade * p / BladePhases;
            const Ride result = ride(row.kind, start, leftOver, phase.frameMs, drop.y);
            if (result == Ride::Lost)
                lost += " " + std::to_string(start);
            else if (result == Ride::RoundAgain)
                roundAgain += " " + std::to_string(start);
        }
        EXPECT_EQ(lost, "") << row.name << " mill, " << phase.frameMs << " ms frames, " << leftOver
                            << " s left over, dropped " << drop.name << ": balls lost at start frames";
        EXPECT_EQ(roundAgain, "") << row.name << " mill, " << phase.frameMs << " ms frames, " << leftOver
                                  << " s left over, dropped " << drop.name
                                  << ": balls thrown back off the exit into the wheel at start frames";
    }
}

std::string caseName(const testing::TestParamInfo<MillPinch::ParamType>& info)
{
    const PhaseRow& phase = std::get<1>(info.param);
    return std::string(Mills[std::get<0>(info.param)].name) + "_" + std::to_string(phase.frameMs) + "ms_leftover" +
           std::to_string(phase.tenths) + "tenths";
}

INSTANTIATE_TEST_SUITE_P(Mills, MillPinch, testing::Combine(testing::Values(0, 1), testing::ValuesIn(Phases)),
                         caseName);

} // namespace
