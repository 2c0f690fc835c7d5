// The result panels: picture by result, input only after three seconds,
// and the news of progress that could not be saved on the menu after them.
#include "GuiFixture.h"

#include "common/TempFolder.h"
#include "app/Globals.h"
#include "app/StateManager.h"
#include "game/Types.h"
#include "level/LevelManager.h"
#include "level/UserProgress.h"
#include "play/GameLogic.h"
#include "game/gui/ChestPanels.h"
#include "game/gui/GuiManager.h"
#include "game/gui/PanelLevelComplete.h"

using namespace irr;

namespace {

using ResultPanelTest = GuiFixture;

TEST_F(ResultPanelTest, EachResultShowsItsPictureCentred)
{
    struct Case {
        s32 panel;
        const char* picture;
    };
    // All three results share one panel object, whose id stays PanelLevelCompleteId; only the
    // picture changes.
    for (const Case& c : {Case{PanelLevelCompleteId, "levelcomplete.png"}, Case{PanelLevelFailedId, "levelfailed.png"},
                          Case{PanelGameCompleteId, "gamecomplete.png"}}) {
        // The game panel is shown first, so each result follows a level as it does in play.
        showPanel(PanelGameId);
        showPanel(c.panel);
        PanelLevelComplete* result = guiManager->panelLevelComplete;
        EXPECT_EQ(PanelLevelCompleteId, result->id) << "one panel object for all three";
        ASSERT_NE(nullptr, result->image);
        EXPECT_EQ(c.picture, textureFile(result->image->getImage()));
        // The 512 by 512 picture is centred on the screen.
        EXPECT_EQ(core::position2di((W - 512) / 2, (H - 512) / 2),
                  result->image->getAbsolutePosition().UpperLeftCorner);
    }
}

TEST_F(ResultPanelTest, InputCountsOnlyAfterThreeSecondsAndLeadsBackToWhereTheLevelWasChosen)
{
    struct Case {
        s32 mode;
        bool byKey;
        s32 back;
    };
    // Mode 0 leads back to the level choice and mode 1 to the user levels, whether input comes by
    // mouse or by key.
    const Case cases[] = {
        {0, false, PanelLevelChoiceId},
        {0, true, PanelLevelChoiceId},
        {1, false, PanelUserLevelsId},
        {1, true, PanelUserLevelsId},
    };
    for (const Case& c : cases) {
        // The trace number runs from 0 to 3, built from the mode and the input kind.
        SCOPED_TRACE(c.mode * 2 + c.byKey);
        userProgress->mode = c.mode;
        showPanel(PanelGameId);
        showPanel(PanelLevelCompleteId);
        PanelLevelComplete* result = guiManager->panelLevelComplete;
        auto press = [&] {
            if (c.byKey)
                pressKey(KEY_SPACE);
            else
                leftPress(400, 300);
        };
        // Input at 2999 ms and at exactly ResultInputDelayMs is ignored, and at 3001 ms it counts,
        // so the delay must be strictly passed.
        timer->setTime(result->shownTime + 2999);
        press();
        EXPECT_FALSE(guiManager->fading()) << "too early at 2999 ms";
        timer->setTime(result->shownTime + ResultInputDelayMs);
        press();
        EXPECT_FALSE(guiManager->fading()) << "still too early at 3000 ms";
        timer->setTime(result->shownTime + 3001);
        press();
        EXPECT_EQ(c.back, guiManager->pendingPanel);
        settle();
        EXPECT_EQ(c.back, activeId());
        // Leaving the panel releases its picture.
        EXPECT_EQ(nullptr, result->image);
    }
}

TEST_F(ResultPanelTest, ProgressThatCannotBeSavedIsToldOnceOnTheMenuAfterTheLevelAndPlayGoesOn)
{
    struct Levels {
        // Creates the global levelManager for this test and deletes it at scope end, resetting the
        // pointer so later tests find none.
        Levels() { levelManager = new LevelManager(); levelManager->init(); }
        ~Levels() { delete levelManager; levelManager = nullptr; }
    } levels;
    // A file where the savegame's folder should be stops every save, root's too.
    TempFolder folder;
    // A file named Data stands where the savegame's folder would go, so the folder cannot be made
    // and every save fails.
    folder.write("Data", "not a folder");
    userProgress->loadSavegame(folder.file("Data/savegame.xml"));
    // A catalogue with one level, so level 0 can be played in mode 0.
    ASSERT_TRUE(userProgress->readCatalogueText(
        "<levels><level id=\"0\" filename=\"Data/Levels/level_01.xml\" title=\"One\"/></levels>"));
    userProgress->mode = 0;
    userProgress->currentLevel = 0;

    // ASSERT in this lambda returns only from the lambda, so the checks after each call still run.
    auto playAndWin = [&] {
        showPanel(PanelGameId);
        ASSERT_EQ(PanelGameId, activeId());
        ASSERT_EQ(LevelPlaying, levelManager->state);
        // A delivered ball's points are saved at the end of the frame, on the writer's thread.
        gameLogic->addPoints(25, core::position2di(500, 300));
        // Five frames let the end-of-frame save fail, and its message must still not cover the
        // running level.
        for (int frame = 0; frame < 5; ++frame)
            step(20);
        EXPECT_EQ(nullptr, messageBox()) << "no window over the running level";
        stateManager->command(CmdFinishLevel, 1);
        settle();
        ASSERT_EQ(PanelLevelCompleteId, activeId());
        for (int frame = 0; frame < 5; ++frame)
            step(20);
        EXPECT_EQ(nullptr, messageBox()) << "no window over the result picture";
        // Click to continue, as always.
        timer->setTime(guiManager->panelLevelComplete->shownTime + 3001);
        leftPress(400, 300);
        EXPECT_EQ(PanelLevelChoiceId, guiManager->pendingPanel);
        settle();
        step(20);
        ASSERT_EQ(PanelLevelChoiceId, activeId());
    };

    playAndWin();
    EXPECT_TRUE(userProgress->isCompleted(0)) << "the win counts for this run";
    // The failure is told on the level choice once the level is over, with a pointer to the log
    // file.
    EXPECT_NE(std::wstring::npos, messageText().find(L"cannot be saved")) << "no word of the lost progress";
    EXPECT_NE(std::wstring::npos, messageText().find(L"Tolvarium.log"));
    clickOk(messageBox());
    step(20);
    EXPECT_EQ(nullptr, messageBox());
    EXPECT_FALSE(guiManager->fading());

    // The game goes on, and its later failing saves bring no second window.
    clickElement(ChestGuiIdBase);
    EXPECT_EQ(PanelGameId, guiManager->pendingPanel) << "the level choice takes clicks again";
    playAndWin();
    EXPECT_EQ(nullptr, messageBox()) << "the player was told once this run";
    // The file standing in for the folder is never replaced by a save.
    EXPECT_EQ("not a folder", folder.read("Data"));
}

}  // namespace
