// The real game in a real window, played like a person plays it: the logo,
// the main menu and its quit question, the level choice, the first level
// with its pause menu and quit question, the level's solution played with
// the mouse (press on the offered ball, drag, let go over the funnel), the
// result panel and back to the level choice. Before the play, Space and
// Enter are pressed after a click on the buy icon: they must not buy
// again. Every screen is kept in tests/screenshots/ for review; each must
// show something and differ from the screen before.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "common/GameProcess.h"
#include "platform/FileList.h"
#include "RunnerScript.h"
#include "LevelView.h"
#include "common/ScreenGrab.h"
#include "app/LogSink.h"
#include "level/UserProgress.h"

namespace fs = std::filesystem;

namespace {

const std::string Caption = "Tolvarium";
const std::string ScreenshotFolder = "tests/screenshots/";
const int ScreenWidth = 1024, ScreenHeight = 768;  // the shipped configuration's window
const int WaitSeconds = 20;
// A screen counts as changed when this share of it differs, a little less
// than the smallest change looked for (the pause menu's four buttons).
const double NewScreenShare = 0.01;
// A kept screen must show this much beside its corner colour (a level
// without a background picture is mostly white), and differ
// from the one before by this much.
const double NotBlankShare = 0.01;
const double DifferentShare = 0.005;
// Results take no input for their first three seconds.
const int ResultInputDelayMs = 3000;
// How long the game may take for the rest of a level after the script.
const int LongestSettleMs = 60000;

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// A point of the 800 x 600 layout the menus are centred on.
ScreenPoint layout(int x, int y) { return ScreenPoint{(ScreenWidth - 800) / 2 + x, (ScreenHeight - 600) / 2 + y}; }

// Button centres, from the panels' layout.
const ScreenPoint LogoAnywhere = layout(400, 300);
// Clear of the chests and buttons of the level choice that follows.
const ScreenPoint ResultAnywhere = layout(400, 470);
const ScreenPoint MainStart = layout(100 + 75, 290 + 21);
const ScreenPoint MainExit = layout(100 + 75, 410 + 21);
const ScreenPoint QuitNo = {(ScreenWidth - 438) / 2 + 295, (ScreenHeight - 203) / 2 + 161};
const ScreenPoint FirstChest = layout(32, 250 + 32);
const ScreenPoint MenuIcon = {26, 26};
const ScreenPoint BuyIcon = {116, 26};
const ScreenPoint PauseResume = layout(325 + 75, 200 + 21);
const ScreenPoint PauseExit = layout(325 + 75, 380 + 21);
const Box FirstChestBox = {FirstChest.x - 32, FirstChest.y - 32, 64, 64};
const Box ResultPictureBox = {(ScreenWidth - 512) / 2, (ScreenHeight - 512) / 2, 512, 512};
// The player's points before the buy icon is clicked, and what a refill costs.
const int StartPoints = 1000, RefillCost = 100;

// The level the test plays: the first catalogue level with its solution,
// or, while the catalogue has none, the level runner's own fixture.
struct PlayedLevel {
    int id = 0;
    std::string levelFile;   // as seen from the repository
    std::string solution;
    bool lastOfCatalogue = false;
};

PlayedLevel chooseLevel(const GameFolder& folder)
{
    PlayedLevel played;
    UserProgress catalogue(tolvar::quietLog());
    if (catalogue.loadCatalogue("Data/Levels/Levels.xml") && !catalogue.levels.empty()) {
        const LevelEntry& first = catalogue.levels.front();
        const std::string solution = tolvar::removeExtension(first.filename) + ".solution";
        if (access(solution.c_str(), R_OK) == 0) {
            played.id = first.id;
            played.levelFile = first.filename;
            played.solution = solution;
            played.lastOfCatalogue = catalogue.levels.size() == 1;
            return played;
        }
    }
    // The fixture's level twice, so that winning the first one is not yet
    // the end of the game.
    const fs::path levels = fs::path(folder.folder.path) / "Data" / "Levels";
    fs::remove_all(levels);
    fs::create_directory(levels);
    fs::copy_file("tests/runner/fixtures/two_colours.xml", levels / "two_colours.xml");
    writeTextFile((levels / "Levels.xml").string(),
                  "<?xml version=\"1.0\" ?>\n<levels>\n"
                  "    <level id=\"1\" filename=\"Data/Levels/two_colours.xml\" title=\"Two colours\" />\n"
                  "    <level id=\"2\" filename=\"Data/Levels/two_colours.xml\" title=\"Two colours again\" />\n"
                  "</levels>\n");
    played.id = 1;
    played.levelFile = "tests/runner/fixtures/two_colours.xml";
    played.solution = "tests/runner/fixtures/two_colours.solution";
    return played;
}

class PlayThroughTest : public ::testing::Test {
protected:
    void moveTo(ScreenPoint p)
    {
        xdotool("mousemove --window " + std::to_string(window) + " " + std::to_string(p.x) + " " +
                std::to_string(p.y));
    }

    // Waits for the screen to become another than `from`, then for its fade
    // to end; empty when it does not change within the time.
    Picture waitForChange(const Picture& from, int seconds)
    {
        auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(seconds)) {
            Picture now = grabWindow(window);
            if (differingShare(from, now) > NewScreenShare) {
                sleepMs(1200);
                return grabWindow(window);
            }
            sleepMs(100);
        }
        return Picture();
    }

    // Clicks until the screen changes: a click can be lost while a frame is
    // slow or a fade still runs.
    Picture clickForNewScreen(ScreenPoint p, const char* what)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            focusWindow(window);
            Picture before = grabWindow(window);
            moveTo(p);
            sleepMs(150);
            xdotool("click 1");
            Picture after = waitForChange(before, 6);
            if (!after.empty())
                return after;
        }
        ADD_FAILURE() << "clicking " << what << " at " << p.x << ", " << p.y << " changed nothing";
        return grabWindow(window);
    }

    // Saves the screen and holds it against the one before.
    void keep(const Picture& shot, const std::string& name)
    {
        SCOPED_TRACE(name);
        ASSERT_FALSE(shot.empty()) << "the window could not be read";
        EXPECT_TRUE(savePicture(shot, ScreenshotFolder + name));
        EXPECT_GT(shareUnlikeCorner(shot), NotBlankShare) << "a blank screen";
        if (!previous.empty()) {
            EXPECT_GT(differingShare(previous, shot), DifferentShare) << "the same screen as the one before";
        }
        previous = shot;
    }

    // Presses on the offered ball, drags it over the funnel and lets go.
    // The ball must follow the cursor while the button is held; when it
    // does not (the press missed it), the press is tried a little higher
    // and lower, where a ball still rolling into its cradle may lie.
    bool dropBall(const runner::Action& action)
    {
        ScreenPoint ball, over;
        if (!view.offeredBall(action.colour, ball) || !view.funnelDrop(action.funnel, over)) {
            ADD_FAILURE() << "the level has no ball of colour " << action.colour << " or no funnel "
                          << action.funnel;
            return false;
        }
        const Box cradle = {ball.x - 8, ball.y - 8, 16, 16};
        for (int offset : {0, -4, 4, -8, 8}) {
            focusWindow(window);
            moveTo(over);  // the cursor away from the ball, for the picture before
            sleepMs(200);
            Picture before = grabWindow(window);
            moveTo(ScreenPoint{ball.x, ball.y + offset});
            sleepMs(200);
            xdotool("mousedown 1");
            sleepMs(200);
            moveTo(ScreenPoint{(ball.x + over.x) / 2, (ball.y + over.y) / 2});
            sleepMs(100);
            moveTo(over);
            sleepMs(300);
            Picture held = grabWindow(window);
            xdotool("mouseup 1");
            sleepMs(300);
            if (differingShare(before, held, cradle) > 0.25)
                return true;
        }
        ADD_FAILURE() << "the offered ball at " << ball.x << ", " << ball.y << " could not be picked up";
        return false;
    }

    // The points in the savegame, or -1 while it has none.
    int savedPoints() const
    {
        const std::string text = readTextFile(folder.file("Data/savegame.xml"));
        const std::string key = "points=\"";
        const size_t at = text.find(key);
        return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + key.size());
    }

    // Waits until the savegame holds these points; false when it does not within the time.
    bool waitForSavedPoints(int points, int seconds) const
    {
        for (int waited = 0; waited < seconds * 10 && savedPoints() != points; ++waited)
            sleepMs(100);
        return savedPoints() == points;
    }

    // Three presses each of Space and Enter, as a player sends the camera home.
    static void pressSpaceAndEnter()
    {
        for (const char* key : {"space", "space", "space", "Return", "Return", "Return"}) {
            pressKey(key);
            sleepMs(150);
        }
    }

    bool levelCompleted(int id) const
    {
        return readTextFile(folder.file("Data/savegame.xml")).find("<level id=\"" + std::to_string(id) + "\"") !=
               std::string::npos;
    }

    GameFolder folder;
    GameProcess game;
    unsigned long window = 0;
    LevelView view{ScreenWidth, ScreenHeight};
    Picture previous;
};

TEST_F(PlayThroughTest, APlayerGoesFromTheLogoThroughTheFirstLevelBackToTheLevelChoice)
{
    const PlayedLevel played = chooseLevel(folder);
    ASSERT_TRUE(view.load(played.levelFile)) << played.levelFile;
    runner::Script script;
    std::string error;
    ASSERT_TRUE(runner::readScriptFile(played.solution, script, error)) << error;

    writeTextFile(folder.file("Data/savegame.xml"),
                  "<?xml version=\"1.0\" ?>\n<user points=\"" + std::to_string(StartPoints) + "\" />\n");
    ASSERT_TRUE(game.start(folder, {}));
    window = waitForWindow({Caption}, WaitSeconds);
    ASSERT_NE(0ul, window) << "no game window appeared\n" << game.errorOutput();
    WindowGeometry g = windowGeometry(window);
    ASSERT_EQ(ScreenWidth, g.width);
    ASSERT_EQ(ScreenHeight, g.height);
    // The game draws only while its window has the focus.
    focusWindow(window);
    Picture logo;
    for (int waited = 0; waited < WaitSeconds * 10 && shareUnlikeCorner(logo) <= NotBlankShare; ++waited) {
        sleepMs(100);
        logo = grabWindow(window);
    }
    keep(logo, "e2e_1_logo.png");

    keep(clickForNewScreen(LogoAnywhere, "the logo"), "e2e_2_main_menu.png");
    keep(clickForNewScreen(MainExit, "Exit"), "e2e_3_main_menu_quit.png");
    clickForNewScreen(QuitNo, "No");
    keep(clickForNewScreen(MainStart, "Start game"), "e2e_4_level_choice.png");
    const Picture levelChoice = previous;

    keep(clickForNewScreen(FirstChest, "the first chest"), "e2e_5_level.png");
    // The camera glides out to its home view and the offered balls settle
    // into their cradles.
    sleepMs(3000);
    keep(grabWindow(window), "e2e_6_level_ready.png");

    // One refill bought with the mouse; the keys after it buy nothing.
    for (int attempt = 0; attempt < 3 && savedPoints() == StartPoints; ++attempt) {
        focusWindow(window);
        clickAt(window, BuyIcon.x, BuyIcon.y);
        waitForSavedPoints(StartPoints - RefillCost, 3);
    }
    ASSERT_EQ(StartPoints - RefillCost, savedPoints()) << "the buy icon bought no refill";
    pressSpaceAndEnter();
    // Points are saved a frame after they change.
    sleepMs(1500);
    EXPECT_EQ(StartPoints - RefillCost, savedPoints()) << "Space or Enter pressed the buy icon again";

    // The refilled distributors offer their balls again.
    sleepMs(1500);

    keep(clickForNewScreen(MenuIcon, "the menu icon"), "e2e_7_pause_menu.png");
    keep(clickForNewScreen(PauseExit, "Exit in the pause menu"), "e2e_8_pause_quit.png");
    clickForNewScreen(QuitNo, "No");
    clickForNewScreen(PauseResume, "Resume");
    sleepMs(1000);

    for (const runner::Action& action : script.actions) {
        if (action.kind == runner::Action::Wait) {
            sleepMs(action.ms);
        } else if (action.kind == runner::Action::Click) {
            ADD_FAILURE() << "this test plays drops and waits only; the level runner plays clicks";
            break;
        } else if (!dropBall(action)) {
            break;
        }
    }
    keep(grabWindow(window), "e2e_9_level_played.png");

    const Picture playedPicture = previous;
    auto start = std::chrono::steady_clock::now();
    const auto settle = std::chrono::milliseconds(std::min(script.settleMs, LongestSettleMs));
    while (!levelCompleted(played.id) && std::chrono::steady_clock::now() - start < settle)
        sleepMs(200);
    ASSERT_TRUE(levelCompleted(played.id)) << "the level was not won; the savegame holds:\n"
                                           << readTextFile(folder.file("Data/savegame.xml"));
    // The result comes up through a fade; it covers the middle of the screen.
    sleepMs(2500);
    const auto resultShown = std::chrono::steady_clock::now();
    Picture result = grabWindow(window);
    EXPECT_GT(differingShare(playedPicture, result, ResultPictureBox), 0.2) << "no result panel came up";
    keep(result, played.lastOfCatalogue ? "e2e_10_game_complete.png" : "e2e_10_level_complete.png");

    std::this_thread::sleep_until(resultShown + std::chrono::milliseconds(ResultInputDelayMs + 500));
    keep(clickForNewScreen(ResultAnywhere, "the result"), "e2e_11_level_choice_after.png");
    // The first chest now shows the level as done.
    EXPECT_GT(differingShare(levelChoice, previous, FirstChestBox), 0.1) << "the first chest looks as before";

    requestWindowClose(window);
    EXPECT_EQ(0, game.waitForExit(WaitSeconds)) << game.errorOutput();
    const std::string log = readTextFile(folder.file("Tolvarium.log"));
    EXPECT_NE(std::string::npos, log.find("Start level")) << log;
}

}  // namespace
