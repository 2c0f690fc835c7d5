// The menus in a real OpenGL window, driven like a player would: logo,
// main menu with its quit question, level choice, user levels, the game
// panel with its pause menu and quit question, and a result. Each screen
// is kept in tests/screenshots/ for review and must show something new.
#include "BackBuffer.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "common/TempFolder.h"
#include "app/GameFrame.h"
#include "GuiFixture.h"
#include "app/Globals.h"
#include "app/StateManager.h"
#include "game/Types.h"
#include "level/LevelManager.h"
#include "level/UserProgress.h"
#include "game/gui/BalloonManager.h"
#include "game/gui/GuiManager.h"
#include "game/gui/PanelHelp.h"
#include "game/gui/PanelGame.h"
#include "game/gui/PanelInterface.h"
#include "game/gui/PanelLevel.h"
#include "game/gui/PanelMenuMain.h"
#include "platform/DataLookup.h"
#include "platform/ImageLoader.h"

using namespace irr;

namespace {

// The window size, which is also the size of every screenshot: 800 x 600 = 480000 pixels, at 3
// bytes each in rgb.
const u32 W = 800, H = 600;

// One frame's pixels, 3 bytes per pixel in R, G, B order, the order keep() reads them in.
struct Screenshot {
    std::vector<u8> rgb;  // top row first
};

// Each test opens a real OpenGL window with a fresh StateManager and device inside a temporary
// working folder. It drives the window with posted mouse and key events and holds each kept
// screenshot against the one before.
class GuiDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The game writes its log into the working folder: give it one of
        // its own that sees the repository's data.
        repository = std::filesystem::current_path();
        // The link makes Data reachable by the same relative path from the temporary folder that
        // SetUp then works in. TearDown goes back to the repository.
        std::filesystem::create_symlink(repository / "Data", std::filesystem::path(work.path) / "Data");
        std::filesystem::current_path(work.path);

        stateManager = new StateManager();
        // The state manager is the device's event receiver, so posted mouse and key events reach
        // the game through it.
        dev = createDevice(video::EDT_OPENGL, core::dimension2du(W, H), 32, false, false, false, stateManager);
        // If this fails, SetUp ends early with dev null, and TearDown checks dev for that case.
        ASSERT_NE(nullptr, dev) << "no OpenGL window (is DISPLAY set?)";
        tolvar::mountDataFolder(dev->getFileSystem());
        tolvar::installImageDecoder(dev);
        setEngineHandles(dev);
        // Runs once the data folder, the image decoder and the engine handles are in place.
        stateManager->init();
        // The camera controller sets up the game's camera; the menu sky
        // needs one to be seen.
        if (!sceneManager->getActiveCamera())
            sceneManager->addCameraSceneNode(nullptr, core::vector3df(0, 15, -100), core::vector3df(0, 0, 0));
        // Only warnings and above are logged, and this is set after start-up.
        dev->getLogger()->setLogLevel(ELL_WARNING);
    }

    void TearDown() override
    {
        if (dev) {
            // The device keeps a pointer to its receiver. Clearing it before the manager is
            // deleted means the device never holds a deleted one.
            dev->setEventReceiver(nullptr);
            delete stateManager;
            stateManager = nullptr;
            // The handles are cleared before the device they point into is dropped.
            setEngineHandles(nullptr);
            dev->drop();
        }
        // Back to the folder SetUp found the process in, before the fixture's TempFolder goes
        // away.
        std::filesystem::current_path(repository);
    }

    // One frame as the game's main loop draws it; the picture is read back
    // before the frame ends (the driver's own screenshot is black here).
    Screenshot frame()
    {
        Screenshot shot;
        // run() handles window events, including those posted since the last frame, before the
        // game updates and draws.
        dev->run();
        updateFrame();
        videoDriver->beginScene(true, true, video::SColor(0xFFFFFFFF));
        drawFrame();
        shot.rgb = readBackBuffer(static_cast<int>(W), static_cast<int>(H));
        videoDriver->endScene();
        return shot;
    }

    // Frames until the panel fade is over, then one more to look at.
    Screenshot settle()
    {
        // A wall-clock limit: a fade that never ends stops the loop after 10 s and fails the check
        // below instead of hanging the test.
        auto start = std::chrono::steady_clock::now();
        // One frame is always drawn, even when no fade is running.
        frame();
        while (guiManager->fading() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
            frame();
        EXPECT_FALSE(guiManager->fading()) << "the fade never ended";
        return frame();
    }

    // Moves the real pointer too, so the game's cursor is drawn there.
    void hover(core::position2di at)
    {
        // setPosition moves the system pointer, while the posted event is what the GUI receives.
        dev->getCursorControl()->setPosition(at);
        postMouse(dev, EMIE_MOUSE_MOVED, at.X, at.Y);
    }

    void click(core::position2di at)
    {
        hover(at);
        // A press and a release at one point make a click. The hover comes first so the element
        // under it sees the mouse arrive.
        postMouse(dev, EMIE_LMOUSE_PRESSED_DOWN, at.X, at.Y);
        postMouse(dev, EMIE_LMOUSE_LEFT_UP, at.X, at.Y);
    }

    void clickElement(s32 id)
    {
        // Searched through the whole tree, including panels and their children.
        gui::IGUIElement* element = guiEnvironment->getRootGUIElement()->getElementFromId(id, true);
        ASSERT_NE(nullptr, element) << "no GUI element " << id;
        click(element->getAbsolutePosition().getCenter());
    }

    // Returns 0 when no panel is active.
    s32 activeId() const { return guiManager->activePanel ? guiManager->activePanel->id : 0; }

    // Saves the screen and holds it against the one before.
    void keep(const Screenshot& shot, const char* name)
    {
        SCOPED_TRACE(name);
        // The screenshot is copied into an image pixel by pixel. Row y starts at byte y * W * 3,
        // so pixel (1, 2) is at (2 * 800 + 1) * 3 = 4803.
        video::IImage* image = videoDriver->createImage(video::ECF_R8G8B8, core::dimension2du(W, H));
        for (u32 y = 0; y < H; ++y)
            for (u32 x = 0; x < W; ++x) {
                const u8* p = &shot.rgb[(y * W + x) * 3];
                image->setPixel(x, y, video::SColor(255, p[0], p[1], p[2]));
            }
        // Saved into the repository's tests/screenshots, not into the temporary working folder.
        std::string path = (repository / "tests/screenshots" / name).string();
        EXPECT_TRUE(videoDriver->writeImageToFile(image, path.c_str()));
        image->drop();

        // A screen counts as blank when almost all of it matches its top left pixel. More than 0.5
        // % of it, that is 2400 of the 480000 pixels, must differ from that pixel.
        EXPECT_GT(shareUnlike(shot, shot.rgb[0], shot.rgb[1], shot.rgb[2]), 0.005) << "a blank screen";
        if (!previous.rgb.empty()) {
            // The same 0.5 % bar is applied against the last kept screenshot. previous starts
            // empty in each test, so the first kept screen meets only the blank test.
            EXPECT_GT(differingShare(previous, shot), 0.005) << "the same screen as the one before";
        }
        previous = shot;
    }

    // A pixel counts when the sum of its three channel differences exceeds 24. So (100, 100, 100)
    // against (110, 110, 110), a sum of 30, counts, while a few levels per channel do not.
    static double shareUnlike(const Screenshot& shot, int r, int g, int b)
    {
        size_t unlike = 0;
        for (size_t i = 0; i < shot.rgb.size(); i += 3)
            if (std::abs(shot.rgb[i] - r) + std::abs(shot.rgb[i + 1] - g) + std::abs(shot.rgb[i + 2] - b) > 24)
                ++unlike;
        return static_cast<double>(unlike) / (W * H);
    }

    // Both shots are taken to have W * H pixels, and the count runs over a's size.
    static double differingShare(const Screenshot& a, const Screenshot& b)
    {
        size_t differing = 0;
        for (size_t i = 0; i < a.rgb.size(); i += 3)
            if (std::abs(a.rgb[i] - b.rgb[i]) + std::abs(a.rgb[i + 1] - b.rgb[i + 1]) +
                    std::abs(a.rgb[i + 2] - b.rgb[i + 2]) > 24)
                ++differing;
        return static_cast<double>(differing) / (W * H);
    }

    TempFolder work;
    std::filesystem::path repository;
    IrrlichtDevice* dev = nullptr;
    Screenshot previous;
};

TEST_F(GuiDisplayTest, APlayerWalksFromTheLogoThroughTheMenusToThePauseMenu)
{
    // Twelve levels, three done: full, open and locked chests side by side.
    std::string catalogue = "<levels>";
    // Twelve titles for ids 0 to 11, all pointing at the one level file below.
    const char* titles[] = {"First steps", "Two funnels", "The long way", "Switchback", "Clockwork", "Red and blue",
                            "Mill race",   "Trapdoors",   "Teleporter",   "Paint shop", "Magnets",   "Grand machine"};
    // A level of one collector, the least the game plays: the walk goes on
    // into the game panel.
    const std::string oneCollector = "<level><toys><collector x=\"0\" y=\"-10\" z=\"0\" slot1=\"red\" "
                                     "slot2=\"unknown\" slot3=\"unknown\" slot4=\"unknown\" slot5=\"unknown\"/>"
                                     "</toys></level>";
    // Written into the temporary working folder, and every catalogue entry names this one file.
    writeTextFile(work.file("walkthrough.xml"), oneCollector);
    for (int id = 0; id < 12; ++id)
        catalogue += "<level id=\"" + std::to_string(id) + "\" filename=\"walkthrough.xml\" title=\"" +
                     titles[id] + "\"/>";
    ASSERT_TRUE(userProgress->readCatalogueText(catalogue + "</levels>"));
    // 125 points, with levels 0, 1 and 3 completed.
    ASSERT_TRUE(userProgress->readSavegameText("<user points=\"125\"><level id=\"0\"/><level id=\"1\"/>"
                                               "<level id=\"3\"/></user>"));
    TempFolder userLevels;
    for (const char* name : {"my-first.xml", "loop-the-loop.xml"})
        writeTextFile(userLevels.path + "/" + name, oneCollector);
    // Both user levels are the same one-collector level.
    userProgress->userLevelFolder = userLevels.path;

    // init() leaves the logo panel up.
    ASSERT_EQ(PanelLogoId, activeId());
    keep(settle(), "gui_1_logo.png");

    // A click on the centre leaves the logo.
    click(core::position2di(400, 300));
    keep(settle(), "gui_2_main_menu.png");
    ASSERT_EQ(PanelMainMenuId, activeId());

    // Exit opens the quit question over the main menu, and answering no keeps the game running.
    clickElement(MenuExitId);
    keep(settle(), "gui_3_main_menu_quit.png");
    ASSERT_TRUE(guiManager->panelMenuMain->quitWindow.isOpen());
    clickElement(MenuQuitNoId);
    settle();

    clickElement(MenuStartId);
    settle();
    ASSERT_EQ(PanelLevelChoiceId, activeId());
    // The hint names the chest under the mouse.
    gui::IGUIElement* chest = guiEnvironment->getRootGUIElement()->getElementFromId(5002, true);
    ASSERT_NE(nullptr, chest);
    hover(chest->getAbsolutePosition().getCenter());
    keep(settle(), "gui_4_level_choice.png");

    // A locked chest explains itself.
    clickElement(5011);
    keep(settle(), "gui_4b_level_locked.png");
    gui::IGUIElement* ok = nullptr;
    // The OK button is found by its text among the children of message boxes two levels below the
    // root.
    for (gui::IGUIElement* modal : guiEnvironment->getRootGUIElement()->getChildren())
        for (gui::IGUIElement* box : modal->getChildren())
            if (box->getType() == gui::EGUIET_MESSAGE_BOX)
                for (gui::IGUIElement* child : box->getChildren())
                    if (child->getType() == gui::EGUIET_BUTTON && std::wstring(child->getText()) == L"OK")
                        ok = child;
    ASSERT_NE(nullptr, ok) << "the locked level's message has an OK button";
    click(ok->getAbsolutePosition().getCenter());
    settle();

    // More opens the user levels panel, as the assert below checks.
    clickElement(LevelMoreId);
    keep(settle(), "gui_5_user_levels.png");
    ASSERT_EQ(PanelUserLevelsId, activeId());
    clickElement(1203);
    settle();

    // Clicking this chest enters the game panel with the one-collector level.
    clickElement(5002);
    keep(settle(), "gui_6_game.png");
    ASSERT_EQ(PanelGameId, activeId());

    // The menu icon opens the pause menu. Its exit asks the quit question, which is answered no,
    // and resume then closes the menu.
    clickElement(GameMenuIconId);
    keep(settle(), "gui_7_pause_menu.png");
    ASSERT_TRUE(guiManager->panelGame->pauseMenuShown);

    clickElement(GameExitId);
    keep(settle(), "gui_8_pause_quit.png");
    ASSERT_TRUE(guiManager->panelGame->quitWindow.isOpen());
    clickElement(GameQuitNoId);
    clickElement(GameResumeId);
    settle();

    // The three result panels are set directly rather than reached by play.
    guiManager->setPanel(PanelLevelCompleteId);
    keep(settle(), "gui_9_level_complete.png");
    guiManager->setPanel(PanelLevelFailedId);
    keep(settle(), "gui_10_level_failed.png");
    guiManager->setPanel(PanelGameCompleteId);
    keep(settle(), "gui_11_game_complete.png");

    // The window is still open, since nothing in the walk asked the device to close.
    EXPECT_TRUE(dev->run());
}

TEST_F(GuiDisplayTest, TheHelpScreenPlaysADemonstrationWithItsBalloonBehindTheMenu)
{
    // Goes straight to the main menu, past the logo.
    guiManager->setPanel(PanelMainMenuId);
    keep(settle(), "help_0_main_menu.png");
    clickElement(MenuHelpId);
    keep(settle(), "help_1_list.png");
    ASSERT_EQ(PanelHelpId, activeId());

    gui::IGUIListBox* list = guiManager->panelHelp->toyList;
    const core::recti area = list->getAbsolutePosition();
    // The test takes one list row to be the skin font's height plus 4. A 14 px font, for example,
    // gives 18 px rows, so the click lands 9 px into the first row and 30 px from its left.
    const s32 itemHeight = static_cast<s32>(guiEnvironment->getSkin()->getFont()->getDimension(L"A").Height) + 4;
    click(core::position2di(area.UpperLeftCorner.X + 30, area.UpperLeftCorner.Y + itemHeight / 2));
    // 30 frames let the demonstration start and its first balloon come up.
    for (int i = 0; i < 30; ++i)
        frame();
    ASSERT_EQ(LevelPlaying, levelManager->state);
    ASSERT_FALSE(balloonManager->balloons.empty()) << demonstrationFile(HelpToys[0]) << " explains its toy";
    EXPECT_TRUE(balloonManager->balloons[0]->shown);
    hover(core::position2di(W - 60, H - 20));
    keep(frame(), "help_2_demonstration.png");

    // Escape leaves the help screen for the main menu and clears the demonstration's balloons, as
    // the checks below show.
    postKey(dev, KEY_ESCAPE);
    settle();
    EXPECT_EQ(PanelMainMenuId, activeId());
    EXPECT_TRUE(balloonManager->balloons.empty());
}

// The first catalogue levels teach the game through tutorial balloons: each
// one, at its time, lies whole on the screen of the home view.
TEST_F(GuiDisplayTest, TheFirstLevelsShowTheirTutorialBalloonsInTheHomeView)
{
    // Counts the tutorial balloons checked over the first four levels, and at least one is
    // required.
    int shown = 0;
    for (s32 level = 0; level < 4; ++level) {
        userProgress->currentLevel = level;
        userProgress->mode = 0;
        // Setting the game panel starts the chosen level, whose balloons are read right after.
        guiManager->setPanel(PanelGameId);
        settle();
        ASSERT_EQ(PanelGameId, activeId());
        hover(core::position2di(W - 40, H - 40));
        std::vector<std::pair<u32, s32>> tutorials;  // start, id
        for (const HintBalloon* b : balloonManager->balloons)
            if (b->kind == BalloonKindTutorial)
                tutorials.push_back({b->start, b->id});
        // Sorted by start and then by id, so the screenshots follow the order the balloons come
        // on.
        std::sort(tutorials.begin(), tutorials.end());
        int n = 0;
        for (const auto& [start, id] : tutorials) {
            // The balloon before ends on the first frame, this one comes on the next.
            timer->setTime(start + 20);
            frame();
            frame();
            // Looked up again by id after the frames, because balloons that ended have left the
            // list.
            const HintBalloon* b = nullptr;
            for (const HintBalloon* candidate : balloonManager->balloons)
                if (candidate->id == id)
                    b = candidate;
            const std::string name = "teach_" + std::to_string(level + 1) + "_" + std::to_string(++n) + ".png";
            SCOPED_TRACE(name);
            ASSERT_NE(nullptr, b);
            ASSERT_TRUE(b->shown);
            const core::recti picture = b->imageElement->getAbsolutePosition();
            // The whole picture must lie within 0 to W across and 0 to H down.
            EXPECT_TRUE(picture.UpperLeftCorner.X >= 0 && picture.UpperLeftCorner.Y >= 0 &&
                        picture.LowerRightCorner.X <= static_cast<s32>(W) &&
                        picture.LowerRightCorner.Y <= static_cast<s32>(H))
                << "the balloon runs off the screen";
            keep(frame(), name.c_str());
            ++shown;
        }
        // Back to the level choice, with the level destroyed if one is loaded, so the next pass
        // starts a new level.
        guiManager->setPanel(PanelLevelChoiceId);
        if (levelManager)
            levelManager->destroyLevel();
        settle();
    }
    EXPECT_GT(shown, 0) << "no tutorial balloon in the first levels";
}

}  // namespace
