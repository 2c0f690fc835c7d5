// The state manager's level commands and key routing, in a started game
// without a level catalogue (so StartLevel finds no level file).
#include <gtest/gtest.h>

#include "play/CameraController.h"
#include "app/Globals.h"
#include "level/LevelManager.h"
#include "LogicScene.h"
#include "app/StateManager.h"
#include "Types.h"

using namespace irr;

namespace {

void command(s32 code, s32 value = 0) { stateManager->command(code, value); }

LevelState state() { return static_cast<LevelState>(levelManager->state); }

TEST(StateCommands, PauseAndResumeActOnlyWhereTheyMakeSense)
{
    LogicScene game;
    game.startLevel();
    // The stepped timer stands (the engine keeps one stop count for every
    // device of the process); let it run as in the game, and stand again afterwards.
    for (int i = 0; i < 1000 && timer->isStopped(); ++i)
        timer->start();

    command(CmdPause);
    command(CmdPause);
    EXPECT_EQ(LevelPaused, state());
    command(CmdResume);
    EXPECT_EQ(LevelPlaying, state());
    EXPECT_FALSE(timer->isStopped()) << "a second Pause must not leave the timer stopped after one Resume";
    timer->stop();

    command(CmdDestroyLevel);
    command(CmdResume);
    EXPECT_EQ(LevelNone, state()) << "Resume with no level must not make an empty level Playing";
    game.frames(100, 50);
    EXPECT_EQ(LevelNone, state());
}

TEST(StateCommands, FinishLevelActsOnlyWhilePlaying)
{
    struct Case {
        LevelState before;
        s32 result;
        LevelState after;
    };
    const Case cases[] = {
        {LevelNone, 1, LevelNone},         {LevelPaused, 1, LevelPaused},   {LevelFinished, -1, LevelFinished},
        {LevelPlaying, -1, LevelFinished}, {LevelPlaying, 0, LevelFinished},
    };
    LogicScene game;
    for (const Case& c : cases) {
        levelManager->state = c.before;
        command(CmdFinishLevel, c.result);
        EXPECT_EQ(c.after, state()) << "from " << c.before << " with " << c.result;
    }
}

TEST(StateCommands, ALevelThatCannotBeLoadedIsNeverWon)
{
    LogicScene game;
    command(CmdStartLevel);
    ASSERT_EQ(LevelNone, state()) << "a level that cannot be loaded does not start";
    // Past two end-of-level checks: an empty level has no collector left open.
    game.frames(100, 100);
    EXPECT_EQ(LevelNone, state());
}

TEST(StateCommands, TheSpaceBarSendsTheCameraHomeOnPressAndOnRelease)
{
    LogicScene game;
    for (bool pressed : {true, false}) {
        cameraController->destinationPosition = core::vector3df(30.f, 40.f, -50.f);
        cameraController->destinationTarget = core::vector3df(5.f, 6.f, 0.f);
        SEvent event{};
        event.EventType = EET_KEY_INPUT_EVENT;
        event.KeyInput.Key = KEY_SPACE;
        event.KeyInput.PressedDown = pressed;
        device->postEventFromUser(event);
        EXPECT_EQ(CameraController::HomePosition, cameraController->destinationPosition) << "pressed " << pressed;
        EXPECT_EQ(core::vector3df(0.f, 0.f, 0.f), cameraController->destinationTarget) << "pressed " << pressed;
    }
}

}  // namespace
