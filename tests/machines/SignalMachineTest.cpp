// Machines driven by their subtoys' signals, with their real meshes under
// the real physics. The subtoy itself is stood in for by signalAsSubtoy
// (it signals only an idle parent), and the toy is marked as holding one,
// as the level loader does when it attaches a subtoy.
#include <gtest/gtest.h>

#include <cmath>
#include "MachineScene.h"
#include "app/Globals.h"
#include "play/Physics.h"
#include "toys/Ball.h"
#include "toys/Flippers.h"
#include "toys/SignalMachines.h"

using namespace irr;

namespace {

const core::vector3df MachineOrigin(10, 15, 0);

// Positions relative to the machine, so the numbers below hold wherever the machine is put.
core::vector3df at(Ball* ball) { return ball->getPosition() - MachineOrigin; }

TEST(Troy, ABusyTroyDropsASignalAndTakesTheNext)
{
    for (u32 frameMs : FrameLengths) {
        SCOPED_TRACE(std::to_string(frameMs) + " ms frames");
        MachineScene scene;
        Troy* troy = static_cast<Troy*>(scene.makeToy(ToyTroy, MachineOrigin, OrientRight));
        ASSERT_NE(troy, nullptr);
        // Marked as holding a subtoy; the end of the test relies on this to keep leaving balls
        // from flipping it.
        troy->signalControlled = 1;
        signalAsSubtoy(troy);
        // Position 0 means this first signal was taken and the tilt began.
        EXPECT_EQ(troy->position, 0);
        EXPECT_EQ(troy->busy, 1) << "a tilting troy is busy";
        scene.frame(frameMs);
        // signalAsSubtoy passes nothing on while busy is set, so an unchanged position shows the
        // troy is still busy one frame into its tilt.
        signalAsSubtoy(troy);
        EXPECT_EQ(troy->position, 0) << "the signal to a busy troy was taken";
        ASSERT_TRUE(scene.runUntil(frameMs, 5000, [&] { return troy->busy == 0; }));
        // Frame 30 is where the first tilt rests; the troy must have played it to the end before
        // it stops being busy.
        EXPECT_EQ(troy->node->getFrameNr(), 30.f) << "it did not finish the first tilt";
        signalAsSubtoy(troy);
        // The second signal, given once idle, tilts it back to position 1.
        EXPECT_EQ(troy->position, 1) << "the next signal was not taken";
        // With a subtoy it no longer minds balls.
        ASSERT_TRUE(scene.runUntil(frameMs, 5000, [&] { return troy->busy == 0; }));
        Ball* ball = scene.dropBall(MachineOrigin + core::vector3df(-0.5f, 4, 0));
        ASSERT_TRUE(scene.runUntil(frameMs, 60000, [&] { return at(ball).Y < -9; }));
        // One more frame after the ball is gone, so any flip its leaving would cause has had its
        // chance.
        scene.frame(frameMs);
        EXPECT_EQ(troy->position, 1) << "a leaving ball flipped a troy that has a subtoy";
    }
}

struct BlockerCase {
    int orientation;
    // Left blocker: held means x above -0.5, passed means x below -5.5; the right one uses the
    // same bounds with x negated.
    f32 sign;   // the mirrored blocker's balls roll towards +x
};

TEST(Blocker, OpensAndClosesOncePerSignalAndOnlyWithASubtoy)
{
    for (const BlockerCase& c : {BlockerCase{OrientLeft, 1}, BlockerCase{OrientRight, -1}})
        for (u32 frameMs : FrameLengths) {
            SCOPED_TRACE(std::to_string(frameMs) + " ms frames, orientation " + std::to_string(c.orientation));
            MachineScene scene;
            Blocker* blocker = static_cast<Blocker*>(scene.makeToy(ToyBlocker, MachineOrigin, c.orientation));
            ASSERT_NE(blocker, nullptr);
            // The ball starts on the side sign points to and rolls towards the gate.
            const core::vector3df entry(c.sign * 3.5f, 2.2f, 0);
            auto held = [&](Ball* ball) { return c.sign * at(ball).X > -0.5f && at(ball).Y > -1; };
            auto passed = [&](Ball* ball) { return c.sign * at(ball).X < -5.5f; };

            Ball* first = scene.dropBall(MachineOrigin + entry);
            // A done() that never holds just plays the whole 4000 ms; the result is ignored.
            scene.runUntil(frameMs, 4000, [] { return false; });
            ASSERT_TRUE(held(first)) << "the closed gate let the ball by";
            // Called straight, not through signalAsSubtoy, on a blocker not yet marked as holding
            // a subtoy.
            blocker->onSignal("subtoy", 0);
            scene.runUntil(frameMs, 6000, [] { return false; });
            EXPECT_TRUE(held(first)) << "a blocker without a subtoy opened";

            blocker->signalControlled = 1;
            blocker->onSignal("subtoy", 1);
            // busy still 0 shows the code-1 signal started nothing.
            EXPECT_EQ(blocker->busy, 0) << "a signal with a code other than 0 was taken";
            signalAsSubtoy(blocker);
            // busy is set at once by the signal, before any frame runs.
            EXPECT_EQ(blocker->busy, 1);
            ASSERT_TRUE(scene.runUntil(frameMs, 6000, [&] { return passed(first); })) << "the open gate held the ball";
            ASSERT_TRUE(scene.runUntil(frameMs, 6000, [&] { return blocker->busy == 0; }));
            // Frame 100 is where the blocker rests once it has opened and shut again.
            EXPECT_EQ(blocker->node->getFrameNr(), 100.f);
            EXPECT_EQ(bodiesOffTheirBuffers(blocker), "");

            // Closed again for the next ball until the next signal.
            Ball* second = scene.dropBall(MachineOrigin + entry);
            // Twice the time the first ball needed, so a gate still opening from the last signal
            // would show.
            scene.runUntil(frameMs, 8000, [] { return false; });
            EXPECT_TRUE(held(second)) << "the gate opened more than once for one signal";
            signalAsSubtoy(blocker);
            EXPECT_TRUE(scene.runUntil(frameMs, 6000, [&] { return passed(second); }));
        }
}

TEST(Rounder, AStepCarriesABallFromTheEntryToTheExitPocketBothWays)
{
    for (int direction : {OrientLeft, OrientRight})
        for (u32 frameMs : FrameLengths) {
            SCOPED_TRACE(std::to_string(frameMs) + " ms frames, direction " + std::to_string(direction));
            MachineScene scene;
            Rounder* rounder = static_cast<Rounder*>(scene.makeToy(ToyRounder, MachineOrigin, direction));
            ASSERT_NE(rounder, nullptr);
            rounder->signalControlled = 1;
            const f32 side = direction == OrientLeft ? -1.f : 1.f;
            // Dropped onto the level arm on the side the rounder was made for.
            Ball* ball = scene.dropBall(MachineOrigin + core::vector3df(side * 1.6f, 2.5f, 0));
            scene.runUntil(frameMs, 3000, [] { return false; });
            // On the level arm, between the upright arm and the tip.
            EXPECT_NEAR(at(ball).Y, 1.15f, 0.1f) << "not resting in the entry pocket";
            EXPECT_GT(side * at(ball).X, 1.1f) << "not resting in the entry pocket";
            EXPECT_LT(side * at(ball).X, 2.4f) << "not resting in the entry pocket";

            signalAsSubtoy(rounder);
            f32 exitX = 0;
            ASSERT_TRUE(scene.runUntil(frameMs, 8000, [&] {
                exitX = at(ball).X;
                return at(ball).Y < -9;
            })) << "the ball did not come out; it is at " << at(ball).X << ", " << at(ball).Y;
            // The ball leaves by the spout on its own side, 1.27 from the centre.
            EXPECT_NEAR(exitX, side * 1.27f, 0.6f) << "out of the wrong spout";
            ASSERT_TRUE(scene.runUntil(frameMs, 6000, [&] { return rounder->busy == 0; }));
            // The two directions come to rest on different frames, 200 for left and 100 for right.
            EXPECT_EQ(rounder->node->getFrameNr(), direction == OrientLeft ? 200.f : 100.f);
            EXPECT_EQ(bodiesOffTheirBuffers(rounder), "");
        }
}

struct MillCase {
    int kind;
    // The end frame of the mill's turning clip, which must be restored when it resumes.
    s32 lastFrame;
    // A fractional frame, so freezing must be seen to drop to the whole frame below.
    f32 freezeAt;
    core::vector3df entry;   // for the mirrored (not left) mill, which lifts to +x
    f32 ledgeX, ledgeY;      // the exit ledge's start and height
};

const MillCase Mills[] = {
    {0, 200, 150.7f, {-8.5f, -3.5f, 0}, 6.94f, 1.22f},
    {1, 100, 80.7f, {-8.5f, -3.5f, 0}, 6.94f, 1.22f},
};

TEST(Mill, AFrozenMillStopsOnTheWholeFrameAndResumesThere)
{
    for (const MillCase& c : Mills) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        MachineScene scene;
        Mill* mill = static_cast<Mill*>(scene.makeToy(ToyMill, MachineOrigin, OrientLeft, c.kind));
        ASSERT_NE(mill, nullptr);
        mill->signalControlled = 1;
        // Put mid-frame before the freeze, as a running wheel would be.
        mill->node->setCurrentFrame(c.freezeAt);
        signalAsSubtoy(mill);
        EXPECT_EQ(mill->running, 0);
        scene.runUntil(16, 2000, [] { return false; });
        // floor(150.7) is 150 for kind 0 and floor(80.7) is 80 for kind 1.
        EXPECT_EQ(mill->node->getFrameNr(), std::floor(c.freezeAt)) << "not frozen on the whole frame";
        EXPECT_EQ(mill->addNode->getFrameNr(), std::floor(c.freezeAt)) << "its decoration turns on";
        EXPECT_EQ(bodiesOffTheirBuffers(mill), "");
        signalAsSubtoy(mill);
        EXPECT_EQ(mill->running, 1);
        EXPECT_EQ(mill->node->getEndFrame(), c.lastFrame);
        // At 6.25 frames per simulated second, even a full 0.1 s moves the wheel 0.625 frames,
        // well inside the five-frame bound.
        scene.frame(100);
        EXPECT_GT(mill->node->getFrameNr(), std::floor(c.freezeAt)) << "did not resume where it stopped";
        EXPECT_LT(mill->node->getFrameNr(), std::floor(c.freezeAt) + 5);
    }
}

TEST(Mill, ARunningMillLiftsABallToItsExitLedge)
{
    // Only the first mill row is ridden here.
    for (const MillCase& c : {Mills[0]})
        for (int orientation : {OrientLeft, OrientRight})
            for (u32 frameMs : FrameLengths) {
                SCOPED_TRACE("kind " + std::to_string(c.kind) + ", orientation " + std::to_string(orientation) +
                             ", " + std::to_string(frameMs) + " ms frames");
                MachineScene scene;
                Mill* mill = static_cast<Mill*>(scene.makeToy(ToyMill, MachineOrigin, orientation, c.kind));
                ASSERT_NE(mill, nullptr);
                // The left mill is the mirror of the one the table describes.
                const f32 side = orientation == OrientLeft ? -1.f : 1.f;
                // side flips the table's x, so the right mill is dropped at -8.5 and the left at
                // 8.5.
                Ball* ball = scene.dropBall(MachineOrigin + core::vector3df(side * c.entry.X, c.entry.Y, 0));
                // Starts above anything the ball can reach, so the first frame sets it.
                f32 lowest = 100;
                const bool lifted = scene.runUntil(frameMs, 30000, [&] {
                    lowest = std::fmin(lowest, at(ball).Y);
                    // Past 7.94 along the lift and above 2.72 counts as on the ledge.
                    return side * at(ball).X > c.ledgeX + 1 && at(ball).Y > c.ledgeY + 0.5f;
                });
                EXPECT_TRUE(lifted) << "the ball never reached the exit ledge; it is at " << at(ball).X << ", "
                                    << at(ball).Y;
                // Below -5.5 means it sank into the trough before being lifted.
                EXPECT_LT(lowest, c.entry.Y - 2) << "it was never down in the wheel";
                // Past 11.44, so the ball has rolled off the ledge.
                EXPECT_TRUE(scene.runUntil(frameMs, 10000, [&] { return side * at(ball).X > c.ledgeX + 4.5f; }))
                    << "the ball did not roll away off the ledge";
            }
}

// Long frames step less simulation than they last: the wheel must turn as
// far as the balls roll, not as far as the clock goes, or it outruns them.
TEST(Mill, TheWheelTurnsWithTheSimulationNotTheClock)
{
    f32 turnedAt[2] = {};
    int i = 0;
    for (u32 frameMs : FrameLengths) {
        MachineScene scene;
        Mill* mill = static_cast<Mill*>(scene.makeToy(ToyMill, MachineOrigin, OrientLeft, 0));
        ASSERT_NE(mill, nullptr);
        const double start = physics->simulatedSeconds;
        // The 1e-6 slack keeps rounding in the summed sub-steps from adding a frame.
        while (physics->simulatedSeconds - start < 6.4 - 1e-6)
            scene.frame(frameMs);
        turnedAt[i++] = mill->node->getFrameNr();
        // A frame without a step (a paused game) leaves the wheel where it is.
        scene.animate();
        // The timer is unchanged since the last frame, so the update sees no time passing without
        // a step.
        mill->update(device->getTimer()->getTime());
        EXPECT_EQ(mill->node->getFrameNr(), turnedAt[i - 1]);
    }
    // 200 frames a turn in 32 s is 6.25 frames per simulated second; 6.4 s gives 40.
    EXPECT_NEAR(turnedAt[0], 40.f, 1.f) << "one turn in 32 s of simulation";
    // Both lengths ran the same simulated time, so they must end on nearly the same frame.
    EXPECT_NEAR(turnedAt[1], turnedAt[0], 0.5f) << "100 ms frames turned it by the clock";
}

}  // namespace
