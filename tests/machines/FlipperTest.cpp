// The flippers with their real meshes under the real physics: balls that
// leave them flip them, so alternate balls take alternate exits; they rest
// in their two poses with the bodies on them; a flip that reverses a
// running one jumps without throwing a ball through a part; the troy is
// busy while it tilts.
#include <gtest/gtest.h>

#include <cmath>
#include <btBulletDynamicsCommon.h>
#include "MachineScene.h"
#include "toys/Ball.h"
#include "toys/Flippers.h"
#include "toys/ToyManager.h"

using namespace irr;

namespace {

struct FlipperCase {
    const char* name;
    ToyType type;
    int orientation;
    int kind;
    core::vector3df entry;   // a ball let go here rolls to the first exit
    f32 exits[2];            // x of the exit the 1st, 3rd... and the 2nd, 4th... ball falls out of
    f32 bottom;              // the exits' height
    s32 restFrames[2];       // last frame of the flip towards B, towards A
    core::vector3df onPart;  // a ball here lies on the moving part in pose A, away from its pivot
};

const FlipperCase Flippers[] = {
    {"dual separator", ToySeparator, OrientLeft, 0, {0.5f, 4, 0}, {-5, 5}, -5, {30, 60}, {-3, 0.1f, 0}},
    {"trap left", ToyTrap, OrientLeft, 0, {4.5f, 2, 0}, {-7.12f, -1.68f}, -6.2f, {25, 50}, {-0.5f, 0.95f, 0}},
    {"trap right", ToyTrap, OrientRight, 0, {-4.5f, 2, 0}, {7.12f, 1.68f}, -6.2f, {25, 50}, {0.5f, 0.95f, 0}},
    {"troy right", ToyTroy, OrientRight, 0, {-0.5f, 4, 0}, {7, -7}, -5, {30, 60}, {4, 0.22f, 0}},
    {"troy left", ToyTroy, OrientLeft, 0, {0.5f, 4, 0}, {-7, 7}, -5, {30, 60}, {-4, 0.22f, 0}},
};

void PrintTo(const FlipperCase& c, std::ostream* out) { *out << c.name; }


const core::vector3df FlipperOrigin(-10, 20, 0);

// How far above the top face of the moving part (the last body) the ball's
// centre is, in the part's own space: a ball lying on it is at about 1.
f32 heightOverMovingPart(Flipper* flipper, Ball* ball)
{
    const btTransform part = flipper->bodies.back()->getWorldTransform();
    return (part.inverse() * ball->bodies[0]->getWorldTransform().getOrigin()).y();
}

class FlipperRun : public ::testing::TestWithParam<std::tuple<FlipperCase, u32>> {};

TEST_P(FlipperRun, AlternateBallsTakeAlternateExitsAndTheFlipperRestsInEachPose)
{
    const auto& [c, frameMs] = GetParam();
    MachineScene scene;
    Flipper* flipper = static_cast<Flipper*>(scene.makeToy(c.type, FlipperOrigin, c.orientation, c.kind));
    ASSERT_NE(flipper, nullptr) << c.name << " cannot be made";
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("ball " + std::to_string(k + 1));
        Ball* ball = scene.dropBall(FlipperOrigin + c.entry);
        ASSERT_NE(ball, nullptr);
        f32 exitX = 0;
        const bool out = scene.runUntil(frameMs, 60000, [&] {
            const core::vector3df p = ball->getPosition() - FlipperOrigin;
            exitX = p.X;
            return p.Y < c.bottom - 3.5f;
        });
        ASSERT_TRUE(out) << "the ball never came out; it is at " << (ball->getPosition() - FlipperOrigin).X << ", "
                         << (ball->getPosition() - FlipperOrigin).Y;
        EXPECT_NEAR(exitX, c.exits[k % 2], 0.6f) << "left by the wrong exit";
        ASSERT_TRUE(scene.runUntil(frameMs, 5000, [&] { return flipper->oneShotRunning == 0; }))
            << "the flip never ended";
        EXPECT_EQ(flipper->node->getFrameNr(), f32(c.restFrames[k % 2])) << "not resting in its pose";
        EXPECT_EQ(flipper->position, k % 2 == 0 ? 0 : 1);
        EXPECT_EQ(bodiesOffTheirBuffers(flipper), "");
        EXPECT_EQ(flipper->busy, 0);
    }
}

// Two balls leave one frame apart: the second leave starts the way back
// from pose B at once. The part jumps there with its bodies before the next
// physics step and comes back to pose A; a third ball lying on the part at
// the time still leaves by an exit, not through a wall.
TEST_P(FlipperRun, AFlipReversedOneFrameLaterJumpsWithItsBodiesAndLosesNoBall)
{
    const auto& [c, frameMs] = GetParam();
    MachineScene scene;
    Flipper* flipper = static_cast<Flipper*>(scene.makeToy(c.type, FlipperOrigin, c.orientation, c.kind));
    ASSERT_NE(flipper, nullptr);
    Ball* rider = scene.dropBall(FlipperOrigin + c.onPart);
    Ball* first = scene.dropBall(FlipperOrigin + core::vector3df(30, 0, 0));
    Ball* second = scene.dropBall(FlipperOrigin + core::vector3df(30, 5, 0));
    ASSERT_TRUE(rider && first && second);
    // Just under the flipper, in its reach but touching nothing.
    const core::vector3df inside = FlipperOrigin + core::vector3df(0, c.bottom - 1.5f, 0);
    const core::vector3df apart(2, 0, 0);
    auto hold = [](Ball* ball, const core::vector3df& at) {
        ball->setPosition(at, true);
        ball->stopBodies();
    };
    for (u32 t = 0; t < 300; t += frameMs) {
        hold(rider, FlipperOrigin + c.onPart);
        hold(first, inside - apart);
        hold(second, inside + apart);
        scene.frame(frameMs);
    }
    ASSERT_EQ(flipper->position, 1) << "flipped before the test began";
    hold(rider, FlipperOrigin + c.onPart);
    hold(first, FlipperOrigin + core::vector3df(40, 0, 0));
    hold(second, inside + apart);
    scene.frame(frameMs);
    ASSERT_EQ(flipper->position, 0) << "the first leave did not flip it";
    hold(rider, FlipperOrigin + c.onPart);
    hold(second, FlipperOrigin + core::vector3df(40, 10, 0));
    scene.step(frameMs);
    EXPECT_EQ(flipper->position, 1) << "the second leave did not turn it back";
    EXPECT_EQ(flipper->node->getFrameNr(), f32(c.restFrames[0])) << "the way back starts from pose B";
    EXPECT_EQ(bodiesOffTheirBuffers(flipper), "") << "the bodies did not follow the jump";
    EXPECT_GT(heightOverMovingPart(flipper, rider), 0.5f) << "the jump swallowed the ball lying on the part";
    scene.animate();
    scene.frame(frameMs);
    EXPECT_GT(heightOverMovingPart(flipper, rider), 0.5f) << "the next step pushed the ball through the part";

    f32 exitX = 0;
    const bool out = scene.runUntil(frameMs, 60000, [&] {
        const core::vector3df p = rider->getPosition() - FlipperOrigin;
        exitX = p.X;
        return p.Y < c.bottom - 3.5f;
    });
    ASSERT_TRUE(out) << "the ball on the part never came out; it is at " << (rider->getPosition() - FlipperOrigin).X
                     << ", " << (rider->getPosition() - FlipperOrigin).Y;
    EXPECT_TRUE(std::fabs(exitX - c.exits[0]) < 0.6f || std::fabs(exitX - c.exits[1]) < 0.6f)
        << "the ball on the part came out at x " << exitX << ", through a wall";
    ASSERT_TRUE(scene.runUntil(frameMs, 5000, [&] { return flipper->oneShotRunning == 0; }));
    EXPECT_EQ(bodiesOffTheirBuffers(flipper), "");
}

// Inside a separator a ball loses its motion across the play plane each
// frame, but keeps rolling in it (its spin about z).
TEST(Separator, HoldsBallsInThePlayPlaneAndLetsThemRollInIt)
{
    MachineScene scene;
    ASSERT_NE(scene.makeToy(ToySeparator, FlipperOrigin, OrientLeft, 0), nullptr);
    Ball* ball = scene.dropBall(FlipperOrigin + core::vector3df(0, 3, 0));
    ASSERT_NE(ball, nullptr);
    scene.step(16);   // the separator notes the ball inside it
    ball->bodies[0]->setLinearVelocity(btVector3(2, 0, 3));
    ball->bodies[0]->setAngularVelocity(btVector3(1, 2, -4));
    scene.step(16);
    const btVector3 v = ball->bodies[0]->getLinearVelocity();
    const btVector3 w = ball->bodies[0]->getAngularVelocity();
    EXPECT_EQ(v.z(), 0.f);
    EXPECT_GT(v.x(), 1.f);
    EXPECT_EQ(w.x(), 0.f) << "a spin that rolls the ball out of the plane stayed";
    EXPECT_EQ(w.y(), 0.f) << "a spin that rolls the ball out of the plane stayed";
    EXPECT_LT(w.z(), -3.f) << "the ball no longer rolls in the plane";
}

INSTANTIATE_TEST_SUITE_P(Flippers, FlipperRun, ::testing::Combine(::testing::ValuesIn(Flippers),
                                                                  ::testing::ValuesIn(FrameLengths)),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param).name;
                             for (char& ch : name)
                                 if (ch == ' ')
                                     ch = '_';
                             return name + "_" + std::to_string(std::get<1>(info.param)) + "ms";
                         });

}  // namespace
