// The game program itself, started in a temporary working folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <chrono>
#include <memory>
#include <thread>
#include "common/GameProcess.h"
#include "common/ScreenGrab.h"
#include "level/UserProgress.h"

namespace {

// Window captions that the waits look for: the game window and the options dialog.
const std::string GameCaption = "Tolvarium";
const std::string DialogCaption = "Tolvarium Options";
// Upper bound in seconds for every wait on a window, a picture or a process exit.
const int WaitSeconds = 20;
// Screenshots are written under this path, relative to the working directory of the test run.
const std::string ScreenshotFolder = "tests/screenshots/";

// Points inside the options window's controls, in window pixels.
const int FullscreenBox[] = {30, 30};
const int SoundSlider[] = {230, 255};
const int LanguageList[] = {80, 155};
// Click target used by the "Cancel button" case of the cancelling test.
const int CancelButton[] = {315, 60};

// access with F_OK asks only whether the entry exists, so a folder or a named pipe at the path
// counts too.
bool fileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// The game draws only after it has the focus, so wait for the picture.
bool waitForPicture(unsigned long window, const std::string& path, bool (*ready)(const std::string&))
{
    // Polls every 100 ms for up to WaitSeconds. A failed grab, or a picture that ready rejects, is
    // simply retried, and the file at path holds the last grab tried.
    auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(WaitSeconds)) {
        if (screenshot(window, path) && ready(path))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// The logo over the menu sky: far more than one colour.
bool drawnLogo(const std::string& path) { return colourCount(path) > 8; }
// Same rule as drawnLogo: more than eight distinct colours counts as a drawn dialog.
bool drawnDialog(const std::string& path) { return colourCount(path) > 8; }

// A message box's text stands in its upper half, above the OK button; the
// picture is kept for review.
bool showsText(unsigned long box, const std::string& path)
{
    auto start = std::chrono::steady_clock::now();
    Picture shot;
    bool text = false;
    while (!text && std::chrono::steady_clock::now() - start < std::chrono::seconds(WaitSeconds)) {
        // Each round grabs into memory rather than through screenshot, so only the final grab is
        // written out.
        shot = grabWindow(box);
        Picture top = shot;
        // Halving the height and cutting the RGB buffer to width x height x 3 bytes keeps only the
        // first rows; for example, a 300 x 120 box keeps 60 rows, which is 54000 bytes.
        top.height = shot.height / 2;
        top.rgb.resize(static_cast<size_t>(top.width) * top.height * 3);
        // Text counts as present once shareUnlikeCorner reports more than 0.005 for the upper
        // half; an empty grab never counts.
        text = !top.empty() && shareUnlikeCorner(top) > 0.005;
        if (!text)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The picture is saved whether or not text was found, so a failing run leaves it behind;
    // nothing is written if no grab ever succeeded.
    if (!shot.empty())
        savePicture(shot, path);
    return text;
}

std::vector<std::string> lines(const std::string& text)
{
    // Splits on '\n' only. For example, "a\n\nb\n" gives "a", "", "b": the trailing newline adds
    // no empty entry, and an empty text gives no lines at all.
    std::vector<std::string> result;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        result.push_back(text.substr(start, end - start));
    if (start < text.size())
        result.push_back(text.substr(start));
    return result;
}

// Google Test builds a fresh fixture for each test, so every test gets its own GameFolder and an
// unstarted GameProcess; tests that loop reuse both across passes.
class ProgramTest : public ::testing::Test {
protected:
    GameFolder folder;
    GameProcess game;

    unsigned long startAndFind(const std::vector<std::string>& args, const std::string& caption)
    {
        // This uses EXPECT rather than ASSERT, so a failed start still goes on to the window wait;
        // callers ASSERT on the returned handle, which is 0 when no window appeared.
        EXPECT_TRUE(game.start(folder, args));
        unsigned long window = waitForWindow({caption}, WaitSeconds);
        EXPECT_NE(0ul, window) << "no window \"" << caption << "\" appeared";
        // The window is focused because the game draws only after it has the focus, and the
        // picture waits depend on that.
        if (window)
            focusWindow(window);
        return window;
    }

    // Waits until the dialog is drawn, so input reaches real controls.
    unsigned long startDialog(const std::vector<std::string>& args, const std::string& shot)
    {
        unsigned long dialog = startAndFind(args, DialogCaption);
        // A dialog that stays blank is reported, but its handle is still returned so the caller's
        // own checks run.
        if (dialog) {
            EXPECT_TRUE(waitForPicture(dialog, shot, drawnDialog)) << "the options dialog stays blank: " << shot;
        }
        return dialog;
    }

    void closeGameWindow(unsigned long window)
    {
        // The window is asked to close rather than the process being killed. A clean close must
        // end with code 0, and the standard error is printed if it does not.
        requestWindowClose(window);
        EXPECT_EQ(0, game.waitForExit(WaitSeconds)) << game.errorOutput();
    }
};

TEST_F(ProgramTest, StartsOnTheLogoLogsAndQuitsWhenItsWindowIsClosed)
{
    // This stale line lets the first-line check below prove that the log is started anew rather
    // than appended to.
    writeTextFile(folder.file("Tolvarium.log"), "a line from the last run\n");
    unsigned long window = startAndFind({}, GameCaption);
    ASSERT_NE(0ul, window);
    WindowGeometry g = windowGeometry(window);
    // Started without arguments, the window must come up at 1024 x 768.
    EXPECT_EQ(1024, g.width);
    EXPECT_EQ(768, g.height);
    EXPECT_TRUE(waitForPicture(window, ScreenshotFolder + "game-start.png", drawnLogo))
        << "the game window does not show its logo";
    closeGameWindow(window);

    // The log is read only after the process has exited, so it holds the whole run.
    std::vector<std::string> log = lines(readTextFile(folder.file("Tolvarium.log")));
    ASSERT_FALSE(log.empty()) << "no log file";
    EXPECT_EQ("Init state manager", log[0]) << "the log must start anew, after the engine's start-up texts";
    // The engine's own texts arrive as log events too, one line each.
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "Quit message received.")) << log.size() << " lines";
    // back() relies on the ASSERT above: a non-empty list from lines() means the text itself is
    // non-empty.
    EXPECT_EQ('\n', readTextFile(folder.file("Tolvarium.log")).back());
}

// The box asks for a reinstall, which keeps the settings file; the standard
// error and the log say which file it is, what is wrong with it and how to
// start afresh.
TEST_F(ProgramTest, AConfigurationThatCannotBeReadEndsWithCodeOneAndSaysWhy)
{
    struct Case {
        const char* name;
        const char* contents;  // null: no file
        const char* reason;
        const char* hint;
    };
    // The missing case unlinks the file and its hint only says how to start the game; the other
    // two cases write a broken document and a well-formed one without a <configuration> root, and
    // their hint starts with "Remove it".
    const Case cases[] = {
        {"missing", nullptr, "it is missing", "Start the game with scripts/play.sh"},
        {"not well-formed", "<configuration><graphics driver=\"opengl\"></configuration>", "not well-formed XML",
         "Remove it and start the game with scripts/play.sh"},
        {"without a configuration element", "<settings/>", "no <configuration> element",
         "Remove it and start the game with scripts/play.sh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is rewritten on each pass, so the exact log comparison below cannot pick up text
        // left by an earlier pass.
        writeTextFile(folder.file("Tolvarium.log"), "a line from the last run\n");
        if (c.contents)
            writeTextFile(folder.configPath(), c.contents);
        else
            unlink(folder.configPath().c_str());
        // -setup is passed, yet the run must end by itself with code 1 within WaitSeconds, with no
        // dialog ever answered.
        ASSERT_TRUE(game.start(folder, {"-setup"}));
        EXPECT_EQ(1, game.waitForExit(WaitSeconds));
        const std::string errors = game.errorOutput();
        EXPECT_NE(std::string::npos, errors.find("Tolvar Error: Configuration error occurred. Please reinstall the game"))
            << errors;
        std::string explained;
        // rfind at position 0 is a starts-with test; if several lines match, the last one is kept.
        for (const std::string& line : lines(errors))
            if (line.rfind("Data/config.xml cannot be read: ", 0) == 0)
                explained = line;
        ASSERT_FALSE(explained.empty()) << "no line names the file:\n" << errors;
        EXPECT_NE(std::string::npos, explained.find(c.reason)) << explained;
        EXPECT_NE(std::string::npos, explained.find(c.hint)) << explained;
        // The exact log comparison that follows allows only this line and the error with its "not
        // shown" note, so the stale line written above must be gone.
        EXPECT_NE(std::string::npos, explained.find("default settings")) << explained;
        // The box stayed off the screen, so the log keeps its text too.
        EXPECT_EQ(explained +
                      "\nTolvar Error: Configuration error occurred. Please reinstall the game"
                      " (message box not shown: TOLVAR_NO_MESSAGE_BOX is set)\n",
                  readTextFile(folder.file("Tolvarium.log")));
    }
}

// As a player gets them: each start-up box is a window of its own with its
// caption and text, waits for OK, and the program then ends with its code.
// The devices fail as on a machine whose X server has no OpenGL.
TEST_F(ProgramTest, EachStartUpBoxIsAWindowThatWaitsForOk)
{
    // Configuration errors end with code 1 and device failures with code 0; the editor's box is
    // the only one captioned plain "Error".
    const struct {
        const char* name;
        const char* shot;
        const char* program;
        const char* config;  // null: the shipped default
        bool withoutGl;
        const char* caption;
        int code;
    } cases[] = {
        {"the game's configuration error", "box-game-config.png", TOLVAR_GAME_BINARY,
         "<configuration><graphics driver=\"opengl\">", false, "Tolvar Error", 1},
        {"the game's device failure", "box-game-device.png", TOLVAR_GAME_BINARY, nullptr, true, "Tolvar Error", 0},
        {"the editor's device failure", "box-editor-device.png", TOLVAR_EDITOR_BINARY, nullptr, true, "Error", 0},
    };
    // The shipped file is read once, before any pass overwrites it, so the device cases can write
    // it back.
    const std::string shipped = readTextFile(folder.configPath());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeTextFile(folder.configPath(), c.config ? c.config : shipped);
        // Declared inside the loop, so the display without GLX lives only for its own pass.
        std::unique_ptr<DisplayWithoutGl> display;
        if (c.withoutGl) {
            display.reset(new DisplayWithoutGl());
            ASSERT_TRUE(display->ready()) << "no X server without GLX";
        }
        // A process object of its own, built from the case's binary, with message boxes shown as
        // real windows; the pass's last check then requires that no "not shown" note appears.
        GameProcess program(c.program);
        program.messageBoxWindows = true;
        ASSERT_TRUE(program.start(folder, {}));
        unsigned long box = waitForWindow({c.caption}, WaitSeconds);
        ASSERT_NE(0ul, box) << "no box \"" << c.caption << "\" appeared:\n" << program.errorOutput();
        const std::string shot = ScreenshotFolder + c.shot;
        EXPECT_TRUE(showsText(box, shot)) << "the box shows no text: " << shot;
        // Half a second after the text showed, the box must still exist; a box that closed by
        // itself fails here.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_TRUE(windowExists(box)) << "the box did not wait for OK";
        focusWindow(box);
        // Return answers OK in the focused box, after which the program must end with the case's
        // code.
        pressKey("Return");
        EXPECT_EQ(c.code, program.waitForExit(WaitSeconds)) << program.errorOutput();
        EXPECT_EQ(std::string::npos, program.errorOutput().find("not shown")) << program.errorOutput();
    }
}

TEST_F(ProgramTest, ADirect3DConfigurationReportsTheDeviceAndEndsWithCodeZero)
{
    std::string text = readTextFile(folder.configPath());
    // Eight characters is "opengl" with its quotes, so the first driver value is swapped for
    // "directx".
    text.replace(text.find("\"opengl\""), 8, "\"directx\"");
    writeTextFile(folder.configPath(), text);
    ASSERT_TRUE(game.start(folder, {}));
    // The failed device is reported, yet the exit code must be 0, and the check below expects no
    // log file at all.
    EXPECT_EQ(0, game.waitForExit(WaitSeconds));
    EXPECT_NE(std::string::npos, game.errorOutput().find("Tolvar Error: Failed to initialize graphic device"))
        << game.errorOutput();
    EXPECT_FALSE(fileExists(folder.file("Tolvarium.log")));
}

TEST_F(ProgramTest, OnlyExactlyDashSetupBringsTheDialog)
{
    struct Case {
        std::vector<std::string> args;
        // A reference is enough because it only ever binds to GameCaption or DialogCaption, which
        // live for the whole program.
        const std::string& firstWindow;
    };
    // Only the single argument "-setup" opens the dialog; other letter case, a trailing space, a
    // slash or an extra argument must start the game window instead.
    const Case cases[] = {
        {{"-setup"}, DialogCaption}, {{"-SETUP"}, GameCaption}, {{"-setup "}, GameCaption},
        {{"/setup"}, GameCaption},   {{"-setup", "x"}, GameCaption},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        ASSERT_TRUE(game.start(folder, c.args));
        std::string caption;
        // Waits for whichever caption appears first and reports it through caption, so a wrong
        // window fails the comparison instead of timing out.
        unsigned long window = waitForWindow({GameCaption, DialogCaption}, WaitSeconds, &caption);
        ASSERT_NE(0ul, window);
        EXPECT_EQ(c.firstWindow, caption);
        if (caption == DialogCaption) {
            focusWindow(window);
            // Escape cancels the dialog, so the run ends with code 1 before the next pass starts
            // the same game object again.
            pressKey("Escape");
            EXPECT_EQ(1, game.waitForExit(WaitSeconds));
        } else {
            closeGameWindow(window);
        }
    }
}

TEST_F(ProgramTest, CancellingTheDialogEndsWithCodeOneAndStoresNothing)
{
    struct Case {
        const char* name;
        // The captureless lambdas below convert to this plain function pointer.
        void (*cancel)(unsigned long dialog);
    };
    const Case cases[] = {
        {"Escape", [](unsigned long) { pressKey("Escape"); }},
        {"Cancel button", [](unsigned long d) { clickAt(d, CancelButton[0], CancelButton[1]); }},
        {"close box", [](unsigned long d) { requestWindowClose(d); }},
    };
    // Read once; each way of cancelling must leave the file byte for byte as it was.
    const std::string before = readTextFile(folder.configPath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unsigned long dialog = startDialog({"-setup"}, ScreenshotFolder + "options-dialog-cancel.png");
        ASSERT_NE(0ul, dialog);
        clickAt(dialog, FullscreenBox[0], FullscreenBox[1]);  // a change that must not be stored
        c.cancel(dialog);
        EXPECT_EQ(1, game.waitForExit(WaitSeconds));
        EXPECT_EQ(before, readTextFile(folder.configPath()));
        EXPECT_FALSE(fileExists(folder.file("Tolvarium.log"))) << "the game started";
    }
}

TEST_F(ProgramTest, StartGameStoresTheChoicesAndStartsWithThem)
{
    // The configuration asks for the dialog itself, for a full-screen start.
    writeTextFile(folder.configPath(),
                  "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                  "<configuration default=\"1\">\n"
                  "  <sound volume=\"100\"/>\n"
                  "  <music volume=\"35\"/>\n"
                  "  <graphics fullscreen=\"1\" advanced=\"1\" resolution=\"67109632\" driver=\"opengl\"/>\n"
                  "  <language language=\"en\"/>\n"
                  "  <extra keep=\"yes\"/>\n"
                  "</configuration>\n");
    // No -setup here: the file's default="1" attribute is what brings up the dialog.
    unsigned long dialog = startDialog({}, ScreenshotFolder + "options-dialog.png");
    ASSERT_NE(0ul, dialog);
    // Clicking the box turns full screen off, from the file's 1 to the 0 expected below.
    clickAt(dialog, FullscreenBox[0], FullscreenBox[1]);
    clickAt(dialog, SoundSlider[0], SoundSlider[1]);
    // Home moves the focused slider to its lowest value, so the stored sound volume becomes 0.
    pressKey("Home");
    // With the language list open on English, two Down steps pass Français and reach Deutsch,
    // which is stored as "de".
    clickAt(dialog, LanguageList[0], LanguageList[1]);
    pressKey("Down Down Return");  // Return in an open list picks the entry...
    pressKey("Return");            // ...and then confirms the dialog

    unsigned long window = waitForWindow({GameCaption}, WaitSeconds);
    ASSERT_NE(0ul, window) << "the game did not start after \"Start game\"";
    focusWindow(window);
    WindowGeometry g = windowGeometry(window);
    // Full screen is off, so the window's own size shows which resolution the game used.
    EXPECT_EQ(1024, g.width) << "the chosen window was not used";
    EXPECT_EQ(768, g.height);
    closeGameWindow(window);

    std::string text = readTextFile(folder.configPath());
    // Untouched values stay as they were, default drops to 0 after the dialog, and the unknown
    // <extra> element must survive the rewrite.
    for (const char* stored : {"default=\"0\"", "<sound volume=\"0\"", "<music volume=\"35\"",
                               "fullscreen=\"0\"", "resolution=\"67109632\"", "driver=\"opengl\"",
                               "language=\"de\"", "<extra keep=\"yes\""})
        EXPECT_NE(std::string::npos, text.find(stored)) << stored << " not in:\n" << text;
}

}  // namespace

TEST_F(ProgramTest, QuitSignalsEndTheGameWithCodeZeroAndKeepTheSavegame)
{
    // Each signal gets a fresh savegame and a fresh start; the logo wait ensures the game is fully
    // running before the signal arrives.
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        writeTextFile(folder.file("Data/savegame.xml"), "<user points=\"125\"><level id=\"0\"/></user>\n");
        unsigned long window = startAndFind({}, GameCaption);
        ASSERT_NE(0ul, window);
        ASSERT_TRUE(waitForPicture(window, ScreenshotFolder + "game-before-signal.png", drawnLogo));
        // Each signal must end the game as a quit: exit code 0, and a savegame that still loads
        // with its 125 points.
        ASSERT_TRUE(game.sendSignal(sig));
        EXPECT_EQ(0, game.waitForExit(WaitSeconds)) << "signal " << sig << ": " << game.errorOutput();
        UserProgress progress(tolvar::quietLog());
        EXPECT_TRUE(progress.loadSavegame(folder.file("Data/savegame.xml"))) << "signal " << sig;
        EXPECT_EQ(125, progress.points()) << "signal " << sig;
    }
}

// A named pipe or a folder where the log goes is the user's: the game opens
// its window without a log, says so, and leaves it as it was; a start-up
// error ends the game as it would with a log.
TEST_F(ProgramTest, APipeOrAFolderAsTheLogStartsTheGameWithoutALog)
{
    const std::string log = folder.file("Tolvarium.log");
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "a named pipe" : "a folder");
        // mkfifo and mkdir both fail on an existing entry, so each pass removes what it made at
        // the end.
        ASSERT_EQ(0, pipe ? ::mkfifo(log.c_str(), 0644) : ::mkdir(log.c_str(), 0755));
        // The expected notice differs only in how the entry is described.
        const std::string said =
            std::string("Tolvarium.log ") + (pipe ? "is not a regular file" : "is a folder") + ": the game runs without a log";
        unsigned long window = startAndFind({}, GameCaption);
        ASSERT_NE(0ul, window) << game.errorOutput();
        EXPECT_TRUE(waitForPicture(window, ScreenshotFolder + "game-without-log.png", drawnLogo));
        closeGameWindow(window);
        EXPECT_NE(std::string::npos, game.errorOutput().find(said)) << game.errorOutput();

        // Second run: with no configuration the start must fail with code 1 even though there is
        // no log to write to; the settings are put back afterwards.
        const std::string settings = readTextFile(folder.configPath());
        unlink(folder.configPath().c_str());
        ASSERT_TRUE(game.start(folder, {}));
        EXPECT_EQ(1, game.waitForExit(WaitSeconds)) << "a missing configuration with no log: " << game.errorOutput();
        writeTextFile(folder.configPath(), settings);

        struct stat info;
        // lstat looks at the entry itself, so this checks that the pipe or folder is still in
        // place.
        ASSERT_EQ(0, lstat(log.c_str(), &info)) << "the log's place was emptied";
        EXPECT_TRUE(pipe ? S_ISFIFO(info.st_mode) : S_ISDIR(info.st_mode)) << "what the user made was replaced";
        // Removed so the next pass can create the other kind of entry at the same path.
        ASSERT_EQ(0, pipe ? unlink(log.c_str()) : rmdir(log.c_str()));
    }
}

TEST_F(ProgramTest, ALinkLoopInTheDataFolderDoesNotStopTheStart)
{
    ::mkdir(folder.file("Data/UserLevels").c_str(), 0755);
    // "loop" resolves to Data, so following links leads to Data/UserLevels/loop/UserLevels/loop
    // and so on without end.
    ASSERT_EQ(0, symlink("..", folder.file("Data/UserLevels/loop").c_str()));
    unsigned long window = startAndFind({}, GameCaption);
    ASSERT_NE(0ul, window);
    // Reaching the logo shows the start got past the looping data folder.
    EXPECT_TRUE(waitForPicture(window, ScreenshotFolder + "game-with-link-loop.png", drawnLogo));
    closeGameWindow(window);
}
