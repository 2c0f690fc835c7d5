// The switch, the clock and the detector with their real meshes, signalling
// a parent that counts, at the game's short and long frames.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include "app/Globals.h"
#include "play/GameLogic.h"
#include "platform/Random.h"
#include "common/LevelToyContext.h"
#include "SignalTarget.h"
#include "common/ToyWorld.h"
#include "Types.h"
#include "extensions/CBeamNode.h"
#include "toys/Ball.h"
#include "toys/Clock.h"
#include "toys/Detector.h"
#include "toys/Switch.h"
#include "toys/ToyManager.h"

using namespace irr;

namespace {

// The game's short and long frame lengths in ms; tests that loop over them check that results do
// not depend on frame size.
const u32 FrameLengths[] = {16, 100};

class Subtoys : public ::testing::Test {
protected:
    // Places a toy with setPosition(at, false), attaches it to the fixture's parent unless told
    // not to, and hands it to the world's toy manager; it returns the same pointer.
    template <class T>
    T* add(T* toy, const core::vector3df& at, bool attached = true)
    {
        toy->setPosition(at, false);
        if (attached)
            toy->attachTo(&parent);
        world.toys().add(toy);
        return toy;
    }
    Switch* addSwitch(bool attached = true)
    {
        Switch* lever = new Switch(levelToyContext());
        EXPECT_TRUE(lever->create()) << "Data/Mesh/Switch.x missing: run the asset generator";
        return add(lever, core::vector3df(5, 5, 0), attached);
    }
    Clock* addClock(f32 seconds, bool attached = true)
    {
        Clock* clock = new Clock(levelToyContext());
        EXPECT_TRUE(clock->create()) << "Data/Mesh/Clock.x missing: run the asset generator";
        clock->setDuration(seconds);
        return add(clock, core::vector3df(-5, 5, 0), attached);
    }
    // The beam is made after the detector is placed and added, so it is built around the
    // detector's final position.
    Detector* addDetector(s32 orientation, const core::vector3df& at, bool attached = true)
    {
        Detector* detector = new Detector(levelToyContext());
        EXPECT_TRUE(detector->create(orientation)) << "detector mesh missing: run the asset generator";
        add(detector, at, attached);
        detector->createBeam();
        return detector;
    }
    // Frames of frameMs until the switch's lever has stopped, at most 5 s.
    void runUntilIdle(Switch* lever, u32 frameMs)
    {
        // The 5000 ms cap stops a lever that never comes to rest from hanging the test; callers
        // check busy afterwards.
        for (u32 t = 0; lever->busy && t < 5000; t += frameMs)
            world.frame(frameMs);
    }

    ToyWorld world;
    SignalTarget parent;
};

TEST_F(Subtoys, AttachingHandsTheParentToItsSubtoy)
{
    Switch* lever = addSwitch();
    EXPECT_EQ(1, parent.signalControlled) << "a parent with a subtoy answers signals, not balls";
    EXPECT_EQ(lever, parent.linked);
    // The parent becomes pick-linked but not clickable, while a switch subtoy gets both flags, on
    // the toy and on its node's ID.
    EXPECT_EQ(PickLinked, parent.pickFlags);
    EXPECT_EQ(&parent, lever->linked);
    EXPECT_EQ(PickClickable | PickLinked, lever->pickFlags);
    EXPECT_EQ(PickClickable | PickLinked, lever->node->getID());
    Clock* clock = addClock(2.f);
    // A clock attached after the switch takes over the parent's link, and unlike the switch it
    // gets no clickable flag.
    EXPECT_EQ(clock, parent.linked) << "the last subtoy attached is the parent's link";
    EXPECT_EQ(PickLinked, clock->pickFlags);
    EXPECT_EQ(PickLinked, clock->node->getID());
}

TEST_F(Subtoys, ASwitchSignalsOncePerClickAndIgnoresClicksWhileItsLeverMoves)
{
    for (u32 frameMs : FrameLengths) {
        SCOPED_TRACE(std::to_string(frameMs) + " ms frames");
        // A new switch is added for each frame length while the parent is shared, so its counter
        // is reset here.
        parent.signals = 0;
        Switch* lever = addSwitch();
        // flip signals at once, with code 0 and the switch's id as the sender name, and only then
        // starts the lever; the signal does not wait for the throw to end.
        lever->flip();
        EXPECT_EQ(1, parent.signals);
        EXPECT_EQ(lever->id, parent.lastSender) << "the switch signs with its own name";
        EXPECT_EQ(0, parent.lastCode);
        EXPECT_EQ(1, lever->busy);
        // position goes to 0 on the first accepted flip and back to 1 on the second.
        EXPECT_EQ(0, lever->position);
        world.frame(frameMs);
        lever->flip();
        EXPECT_EQ(1, parent.signals) << "a click while the lever moves is ignored";
        runUntilIdle(lever, frameMs);
        ASSERT_EQ(0, lever->busy) << "the lever never stopped";
        // One throw plays the lever from its start to frame 15, and the throw back plays from 15
        // to 30, at either frame length.
        EXPECT_NEAR(15.f, lever->node->getFrameNr(), 0.01f) << "the first throw ends at frame 15";
        lever->flip();
        EXPECT_EQ(2, parent.signals);
        EXPECT_EQ(1, lever->position);
        runUntilIdle(lever, frameMs);
        EXPECT_NEAR(30.f, lever->node->getFrameNr(), 0.01f) << "the throw back ends at frame 30";
        // The lever rests: more frames call nothing more.
        world.run(1000, frameMs);
        EXPECT_EQ(0, lever->busy);
        EXPECT_EQ(2, parent.signals);
    }
}

TEST_F(Subtoys, ASwitchWhoseParentIsBusyDoesNotMoveAtAll)
{
    Switch* lever = addSwitch();
    // With the parent busy the flip is refused whole: no signal, no lever movement, and position
    // stays at 1 instead of going to 0.
    parent.busy = 1;
    lever->flip();
    EXPECT_EQ(0, parent.signals);
    EXPECT_EQ(0, lever->busy) << "no lever movement for a busy parent";
    EXPECT_EQ(1, lever->position);
    parent.busy = 0;
    lever->flip();
    EXPECT_EQ(1, parent.signals);
}

TEST_F(Subtoys, AClockSignalsOncePerTurn)
{
    const f32 seconds = 2.f;
    for (u32 frameMs : FrameLengths) {
        SCOPED_TRACE(std::to_string(frameMs) + " ms frames");
        parent.signals = 0;
        Clock* clock = addClock(seconds);
        // Three seconds before start show that the clock counts nothing on its own.
        world.run(3000, frameMs);
        EXPECT_EQ(0, parent.signals) << "a clock waits for the level's start";
        clock->start(0);
        // 2 s × 1000 × 5.5 = 11000 ms is five and a half turns, so the run ends mid-turn rather
        // than on a boundary where one frame more or less would change the count.
        world.run(static_cast<u32>(seconds * 1000 * 5.5f), frameMs);
        EXPECT_EQ(5, parent.signals) << "five turns of 2 s in 11 s";
        EXPECT_EQ(clock->id, parent.lastSender);
        // Removing the clock leaves only the next frame length's own clock signalling.
        world.toys().remove(clock);
    }
}

TEST_F(Subtoys, AClocksFirstTurnIsShortenedByItsStartFrame)
{
    for (u32 frameMs : FrameLengths) {
        SCOPED_TRACE(std::to_string(frameMs) + " ms frames");
        parent.signals = 0;
        Clock* clock = addClock(4.f);
        // Starting at frame 69 of a 100-frame cycle leaves 31 frames for the first turn.
        clock->start(69);
        // (100 - 69) / 100 of 4 s: 1.24 s, within a frame.
        world.run(1240 - 2 * frameMs, frameMs);
        EXPECT_EQ(0, parent.signals);
        world.run(3 * frameMs, frameMs);
        EXPECT_EQ(1, parent.signals);
        world.toys().remove(clock);
    }
}

TEST_F(Subtoys, AClockWithoutAUsableDurationStandsStill)
{
    // Zero, negative, NaN and infinite durations are each expected to leave the clock at its start
    // frame 50 and silent for 5 s.
    const f32 durations[] = {0.f, -3.f, std::numeric_limits<f32>::quiet_NaN(),
                             std::numeric_limits<f32>::infinity()};
    for (f32 seconds : durations) {
        SCOPED_TRACE("duration " + std::to_string(seconds));
        parent.signals = 0;
        Clock* clock = addClock(seconds);
        clock->start(50);
        world.run(5000, 100);
        EXPECT_EQ(0, parent.signals);
        EXPECT_NEAR(50.f, clock->node->getFrameNr(), 0.01f);
        world.toys().remove(clock);
    }
}

TEST_F(Subtoys, NoSubtoySignalsABusyOrMissingParent)
{
    struct Case {
        const char* name;
        bool attached;
        bool busy;
    };
    // The first case leaves all three subtoys unattached; the second attaches them to a busy
    // parent. In both, the parent's counter must stay at 0.
    const Case cases[] = {{"no parent", false, false}, {"busy parent", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        parent.signals = 0;
        parent.busy = c.busy ? 1 : 0;
        Switch* lever = addSwitch(c.attached);
        Clock* clock = addClock(1.f, c.attached);
        Detector* detector = addDetector(OrientHorizontal, core::vector3df(0, -10, 0), c.attached);
        clock->start(0);
        lever->flip();
        EXPECT_EQ(0, lever->busy) << "the lever moves only for an idle parent";
        // Dropped 6 above the horizontal detector at y -10, the ball must fall through its beam;
        // ending below -14 shows the detector had its chance to fire.
        Ball* ball = world.dropBall(BallRed, core::vector3df(0, -4, 0));
        world.run(3500, 16);
        EXPECT_LT(ball->getPosition().Y, -14.f) << "the ball never passed the beam";
        EXPECT_EQ(0, parent.signals);
        EXPECT_EQ(c.attached ? &parent : nullptr, detector->linked);
        // Clearing the toy list lets the next case start without the previous case's subtoys.
        world.toys().clear();
    }
}

// A ball carried straight across the beam, past its middle and its ends,
// signals once each time it comes in. The box senses, not the drawn beam:
// it reaches the beam's ends and 0.76 to either side, and a ball counts
// within 2 of it (its radius, and the toy manager's margin).
TEST_F(Subtoys, ADetectorFiresOncePerEntryAlongItsWholeBeam)
{
    struct Case {
        s32 orientation;
        core::vector3df across;     // the ball's path offset from the detector
        bool fires;
    };
    const core::vector3df At(0, 5, 0);
    // A beam is 12 long, with ends 6 from its centre; with the 2 of reach, sensing goes to 8 along
    // it. So a vertical beam fires at 7.9 and not at 8.5, and a horizontal one fires at its end,
    // -6, but not at 9. The left and right cases cross at their beam's ends along x.
    const Case cases[] = {
        {OrientVertical, {0, 0, 0}, true},     {OrientVertical, {0, 6, 0}, true},
        {OrientVertical, {0, -6, 0}, true},    {OrientVertical, {0, 7.9f, 0}, true},
        {OrientVertical, {0, 8.5f, 0}, false}, {OrientHorizontal, {0, 0, 0}, true},
        {OrientLeft, {6, 0, 0}, true},         {OrientRight, {-6, 0, 0}, true},
        {OrientHorizontal, {-6, 0, 0}, true},  {OrientHorizontal, {9, 0, 0}, false},
    };
    for (u32 frameMs : FrameLengths) {
        for (const Case& c : cases) {
            SCOPED_TRACE("orientation " + std::to_string(c.orientation) + " at " + std::to_string(c.across.X) + ", " +
                         std::to_string(c.across.Y) + ", " + std::to_string(frameMs) + " ms frames");
            parent.signals = 0;
            Detector* detector = addDetector(c.orientation, At, true);
            // Across the beam: sideways for a vertical beam, down for a horizontal one.
            const bool vertical = c.orientation == OrientVertical;
            const core::vector3df step = vertical ? core::vector3df(1, 0, 0) : core::vector3df(0, -1, 0);
            // The ball starts 10 units before the beam, on its crossing line.
            core::vector3df at = At + c.across - step * 10.f;
            Ball* ball = world.dropBall(BallBlue, at);
            for (int pass = 0; pass < 2; ++pass) {
                // 10 units a second, there and back, placed anew each frame
                // so that gravity does not move it off its line.
                const f32 way = pass == 0 ? 1.f : -1.f;
                // At 0.01 units per ms the ball moves 0.16 per 16 ms frame or 1 per 100 ms frame.
                // That is 20 units in 2000 ms, from 10 before the beam to 10 past it, and the
                // second pass returns the same way.
                for (u32 t = 0; t < 2000; t += frameMs) {
                    at += step * (way * 0.01f * frameMs);
                    ball->setPosition(at, true);
                    ball->stopBodies();
                    world.frame(frameMs);
                }
            }
            // Two passes make two entries, so a detector that fires gives exactly 2 signals.
            EXPECT_EQ(c.fires ? 2 : 0, parent.signals);
            EXPECT_EQ(vertical ? 12.f : 0.f, std::fabs(detector->beam->lineStart.Y - detector->beam->lineEnd.Y));
            EXPECT_EQ(vertical ? 0.f : 12.f, std::fabs(detector->beam->lineStart.X - detector->beam->lineEnd.X));
            EXPECT_EQ(At, (detector->beam->lineStart + detector->beam->lineEnd) * 0.5f) << "the beam is centred on it";
            world.toys().clear();
        }
    }
}

TEST_F(Subtoys, ABallFallingThroughTheBeamFiresOnce)
{
    for (u32 frameMs : FrameLengths) {
        // Falls at the beam's two ends and at its middle.
        for (f32 x : {-6.f, 0.f, 6.f}) {
            SCOPED_TRACE("falling at x " + std::to_string(x) + ", " + std::to_string(frameMs) + " ms frames");
            parent.signals = 0;
            addDetector(OrientHorizontal, core::vector3df(0, 0, 0), true);
            world.dropBall(BallGreen, core::vector3df(x, 12, 0));
            // The ball falls 12 onto the beam at y 0 within 4 s and crosses it over several
            // frames, yet must signal only once.
            world.run(4000, frameMs);
            EXPECT_EQ(1, parent.signals);
            world.toys().clear();
        }
    }
}

TEST_F(Subtoys, TheToyManagerTakesADetectorsBeamOutOfTheScene)
{
    // Counts the beam nodes among the scene root's children; comparing with the count taken first
    // keeps beams already in the scene out of the result.
    auto beams = [] {
        int n = 0;
        for (scene::ISceneNode* child : sceneManager->getRootSceneNode()->getChildren())
            n += dynamic_cast<scene::CBeamNode*>(child) ? 1 : 0;
        return n;
    };
    const int before = beams();
    addDetector(OrientVertical, core::vector3df(0, 0, 0));
    addDetector(OrientLeft, core::vector3df(10, 0, 0));
    addSwitch();
    addClock(3.f);
    // Only the two detectors add a beam, the switch and the clock add none, and clearing the toys
    // takes both beams out.
    EXPECT_EQ(before + 2, beams());
    world.toys().clear();
    EXPECT_EQ(before, beams());
}

}  // namespace
