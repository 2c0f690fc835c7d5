// Panel switches through the fade, the menu backdrop, the cursor and the
// centred layout.
#include "GuiFixture.h"

#include "app/Globals.h"
#include "game/Types.h"
#include "game/gui/GuiManager.h"
#include "game/gui/PanelInterface.h"
#include "game/gui/PanelLogo.h"
#include "game/gui/PanelMenuMain.h"

using namespace irr;

namespace {

using GuiManagerTest = GuiFixture;

// The first setPanel has no panel to fade from, so it switches at once. The second switches
// between 200 ms and 260 ms into the fade-out, and 260 ms more ends the fade-in and hides the
// fader.
TEST_F(GuiManagerTest, TheFirstPanelAppearsAtOnceAndLaterOnesAfterAFadeOutAndIn)
{
    guiManager->setPanel(PanelLogoId);
    EXPECT_EQ(PanelLogoId, activeId());
    EXPECT_FALSE(guiManager->fading());

    guiManager->setPanel(PanelMainMenuId);
    EXPECT_TRUE(guiManager->fader->isVisible());
    step(200);
    EXPECT_EQ(PanelLogoId, activeId()) << "the old panel stays until its fade-out has run";
    step(60);
    EXPECT_EQ(PanelMainMenuId, activeId());
    EXPECT_TRUE(guiManager->fading()) << "the new panel fades in";
    EXPECT_EQ(nullptr, guiManager->panelLogo->image) << "the logo panel's hide removed its picture";
    step(260);
    EXPECT_FALSE(guiManager->fading());
    EXPECT_FALSE(guiManager->fader->isVisible());
}

// The second request arrives 200 ms into the fade-out and restarts it, so after another 200 ms the
// main menu is still active. The switch goes straight to the user levels, and the level choice
// panel is never built.
TEST_F(GuiManagerTest, ASecondRequestDuringTheFadeOutReplacesTheFirstAndFadesOutAgain)
{
    showPanel(PanelMainMenuId);
    guiManager->setPanel(PanelLevelChoiceId);
    step(200);
    guiManager->setPanel(PanelUserLevelsId);
    step(200);
    EXPECT_EQ(PanelMainMenuId, activeId()) << "the fade-out starts again in full";
    step(60);
    EXPECT_EQ(PanelUserLevelsId, activeId());
    EXPECT_EQ(nullptr, guiManager->panelLevel) << "the replaced request is never shown";
}

TEST_F(GuiManagerTest, PanelsGetNoInputAndNoUpdatesWhileAFadeRuns)
{
    showPanel(PanelLogoId);
    // The logo asks for the main menu after ten seconds; if it were updated
    // during the fade it would ask again each frame and the fade would
    // start over for ever.
    step(LogoShowMs + 1);
    ASSERT_TRUE(guiManager->fading());
    // 14 frames of 20 ms make 280 ms, past the 260 ms fade-out but short of the end of the
    // fade-in.
    for (int i = 0; i < 14; ++i)
        step(20);
    EXPECT_EQ(PanelMainMenuId, activeId());

    // A click on exit during the fade-in opens no quit window.
    clickElement(MenuExitId);
    EXPECT_FALSE(guiManager->panelMenuMain->quitWindow.isOpen());
    settle();

    // Start begins the fade to the level choice; Escape during the fade-in
    // does not send the level choice back.
    clickElement(MenuStartId);
    ASSERT_TRUE(guiManager->fading());
    step(260);
    ASSERT_EQ(PanelLevelChoiceId, activeId());
    pressKey(KEY_ESCAPE);
    // 0 means no switch is waiting, so Escape was ignored.
    EXPECT_EQ(0, guiManager->pendingPanel);
    settle();
    EXPECT_EQ(PanelLevelChoiceId, activeId());
}

// With the timer stopped, two zero-length frames are enough to finish the switch. The timer is
// started again so the rest of the test and TearDown see it running as SetUp left it.
TEST_F(GuiManagerTest, ASwitchAskedForWhileTheTimerStandsStillStillCompletes)
{
    showPanel(PanelMainMenuId);
    timer->stop();  // as a paused level does
    guiManager->setPanel(PanelLevelChoiceId);
    step(0);
    step(0);
    EXPECT_EQ(PanelLevelChoiceId, activeId());
    EXPECT_FALSE(guiManager->fading());
    timer->start();
}

TEST_F(GuiManagerTest, EachPanelSetsTheMenuSkySmallLogoAndBackdrop)
{
    struct Case {
        s32 panel;
        bool sky, logo, backdrop;
    };
    // Each row gives the expected visibility of menu sky, small logo and backdrop once that panel
    // has settled.
    const Case cases[] = {
        {PanelLogoId, true, false, false},        {PanelMainMenuId, true, false, true},
        {PanelLevelChoiceId, true, true, false},  {PanelUserLevelsId, true, true, false},
        {PanelGameId, false, false, false},
    };
    for (const Case& c : cases) {
        showPanel(c.panel);
        SCOPED_TRACE(c.panel);
        EXPECT_EQ(c.sky, guiManager->menuSky->isVisible());
        EXPECT_EQ(c.logo, guiManager->smallLogo->isVisible());
        EXPECT_EQ(c.backdrop, guiManager->backdrop->isVisible());
    }
    // The result panels leave all three as the level choice left them.
    showPanel(PanelLevelChoiceId);
    // Each result panel is shown straight after the previous one, so the level choice's settings
    // must survive a chain of result panels.
    for (s32 result : {PanelLevelCompleteId, PanelLevelFailedId, PanelGameCompleteId}) {
        showPanel(result);
        EXPECT_TRUE(guiManager->menuSky->isVisible());
        EXPECT_TRUE(guiManager->smallLogo->isVisible());
        EXPECT_FALSE(guiManager->backdrop->isVisible());
    }
}

TEST_F(GuiManagerTest, TheMenuSkyTurnsOnlyWhileVisibleAndResumesWhereItStopped)
{
    showPanel(PanelMainMenuId);
    f32 before = guiManager->menuSkyYaw;
    step(2000);
    // 2000 ms add 2 to the yaw, so it grows by 1 per second while the sky is visible.
    EXPECT_NEAR(before + 2.f, guiManager->menuSkyYaw, 1e-3f);
    showPanel(PanelGameId);
    f32 hidden = guiManager->menuSkyYaw;
    step(5000);
    EXPECT_EQ(hidden, guiManager->menuSkyYaw);
    showPanel(PanelLevelChoiceId);
    // The tolerance of 1 allows for the turn made during the fade frames that showPanel runs.
    EXPECT_NEAR(hidden, guiManager->menuSky->getRotation().Y, 1.f);
}

TEST_F(GuiManagerTest, TheCursorFollowsTheLeftButtonOnEveryScreen)
{
    showPanel(PanelMainMenuId);
    // Mode 1 with no button held and 2 while the left button is down; the release restores 1.
    EXPECT_EQ(1, guiManager->cursorMode);
    leftPress(5, 5);
    EXPECT_EQ(2, guiManager->cursorMode);
    click(5, 5);
    EXPECT_EQ(1, guiManager->cursorMode);
}

TEST_F(GuiManagerTest, LayoutRectanglesAreCentredOrAnchored)
{
    // Layout origin is (112, 84), from (1024-800)/2 and (768-600)/2. With last argument 1, x =
    // -170 anchors to the right edge: 1024-170 = 854, and 854+150 = 1004. With 0 the rectangle is
    // offset by the origin: 325+112 = 437 and 200+84 = 284.
    EXPECT_EQ(core::recti(854, 7, 1004, 107), guiManager->layoutRect(-170, 7, 150, 100, 1));
    EXPECT_EQ(core::recti(437, 284, 587, 326), guiManager->layoutRect(325, 200, 150, 42, 0));
    EXPECT_EQ(core::recti(10, 10, 43, 43), guiManager->layoutRect(10, 10, 33, 33, 1));
}

TEST_F(GuiManagerTest, AnIdThatNamesNoPanelChangesNothing)
{
    // Ids 0, 10 and -1 leave no panel active when none was active before.
    for (s32 id : {0, 10, -1}) {
        guiManager->setPanel(id);
        EXPECT_EQ(nullptr, guiManager->activePanel) << id;
    }
    showPanel(PanelMainMenuId);
    guiManager->setPanel(10);
    EXPECT_FALSE(guiManager->fading()) << "no fade to a screen that does not exist";
}

TEST(FormatText, IsBoundedAndTakesWideStrings)
{
    // Eight '#' characters past FormatTextSize act as sentinels to detect writes beyond the
    // bounded area.
    wchar_t out[FormatTextSize + 8];
    std::fill(std::begin(out), std::end(out), L'#');
    formatText(out, L"%d. %ls", 3, L"Łódź");
    EXPECT_EQ(std::wstring(L"3. Łódź"), out);

    std::wstring longName(100, L'x');
    formatText(out, L"%ls", longName.c_str());
    EXPECT_EQ(std::wstring(63, L'x'), out) << "cut to 63 characters and terminated";
    EXPECT_EQ(L'#', out[FormatTextSize]) << "nothing written past the 64 characters";
}

}  // namespace
