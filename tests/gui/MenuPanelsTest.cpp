// The logo and the main menu with its quit window, and the news of a
// savegame the game could not read on the first menu.
#include "GuiFixture.h"

#include <functional>

#include "common/TempFolder.h"
#include "app/Globals.h"
#include "level/UserProgress.h"
#include "text/Language.h"
#include "game/gui/PanelKit.h"
#include "game/Types.h"
#include "game/gui/GuiManager.h"
#include "game/gui/PanelLogo.h"
#include "game/gui/PanelMenuMain.h"

using namespace irr;

namespace {

using MenuPanelsTest = GuiFixture;

// The logo must still be up after exactly LogoShowMs with no fade begun, and only one more
// millisecond asks for the main menu, so the switch needs time strictly past LogoShowMs. The 512
// by 256 picture is centred: on a 1024 by 768 screen its corner would be (256, 256).
TEST_F(MenuPanelsTest, TheLogoStaysExactlyTenSecondsWithoutInput)
{
    showPanel(PanelLogoId);
    ASSERT_NE(nullptr, guiManager->panelLogo->image);
    EXPECT_EQ("logotype-big.png", textureFile(guiManager->panelLogo->image->getImage()));
    EXPECT_EQ(core::position2di((W - 512) / 2, (H - 256) / 2),
              guiManager->panelLogo->image->getAbsolutePosition().UpperLeftCorner);
    step(LogoShowMs);
    EXPECT_FALSE(guiManager->fading());
    step(1);
    EXPECT_EQ(PanelMainMenuId, guiManager->pendingPanel);
}

TEST_F(MenuPanelsTest, TheLogoGivesWayToALeftPressOrAKeyButNotToOtherMouseInput)
{
    // Each row names an input, how to send it, and whether it should make the logo give way to the
    // main menu.
    struct Case {
        const char* input;
        std::function<void(GuiFixture&)> send;
        bool leaves;
    };
    const Case cases[] = {
        {"left press", [](GuiFixture& f) { f.leftPress(10, 10); }, true},
        {"key press", [](GuiFixture& f) { f.pressKey(KEY_KEY_A); }, true},
        {"mouse move", [](GuiFixture& f) { f.moveMouse(300, 300); }, false},
        {"right press",
         [](GuiFixture& f) {
             // The right press is built by hand as an engine mouse event, zeroed first so its
             // position and other fields are 0.
             SEvent event = {};
             event.EventType = EET_MOUSE_INPUT_EVENT;
             event.MouseInput.Event = EMIE_RMOUSE_PRESSED_DOWN;
             f.dev->postEventFromUser(event);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // Each case shows the logo anew, so a switch asked for by one case does not carry into the
        // next.
        showPanel(PanelLogoId);
        c.send(*this);
        // A pendingPanel of 0 means no switch was asked for. settle() then lets any fade end, so
        // activeId() shows the panel that really ended up active.
        EXPECT_EQ(c.leaves ? PanelMainMenuId : 0, guiManager->pendingPanel);
        settle();
        EXPECT_EQ(c.leaves ? PanelMainMenuId : PanelLogoId, activeId());
    }
}

TEST_F(MenuPanelsTest, MainMenuButtonsCarryTheLanguageCaptionsInTheCentredLayout)
{
    showPanel(PanelMainMenuId);
    struct Case {
        s32 id;
        const wchar_t* caption;
        s32 top;
    };
    // The buttons are 150 by 42 and their tops lie 60 apart, so Start spans (LayoutX + 100,
    // LayoutY + 290) to (LayoutX + 250, LayoutY + 332).
    for (const Case& c : {Case{MenuStartId, L"Start game", 290}, Case{MenuHelpId, L"Help", 350},
                          Case{MenuExitId, L"Exit", 410}}) {
        gui::IGUIElement* button = element(c.id);
        ASSERT_NE(nullptr, button) << c.id;
        EXPECT_EQ(std::wstring(c.caption), button->getText());
        EXPECT_EQ(core::recti(LayoutX + 100, LayoutY + c.top, LayoutX + 250, LayoutY + c.top + 42),
                  button->getAbsolutePosition());
    }
    // Help is the button whose target is checked here; Start's target is checked in the next test.
    clickElement(MenuHelpId);
    EXPECT_EQ(PanelHelpId, guiManager->pendingPanel) << "help leads to the help screen";
    settle();
    EXPECT_EQ(PanelHelpId, activeId());
}

TEST_F(MenuPanelsTest, ExitThenNoLeavesTheMenuAsItWas)
{
    showPanel(PanelMainMenuId);
    clickElement(MenuExitId);
    QuitWindow& quit = guiManager->panelMenuMain->quitWindow;
    ASSERT_TRUE(quit.isOpen());
    // The quit window is 438 by 203 and centred on the screen, found through the panel's
    // QuitWindow rather than by id.
    EXPECT_EQ(core::recti((W - 438) / 2, (H - 203) / 2, (W - 438) / 2 + 438, (H - 203) / 2 + 203),
              quit.window->getAbsolutePosition());
    ASSERT_NE(nullptr, element(MenuQuitYesId));
    EXPECT_EQ(std::wstring(L"Yes"), element(MenuQuitYesId)->getText());
    EXPECT_EQ(std::wstring(L"No"), element(MenuQuitNoId)->getText());

    // The quit window is modal, so a click on Start behind it must not begin a fade.
    clickElement(MenuStartId);
    EXPECT_FALSE(guiManager->fading()) << "the window is modal: start takes no click";

    clickElement(MenuQuitNoId);
    EXPECT_FALSE(quit.isOpen());
    // After No the window's buttons are removed from the GUI, not merely hidden, since looking up
    // their id finds nothing.
    EXPECT_EQ(nullptr, element(MenuQuitYesId));
    // run() still returning true shows the device was not closed.
    EXPECT_TRUE(dev->run()) << "no means the game goes on";
    // With the window gone, Start takes clicks again and asks for the level choice.
    clickElement(MenuStartId);
    EXPECT_EQ(PanelLevelChoiceId, guiManager->pendingPanel);
}

TEST_F(MenuPanelsTest, ExitThenYesClosesTheDevice)
{
    showPanel(PanelMainMenuId);
    clickElement(MenuExitId);
    clickElement(MenuQuitYesId);
    // Yes closes the device, so run() returns false from then on.
    EXPECT_FALSE(dev->run());
}

TEST_F(MenuPanelsTest, TheWindowsOwnCloseButtonLeavesNothingDangling)
{
    showPanel(PanelMainMenuId);
    clickElement(MenuExitId);
    QuitWindow& quit = guiManager->panelMenuMain->quitWindow;
    ASSERT_TRUE(quit.isOpen());
    // The title bar's close button removes the window through the GUI itself, not through the No
    // handler, so QuitWindow has to notice it on its own.
    gui::IGUIButton* close = quit.window->getCloseButton();
    // The click goes to the centre of the close button, so it passes through the normal event
    // dispatch as a user's click would.
    core::position2di centre = close->getAbsolutePosition().getCenter();
    click(centre.X, centre.Y);
    EXPECT_FALSE(quit.isOpen());
    EXPECT_EQ(nullptr, element(MenuQuitNoId));

    // The menu takes clicks again, opens the window anew and leaves with
    // nothing of it left behind.
    clickElement(MenuExitId);
    EXPECT_TRUE(quit.isOpen());
    clickElement(MenuQuitNoId);
    clickElement(MenuExitId);
    // Hiding the panel while the window is open must close the window too, leaving no quit buttons
    // behind.
    guiManager->panelMenuMain->hide();
    EXPECT_FALSE(quit.isOpen());
    EXPECT_EQ(nullptr, element(MenuQuitYesId));
}

}  // namespace

namespace {

// Every caption on one line inside its button, and the quit question
// inside its room, in each of the four languages.
TEST_F(MenuPanelsTest, EveryCaptionFitsItsPlaceInEveryLanguage)
{
    // The widths are measured with the skin's font, the one the buttons draw with unless given
    // another.
    gui::IGUIFont* font = guiEnvironment->getSkin()->getFont();
    ASSERT_NE(nullptr, font);
    const char* captions[] = {"startgame", "help", "exit", "back", "more", "resumegame", "restartlevel",
                              "exitlevel", "yes", "no"};
    // Languages 0 to 3 are loaded in turn, and a failed load stops the test.
    for (s32 language = 0; language < 4; ++language) {
        ASSERT_TRUE(currentLanguage->load(language));
        SCOPED_TRACE(languageFile(language));
        for (const char* key : captions) {
            wchar_t text[CaptionSize] = {};
            currentLanguage->getText(key, text, CaptionSize);
            // A button is 150 wide, and 16 pixels are left for its edges: a caption 134 wide still
            // passes, one 135 wide fails.
            EXPECT_LE(font->getDimension(text).Width, 150u - 16u) << key;
        }
        wchar_t question[CaptionSize] = {};
        currentLanguage->getText("quitquestion", question, CaptionSize);
        // The question must fit between QuestionLeft and QuestionRight on one line.
        EXPECT_LE(font->getDimension(question).Width, static_cast<u32>(QuestionRight - QuestionLeft));
    }
}

// Copies each byte into one wide character, which matches the message text only for plain ASCII
// paths.
std::wstring widened(const std::string& text) { return std::wstring(text.begin(), text.end()); }

TEST_F(MenuPanelsTest, ADamagedSavegameIsToldOnceOnTheFirstMenuNamingWhereItIsKept)
{
    TempFolder folder;
    // The savegame is cut off inside its closing tag, so it cannot be parsed.
    const std::string damaged = "<user points=\"100\"><level id=\"1\"/></us";
    folder.write("savegame.xml", damaged);
    userProgress->loadSavegame(folder.file("savegame.xml"));
    // The path where the damaged file is kept; an empty string would mean there is nothing to
    // tell.
    const std::string keptAs = userProgress->damagedSavegameToTell();
    ASSERT_NE("", keptAs);

    showPanel(PanelLogoId);
    // A few frames on the logo give any message its chance to show, and none may.
    step(20);
    EXPECT_EQ(nullptr, messageBox()) << "the logo is no menu";
    // Space leaves the logo, settle() ends the fade, and one frame on the menu lets the message
    // appear.
    pressKey(KEY_SPACE);
    settle();
    step(20);
    ASSERT_EQ(PanelMainMenuId, activeId());
    const std::wstring text = messageText();
    EXPECT_NE(std::wstring::npos, text.find(L"could not be read")) << std::string(text.begin(), text.end());
    EXPECT_NE(std::wstring::npos, text.find(widened(keptAs))) << std::string(text.begin(), text.end());
    EXPECT_NE(std::wstring::npos, text.find(L"without progress"));
    // The kept copy holds exactly the bytes that were read, so nothing of the player's file is
    // lost.
    EXPECT_EQ(damaged, readTextFile(keptAs)) << "kept byte for byte";

    clickOk(messageBox());
    step(20);
    EXPECT_EQ(nullptr, messageBox());
    // The game plays on, and the news is not told again.
    clickElement(MenuStartId);
    EXPECT_EQ(PanelLevelChoiceId, guiManager->pendingPanel);
    settle();
    step(20);
    EXPECT_EQ(nullptr, messageBox());
    // Showing the menu a second time brings no message, because the news is told only once per
    // run.
    showPanel(PanelMainMenuId);
    step(20);
    EXPECT_EQ(nullptr, messageBox()) << "told once this run";
}

TEST_F(MenuPanelsTest, ADamagedSavegameAndAFailedSaveAreToldOneAfterTheOther)
{
    // Too long a name for its moved-aside copy: the damaged file stays
    // where it is, and no save of the run may replace it.
    TempFolder folder;
    // A name of 244 characters sits close to the usual 255-byte limit for one file name, so a
    // longer name for its copy cannot be made.
    const std::string name = std::string(240, 'd') + ".xml";
    folder.write(name, "<user points=");
    userProgress->loadSavegame(folder.file(name));
    // The change in points gives save() something to write, and save() must refuse rather than
    // overwrite the damaged file.
    userProgress->changePoints(25);
    EXPECT_FALSE(userProgress->save());

    showPanel(PanelMainMenuId);
    step(20);
    // The damaged-file news comes first and names the file where it still lies.
    EXPECT_NE(std::wstring::npos, messageText().find(L"could not be read"));
    EXPECT_NE(std::wstring::npos, messageText().find(widened(folder.file(name))));
    step(20);
    // A frame later the save failure is still held back while the first window is open.
    EXPECT_EQ(std::wstring::npos, messageText().find(L"cannot be saved")) << "one window at a time";
    clickOk(messageBox());
    step(20);
    // Once OK is clicked, the next frame shows the held-back save failure.
    EXPECT_NE(std::wstring::npos, messageText().find(L"cannot be saved")) << "the second news is not lost";
    clickOk(messageBox());
    step(20);
    // Two more frames after the second OK show that no third window follows.
    step(20);
    EXPECT_EQ(nullptr, messageBox());
    // The damaged file is still untouched at the end.
    EXPECT_EQ("<user points=", folder.read(name));
}

}  // namespace
