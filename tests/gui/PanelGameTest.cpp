// The game panel: icons, points and the pause menu.
#include "GuiFixture.h"

#include "app/Globals.h"
#include "game/Types.h"
#include "level/UserProgress.h"
#include "game/gui/GuiManager.h"
#include "game/gui/PanelGame.h"
#include "game/gui/TextManager.h"

using namespace irr;

namespace {

class PanelGameTest : public GuiFixture {
protected:
    // Every test starts on the game panel with a savegame of 125 points, and keeps the panel
    // pointer for direct checks.
    void SetUp() override
    {
        GuiFixture::SetUp();
        useSavegame("<user points=\"125\"/>");
        showPanel(PanelGameId);
        panel = guiManager->panelGame;
    }

    bool iconsShown() const
    {
        // The icons count as shown only when all three elements exist in the GUI, because leaving
        // removes them rather than hiding them.
        return element(GameMenuIconId) && element(GameIdeaIconId) && element(GameBuyIconId);
    }
    bool pauseMenuShown() const
    {
        // The pause menu counts as shown only when all four of its items exist.
        return element(GameResumeId) && element(GameRestartId) && element(GameExitLevelId) && element(GameExitId);
    }

    PanelGame* panel = nullptr;
};

TEST_F(PanelGameTest, ShowsThreeIconsAndThePointsInTheTopCorners)
{
    ASSERT_TRUE(iconsShown());
    EXPECT_FALSE(pauseMenuShown());
    // The icons are 33 by 33 at the top left, one every 45 pixels starting at x = 10.
    EXPECT_EQ(core::recti(10, 10, 43, 43), element(GameMenuIconId)->getAbsolutePosition());
    EXPECT_EQ(core::recti(55, 10, 88, 43), element(GameIdeaIconId)->getAbsolutePosition());
    EXPECT_EQ(core::recti(100, 10, 133, 43), element(GameBuyIconId)->getAbsolutePosition());
    EXPECT_EQ("buy-tolvar-icon.png",
              buttonImageFile(element(GameBuyIconId)));
    ASSERT_NE(nullptr, panel->pointsText);
    // The points are padded to five digits, so 125 reads as "00125 points".
    EXPECT_EQ(std::wstring(L"00125 points"), panel->pointsText->text);
    // The corner (W - 170, 7)-(W - 20, 107), or further left for a text
    // too wide for it.
    const core::recti& place = panel->pointsText->rect;
    EXPECT_LE(place.UpperLeftCorner.X, W - 170);
    // Only the top, right and bottom are compared; the left edge may move left so a wide text
    // still fits.
    EXPECT_EQ(core::recti(0, 7, W - 20, 107), core::recti(0, place.UpperLeftCorner.Y, place.LowerRightCorner.X,
                                                           place.LowerRightCorner.Y));
    ASSERT_NE(nullptr, panel->pointsText->font);
    // Adding the text's measured width to its left edge checks that the right end stays inside the
    // screen.
    EXPECT_LE(place.UpperLeftCorner.X + static_cast<s32>(panel->pointsText->font->getDimension(
                                              panel->pointsText->text).Width),
              W - 20) << "the text ends inside the screen";
    EXPECT_EQ(PointsColour, panel->pointsText->colour);
}

TEST_F(PanelGameTest, PointsChangesShowInTheNextFrame)
{
    // 125 - 225 = -100, shown as "-0100", so the minus sign takes one of the five places.
    userProgress->changePoints(-225);
    step(16);
    EXPECT_EQ(std::wstring(L"-0100 points"), panel->pointsText->text) << "the sign counts in the five places";
    // A savegame that did not load reads as no points, frame after frame.
    userProgress->loadSavegame("/nonexistent/savegame.xml");
    // Two frames check that the zero holds frame after frame and does not just appear once.
    step(16);
    step(16);
    EXPECT_EQ(std::wstring(L"00000 points"), panel->pointsText->text);
}

TEST_F(PanelGameTest, TheMenuIconAndEscapeOpenThePauseMenu)
{
    // Both ways run in one test; each pass ends with Escape resuming, so the next pass starts from
    // the running level.
    for (bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "menu icon");
        if (byEscape)
            pressKey(KEY_ESCAPE);
        else
            clickElement(GameMenuIconId);
        EXPECT_TRUE(pauseMenuShown());
        EXPECT_FALSE(iconsShown());
        // pauseMenuShown is a 1/0 flag, and the points text is hidden while the menu is up.
        EXPECT_EQ(1, panel->pauseMenuShown);
        EXPECT_FALSE(panel->pointsText->visible);
        EXPECT_EQ(std::wstring(L"Resume game"), element(GameResumeId)->getText());
        // Exit level is 150 by 42, at LayoutX + 325 to 475 and LayoutY + 320 to 362.
        EXPECT_EQ(core::recti(LayoutX + 325, LayoutY + 320, LayoutX + 475, LayoutY + 362),
                  element(GameExitLevelId)->getAbsolutePosition());
        // Escape again is resume.
        pressKey(KEY_ESCAPE);
        EXPECT_TRUE(iconsShown());
        EXPECT_FALSE(pauseMenuShown());
        EXPECT_TRUE(panel->pointsText->visible);
        EXPECT_EQ(0, panel->pauseMenuShown);
    }
}

TEST_F(PanelGameTest, EachPauseMenuItemDoesItsOwnThing)
{
    struct Case {
        s32 item;
        bool iconsAfter;        // back to the running level
        s32 pendingPanel;       // a panel switch asked for
        bool quitWindowOpen;
    };
    const Case cases[] = {
        {GameResumeId, true, 0, false},
        {GameRestartId, true, 0, false},
        {GameExitLevelId, false, PanelLevelChoiceId, false},
        {GameExitId, false, 0, true},
    };
    // Each case opens the pause menu from the icons and must end with the icons shown again, so
    // the next case can begin.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        clickElement(GameMenuIconId);
        ASSERT_TRUE(pauseMenuShown());
        clickElement(c.item);
        EXPECT_EQ(c.iconsAfter, iconsShown());
        EXPECT_EQ(c.pendingPanel, guiManager->pendingPanel);
        EXPECT_EQ(c.quitWindowOpen, panel->quitWindow.isOpen());
        // Exit opens the quit question over the pause menu; No closes it, and Escape then resumes
        // the level.
        if (c.quitWindowOpen) {
            EXPECT_TRUE(pauseMenuShown()) << "the pause menu waits behind the question";
            clickElement(GameQuitNoId);
            EXPECT_FALSE(panel->quitWindow.isOpen());
            pressKey(KEY_ESCAPE);
        }
        // Exit level switches to the level choice, so the game panel is shown again for the next
        // case.
        if (c.pendingPanel) {
            settle();
            EXPECT_EQ(c.pendingPanel, activeId());
            showPanel(PanelGameId);
        }
        EXPECT_TRUE(iconsShown());
    }
}

TEST_F(PanelGameTest, EscapeWhileTheQuitQuestionIsOpenAnswersNo)
{
    clickElement(GameMenuIconId);
    clickElement(GameExitId);
    ASSERT_TRUE(panel->quitWindow.isOpen());
    // Escape while the question is open answers No; it does not also resume the level.
    pressKey(KEY_ESCAPE);
    EXPECT_FALSE(panel->quitWindow.isOpen()) << "no question left over the level";
    EXPECT_EQ(nullptr, element(GameQuitYesId));
    EXPECT_TRUE(pauseMenuShown()) << "still paused";
    EXPECT_TRUE(dev->run());
    clickElement(GameExitId);
    // Yes on the same question then closes the device.
    clickElement(GameQuitYesId);
    EXPECT_FALSE(dev->run());
}

TEST_F(PanelGameTest, LeavingTheGamePanelRemovesItsElementsAndHidesThePoints)
{
    clickElement(GameMenuIconId);
    clickElement(GameExitLevelId);
    settle();
    EXPECT_FALSE(iconsShown());
    EXPECT_FALSE(pauseMenuShown());
    EXPECT_FALSE(panel->pointsText->visible);
    TextItem* points = panel->pointsText;
    showPanel(PanelGameId);
    // The points text is made once and kept: showing the panel again reuses the same item and
    // makes it visible.
    EXPECT_EQ(points, panel->pointsText) << "the points text is made once and kept";
    EXPECT_TRUE(points->visible);
}

}  // namespace
