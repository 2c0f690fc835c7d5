// The game logic's part in the subtoys, with their real meshes: a press on
// a switch flips it through the mouse pick, and the level's start gives each
// clock its own first frame from the game's generator, in toy-list order.
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "play/GameLogic.h"
#include "platform/Random.h"
#include "common/LevelToyContext.h"
#include "SignalTarget.h"
#include "common/ToyWorld.h"
#include "Types.h"
#include "toys/Clock.h"
#include "toys/Switch.h"
#include "toys/ToyManager.h"

using namespace irr;

namespace {

// Each test gets a fresh ToyWorld and a counting parent, so signals from one test never reach
// another.
class SubtoyRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The home view, drawn once so that the pick sees the camera.
        scene::ICameraSceneNode* camera =
            sceneManager->addCameraSceneNode(nullptr, core::vector3df(0, 15, -100), core::vector3df(0, 0, 0));
        // This field of view and the 4:3 aspect ratio fix where a world point lands on screen,
        // which pressAt relies on.
        camera->setFOV(50.f * core::DEGTORAD);
        camera->setAspectRatio(800.f / 600.f);
        world.frame(16);
    }

    // One frame after adding draws the switch's node, so the next press can pick it.
    Switch* addSwitch(const core::vector3df& at, bool attached)
    {
        Switch* lever = new Switch(levelToyContext());
        EXPECT_TRUE(lever->create());
        lever->setPosition(at, false);
        if (attached)
            lever->attachTo(&parent);
        world.toys().add(lever);
        world.frame(16);
        return lever;
    }

    void pressAt(const core::vector3df& worldPoint)
    {
        // The cursor goes to the screen point the world point projects to, and then the game
        // logic's own mouse-down handler does the pick.
        device->getCursorControl()->setPosition(collisionManager->getScreenCoordinatesFrom3DPosition(worldPoint));
        gameLogic->onMouseDown();
    }

    ToyWorld world;
    SignalTarget parent;
};

TEST_F(SubtoyRules, APressOnASwitchFlipsItThroughThePick)
{
    const core::vector3df at(-20, 10, 0);
    Switch* lever = addSwitch(at, true);
    // The offset of 1.5 right and 0.7 down aims at the switch's block rather than its centre.
    pressAt(at + core::vector3df(1.5f, -0.7f, 0));
    EXPECT_EQ(1, parent.signals) << "a press on the switch's block flips it";
    EXPECT_EQ(1, lever->busy);
    pressAt(at);
    EXPECT_EQ(1, parent.signals) << "a second press while the lever moves does nothing";
    // A second of frames lets the lever finish its throw, so busy is back to 0 before the miss is
    // tried.
    world.run(1000, 16);
    pressAt(at + core::vector3df(8, 0, 0));
    EXPECT_EQ(1, parent.signals) << "a press beside the switch misses it";
    EXPECT_EQ(0, lever->busy);
}

// Without attachTo the switch has no parent; both its pick flags and its lever movement are
// expected to stay at 0.
TEST_F(SubtoyRules, ASwitchThatControlsNothingIsNotClickable)
{
    const core::vector3df at(15, -5, 0);
    Switch* lever = addSwitch(at, false);
    pressAt(at);
    EXPECT_EQ(0, lever->busy);
    EXPECT_EQ(0, lever->pickFlags);
}

TEST_F(SubtoyRules, TheLevelStartGivesEveryClockItsOwnFirstFrameInListOrder)
{
    Clock* clocks[3];
    for (Clock*& clock : clocks) {
        clock = new Clock(levelToyContext());
        ASSERT_TRUE(clock->create());
        clock->setDuration(10.f);
        clock->attachTo(&parent);
        world.toys().add(clock);
    }
    // The expected first frames are drawn from seed 77 ahead of time, each in 0 to 69. The
    // generator is then reseeded, so start draws the same three numbers, one per clock in the
    // order they were added.
    tolvar::seedRandom(77);
    int expected[3];
    for (int& frame : expected)
        frame = tolvar::random() % 70;
    tolvar::seedRandom(77);
    gameLogic->start(0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(expected[i], clocks[i]->node->getStartFrame()) << "clock " << i;
        EXPECT_EQ(expected[i], static_cast<int>(clocks[i]->node->getFrameNr())) << "clock " << i;
        // Only the start frame is random; every clock's cycle ends at the same frame.
        EXPECT_EQ(Clock::CycleEnd, clocks[i]->node->getEndFrame());
    }
}

}  // namespace
