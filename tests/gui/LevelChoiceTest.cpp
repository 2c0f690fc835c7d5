// The level choice with its chests by completion, the user level list, and
// the way back to them from a level that cannot be played.
#include "GuiFixture.h"

#include <filesystem>
#include "common/TempFolder.h"
#include "app/Globals.h"
#include "game/Types.h"
#include "level/LevelManager.h"
#include "level/UserProgress.h"
#include "game/gui/ChestPanels.h"
#include "game/gui/GuiManager.h"
#include "game/gui/PanelGame.h"
#include "game/gui/PanelLevel.h"
#include "game/gui/PanelUserLevel.h"
#include "game/gui/TextManager.h"

using namespace irr;

namespace {

using LevelChoiceTest = GuiFixture;

// Eight levels, so with nothing completed four chests are open and four locked.
const int CatalogueSize = 8;

std::string savegameWith(const std::vector<int>& completed)
{
    // For {0, 1} this gives <user points="0"><level id="0"/><level id="1"/></user>.
    std::string xml = "<user points=\"0\">";
    for (int id : completed)
        xml += "<level id=\"" + std::to_string(id) + "\"/>";
    return xml + "</user>";
}

// One letter per chest: F completed (full), O open, L locked.
std::string chestLetters(const std::vector<gui::IGUIButton*>& chests)
{
    std::string letters;
    for (gui::IGUIButton* chest : chests) {
        std::string file = buttonImageFile(chest);
        // Any other picture gives '?', so an unexpected image shows up in the compared string.
        letters += file == "chestfull.png" ? 'F' : file == "chestaval.png" ? 'O' : file == "chestnone.png" ? 'L' : '?';
    }
    return letters;
}

TEST_F(LevelChoiceTest, ChestsShowCompletionAndOpenOnlyWhatTheUnlockingAllows)
{
    struct Case {
        std::vector<int> completed;
        const char* chests;     // as drawn
        const char* playable;   // a click starts the level (P) or shows the message (M)
    };
    // Two completed levels plus four open ones make six playable chests, as in the second row.
    const Case cases[] = {
        {{}, "OOOOLLLL", "PPPPMMMM"},
        {{0, 1}, "FFOOOOLL", "PPPPPPMM"},
        // Completed out of order: its chest is full, but it stays behind the
        // four open ones, so its click shows the message.
        {{5}, "OOOOLFLL", "PPPPMMMM"},
        {{0, 1, 2, 3, 4, 5, 6, 7}, "FFFFFFFF", "PPPPPPPP"},
    };
    useCatalogue(CatalogueSize);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chests);
        useSavegame(savegameWith(c.completed));
        for (int k = 0; k < CatalogueSize; ++k) {
            // The panel is shown again for every chest, because a playable click starts a fade to
            // the game panel.
            showPanel(PanelLevelChoiceId);
            PanelLevel* panel = guiManager->panelLevel;
            ASSERT_EQ(static_cast<size_t>(CatalogueSize), panel->chestButtons.size());
            if (k == 0) {
                // Pictures are checked once per case, on the first pass.
                EXPECT_EQ(c.chests, chestLetters(panel->chestButtons));
            }
            // Reset so a refused click can be told from a started level by the -1 still being
            // there.
            userProgress->currentLevel = -1;
            clickElement(ChestGuiIdBase + k);
            if (c.playable[k] == 'P') {
                EXPECT_EQ(PanelGameId, guiManager->pendingPanel) << "chest " << k;
                EXPECT_EQ(k, userProgress->currentLevel);
                EXPECT_EQ(0, userProgress->mode);
                EXPECT_EQ(nullptr, messageBox());
            } else {
                EXPECT_FALSE(guiManager->fading()) << "chest " << k;
                EXPECT_EQ(-1, userProgress->currentLevel);
                gui::IGUIElement* box = messageBox();
                ASSERT_NE(nullptr, box) << "chest " << k;
                // The player closes it with its OK button.
                clickOk(box);
                EXPECT_EQ(nullptr, messageBox());
            }
            // Lets the fade to the game finish after a started level before the next chest is
            // tried.
            settle();
        }
    }
}

TEST_F(LevelChoiceTest, TheLockedMessageComesFromTheLanguageFile)
{
    useCatalogue(CatalogueSize);
    showPanel(PanelLevelChoiceId);
    // Chest 7 is one of the locked ones when nothing is completed.
    clickElement(ChestGuiIdBase + 7);
    gui::IGUIElement* box = messageBox();
    ASSERT_NE(nullptr, box);
    bool found = false;
    for (gui::IGUIElement* child : box->getChildren())
        found = found || std::wstring(child->getText()).find(L"still locked") != std::wstring::npos;
    EXPECT_TRUE(found);
}

TEST_F(LevelChoiceTest, TheHintLabelNamesTheChestUnderTheMouse)
{
    useCatalogue(CatalogueSize);
    showPanel(PanelLevelChoiceId);
    TextItem* label = guiManager->panelLevel->label;
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(std::wstring(L"Choose a level"), label->text);
    // Relative to the layout origin, (142, 284) on this screen.
    EXPECT_EQ(core::position2di(LayoutX + 30, LayoutY + 200), label->rect.UpperLeftCorner);

    core::position2di chest = element(ChestGuiIdBase)->getAbsolutePosition().getCenter();
    moveMouse(chest.X, chest.Y);
    // Chest numbers in the hint are one-based, so chest 0 is "1." followed by its title.
    EXPECT_EQ(std::wstring(L"1. Zażółć"), label->text);
    EXPECT_EQ(HintChestColour, label->colour);
    moveMouse(5, 5);
    EXPECT_EQ(std::wstring(L"Choose a level"), label->text);
    EXPECT_EQ(HintIdleColour, label->colour);

    // Leaving while over a chest keeps its text in the hidden label.
    core::position2di third = element(ChestGuiIdBase + 2)->getAbsolutePosition().getCenter();
    moveMouse(third.X, third.Y);
    pressKey(KEY_ESCAPE);
    settle();
    EXPECT_EQ(PanelMainMenuId, activeId());
    EXPECT_FALSE(label->visible);
    showPanel(PanelLevelChoiceId);
    EXPECT_TRUE(label->visible);
    EXPECT_EQ(label, guiManager->panelLevel->label) << "the label is made once and kept";
    // The third chest is level id 2, shown as "3. Level 2".
    EXPECT_EQ(std::wstring(L"3. Level 2"), label->text);
}

TEST_F(LevelChoiceTest, AChestUnderTheHintLabelStillTakesItsClick)
{
    useCatalogue(CatalogueSize);
    showPanel(PanelLevelChoiceId);
    core::recti chest = element(ChestGuiIdBase)->getAbsolutePosition();
    core::recti label = guiManager->panelLevel->label->rect;
    // The rectangle shared by the first chest and the label; clicking its centre shows whether the
    // label swallows the click.
    core::recti overlap = chest;
    overlap.clipAgainst(label);
    ASSERT_TRUE(overlap.isValid() && overlap.getArea() > 0) << "the label reaches over the first chest row";
    click(overlap.getCenter().X, overlap.getCenter().Y);
    EXPECT_EQ(PanelGameId, guiManager->pendingPanel);
    EXPECT_EQ(0, userProgress->currentLevel);
}

TEST_F(LevelChoiceTest, BackAndMoreLeadToTheMainMenuAndTheUserLevels)
{
    showPanel(PanelLevelChoiceId);
    EXPECT_EQ(std::wstring(L"More levels"), element(LevelMoreId)->getText());
    clickElement(LevelMoreId);
    settle();
    EXPECT_EQ(PanelUserLevelsId, activeId());
    clickElement(UserLevelBackId);
    settle();
    EXPECT_EQ(PanelLevelChoiceId, activeId());
    clickElement(LevelBackId);
    settle();
    EXPECT_EQ(PanelMainMenuId, activeId());
    // The level choice's back button is removed from the GUI once the main menu is shown.
    EXPECT_EQ(nullptr, element(LevelBackId));
}

TEST_F(LevelChoiceTest, UserLevelsAreAllOpenAndNamedByTheirFiles)
{
    TempFolder folder;
    // The .txt file is not listed, so three chests appear for the three .xml files.
    for (const char* name : {"alpha.xml", "beta.xml", "gamma.xml", "notes.txt"})
        writeTextFile(folder.path + "/" + name, "<level/>");
    userProgress->userLevelFolder = folder.path;
    showPanel(PanelUserLevelsId);
    PanelUserLevel* panel = guiManager->panelUserLevel;
    ASSERT_EQ(3u, panel->chestButtons.size());
    EXPECT_EQ("OOO", chestLetters(panel->chestButtons));

    core::recti back = element(UserLevelBackId)->getAbsolutePosition();
    EXPECT_LE(back.LowerRightCorner.Y, LayoutY + 600) << "the back button lies inside the 800 x 600 layout";

    core::position2di third = element(ChestGuiIdBase + 2)->getAbsolutePosition().getCenter();
    moveMouse(third.X, third.Y);
    EXPECT_EQ(std::wstring(L"3. gamma"), panel->label->text);
    // The user level label sits 30 pixels lower than the one on the level choice.
    EXPECT_EQ(core::position2di(LayoutX + 30, LayoutY + 230), panel->label->rect.UpperLeftCorner);

    clickElement(ChestGuiIdBase + 1);
    EXPECT_EQ(PanelGameId, guiManager->pendingPanel);
    EXPECT_EQ(1, userProgress->currentLevel);
    // Mode 1 marks a user level, where catalogue chests give 0.
    EXPECT_EQ(1, userProgress->mode);

    pressKey(KEY_ESCAPE);
    EXPECT_EQ(PanelGameId, guiManager->pendingPanel) << "no input during the fade";
}

TEST_F(LevelChoiceTest, ALevelTheLoaderRefusesGoesBackToItsListWithAMessage)
{
    // A level manager of its own: the fixture's game has none.
    struct Levels {
        // Sets the global levelManager for the rest of the test; the destructor clears it before
        // the fixture's TearDown runs.
        Levels() { levelManager = new LevelManager(); levelManager->init(); }
        ~Levels() { delete levelManager; levelManager = nullptr; }
    } levels;
    std::string tooManyBalls = "<level><toys>";
    // Eleven distributors of 100 balls each make the level that breaks the limits.
    for (int i = 0; i < 11; ++i)
        tooManyBalls += "<distributor x=\"" + std::to_string(10 * i) + "\" y=\"0\" z=\"0\" ball=\"100\" type=\"red\"/>";
    tooManyBalls += "</toys></level>";
    // Five broken user levels, each offered alone in its own folder as broken.xml.
    const struct { const char* what; std::string contents; } userLevels[] = {
        {"empty", ""},
        {"not XML", "\x89PNG\r\n"},
        {"cut short", "<level><scene><background file=\"Data/Texture/sky-two.png\"/></sce"},
        {"over the limits", tooManyBalls},
        {"no collector", "<level/>"},
    };
    for (const auto& c : userLevels) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        writeTextFile(folder.path + "/broken.xml", c.contents);
        userProgress->userLevelFolder = folder.path;
        showPanel(PanelUserLevelsId);
        clickElement(ChestGuiIdBase);
        settle();
        EXPECT_EQ(PanelUserLevelsId, activeId());
        EXPECT_EQ(LevelNone, levelManager->state);
        EXPECT_EQ(nullptr, element(GameMenuIconId)) << "no game panel over an empty scene";
        EXPECT_TRUE(guiManager->smallLogo->isVisible()) << "the list looks as it always does";
        EXPECT_NE(std::wstring::npos, messageText().find(L"cannot be played")) << messageText();
        ASSERT_NE(nullptr, messageBox());
        clickOk(messageBox());
        EXPECT_EQ(nullptr, messageBox());
        // One chest, since the folder holds only broken.xml.
        ASSERT_EQ(1u, guiManager->panelUserLevel->chestButtons.size()) << "the list is there to choose again";
    }

    // A catalogue level whose file is gone goes back to the level choice.
    useCatalogue(1);
    // The panel reached here is still shown when the install loop below begins, so its first chest
    // is clicked there without showing it again.
    showPanel(PanelLevelChoiceId);
    clickElement(ChestGuiIdBase);
    settle();
    EXPECT_EQ(PanelLevelChoiceId, activeId());
    ASSERT_NE(nullptr, messageBox());
    clickOk(messageBox());

    // An install that lost the collector's mesh, or holds it cut short: the
    // first shipped level loads with every collector skipped. Never played,
    // it must never be recorded as completed; the player is told which file
    // of the game to rebuild, and how.
    namespace fs = std::filesystem;
    // Taken before the current directory is changed below, so it names the directory the test
    // started in.
    const fs::path repository = fs::current_path();
    const std::string collector = readTextFile((repository / "Data/Mesh/Collector.x").string());
    struct InFolder {
        // Relative Data/ paths resolve inside the install while an InFolder lives, and its
        // destructor returns to the previous directory.
        explicit InFolder(const std::string& folder) : back(fs::current_path()) { fs::current_path(folder); }
        ~InFolder() { fs::current_path(back); }
        fs::path back;
    };
    for (const bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort ? "the collector's mesh cut short" : "the collector's mesh missing");
        TempFolder install;
        fs::create_directories(install.file("Data/Levels"));
        fs::create_directories(install.file("Data/Mesh"));
        for (const fs::directory_entry& mesh : fs::directory_iterator(repository / "Data/Mesh"))
            if (mesh.path().filename() != "Collector.x")
                fs::create_symlink(mesh.path(), install.file("Data/Mesh/" + mesh.path().filename().string()));
        if (cutShort)
            writeTextFile(install.file("Data/Mesh/Collector.x"), collector.substr(0, collector.size() / 2));
        // Named l0.xml so that catalogue level 0 from useCatalogue(1) loads the first shipped
        // level.
        fs::copy_file(repository / "Data/Levels/level_01.xml", install.file("Data/Levels/l0.xml"));
        // Declared after install, so it is destroyed first and the directory is left before the
        // temporary folder goes away.
        InFolder inInstall(install.path);
        const std::string savegameBefore = userProgress->savegameText();
        clickElement(ChestGuiIdBase);
        settle();
        EXPECT_EQ(PanelLevelChoiceId, activeId());
        EXPECT_EQ(LevelNone, levelManager->state);
        const std::wstring message = messageText();
        EXPECT_NE(std::wstring::npos, message.find(L"cannot be played")) << message;
        EXPECT_NE(std::wstring::npos, message.find(L"Data/Mesh/Collector.x")) << message;
        EXPECT_NE(std::wstring::npos, message.find(L"scripts/play.sh")) << message;
        // 100 frames of 100 ms, ten seconds of game time.
        for (int i = 0; i < 100; ++i)
            step(100);  // past two end-of-level checks
        EXPECT_FALSE(userProgress->isCompleted(0));
        EXPECT_EQ(savegameBefore, userProgress->savegameText()) << "the savegame gains nothing";
        ASSERT_NE(nullptr, messageBox());
        clickOk(messageBox());
    }
}

TEST_F(LevelChoiceTest, AnEmptyUserLevelFolderShowsOnlyTheBackButtonAndTheLabel)
{
    TempFolder folder;
    userProgress->userLevelFolder = folder.path;
    // An empty folder gives no chests, but the back button and label are still built and Escape
    // still leads back.
    showPanel(PanelUserLevelsId);
    EXPECT_TRUE(guiManager->panelUserLevel->chestButtons.empty());
    EXPECT_NE(nullptr, element(UserLevelBackId));
    EXPECT_TRUE(guiManager->panelUserLevel->label->visible);
    pressKey(KEY_ESCAPE);
    settle();
    EXPECT_EQ(PanelLevelChoiceId, activeId());
}

}  // namespace
