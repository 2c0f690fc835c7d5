// A mill lifts every ball that rolls into its trough, whatever the wheel's
// phase when the ball arrives: a blade coming down over a ball just
// rolling in must push it on, never press it through the guard. The ball
// is dropped as a funnel drops it onto the entry ramp at forty phases of
// one blade's passage, at the frame lengths the game runs at.
#include <gtest/gtest.h>

#include "MachineScene.h"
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
const int Phases = 40;

// Whether a ball dropped 4 over the ramp of a mill (not left, at the
// origin) whose wheel starts at `startFrame` leaves by the exit ledge.
bool lifted(int kind, f32 startFrame, u32 frameMs)
{
    MachineScene scene;
    Toy* mill = scene.makeToy(ToyMill, core::vector3df(0, 0, 0), OrientRight, kind);
    if (!mill)
        return false;
    for (scene::IAnimatedMeshSceneNode* each : {mill->node, mill->addNode})
        if (each)
            each->setCurrentFrame(startFrame);
    mill->syncBodiesToNode();
    Ball* ball = scene.dropBall(core::vector3df(-8.5f, -1.65f, 0));
    return scene.runUntil(frameMs, 150000, [&] {
        const core::vector3df at = ball->getPosition();
        return at.X > 9.f || at.Y < -9.f || at.Y > 9.f;
    }) && ball->getPosition().X > 9.f;
}

TEST(MillPinch, EveryDropPhaseIsLiftedAtEveryFrameLength)
{
    for (const MillRow& row : Mills)
        for (u32 frameMs : {16u, 50u, 100u}) {
            std::string lost;
            for (int p = 0; p < Phases; ++p) {
                const f32 start = row.framesPerBlade * p / Phases;
                if (!lifted(row.kind, start, frameMs))
                    lost += " " + std::to_string(start);
            }
            EXPECT_EQ(lost, "") << row.name << " mill, " << frameMs << " ms frames: balls lost at start frames";
        }
}

} // namespace
