// The real editor in a real window, used as an author uses it: open a
// level through the file dialog by typing its name, look at the toy list
// and a toy's properties, drag a toy, be asked before New throws the
// change away, save under new names (one beyond ASCII), close the window;
// then the level runner plays the saved level to a win; read the name of
// the background's image in its panel. Screens are kept in
// tests/screenshots/ for review, each checked not blank.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>
#include <irrlicht.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "EveryKind.h"
#include "common/ScreenGrab.h"
#include "common/GameProcess.h"

namespace fs = std::filesystem;
using namespace irr;

namespace {

struct WindowPoint {
    int x, y;
};

const int WaitSeconds = 20;
const int Width = 1024, Height = 768;
const double NotBlankShare = 0.02;
const std::string Shots = "tests/screenshots/";

// Menu titles and items of the editor's menu bar, in window pixels.
const WindowPoint FileMenu = {16, 7}, ToysMenu = {52, 7};
const WindowPoint NewItem = {40, 22}, OpenItem = {40, 32}, SaveItem = {40, 42};
const WindowPoint ListToysItem = {70, 22}, ListSceneItemsItem = {70, 32};
// The first line of the "Scene property" window's list, and the inside of
// the file name box that an image item's panel shows below it.
const WindowPoint FirstSceneItem = {20 + 155, 25 + 37};
const Box FileNameBox = {20 + 110 + 3, 25 + 190 + 3, 90 - 6, 20 - 6};
// The "Properties" button of the "List toys" window.
const WindowPoint PropertiesButton = {20 + 60, 25 + 165};

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Where the editor's start view shows a point of the level.
WindowPoint startViewPoint(const core::vector3df& p)
{
    SIrrlichtCreationParameters params;
    params.DriverType = video::EDT_NULL;
    params.WindowSize = core::dimension2du(Width, Height);
    params.LoggingLevel = ELL_NONE;
    IrrlichtDevice* dev = createDeviceEx(params);
    scene::ICameraSceneNode* camera =
        dev->getSceneManager()->addCameraSceneNode(nullptr, core::vector3df(0, 15, -100), core::vector3df(0, 0, 0));
    camera->setFOV(50.f * core::DEGTORAD);
    dev->getSceneManager()->drawAll();   // the camera's matrices
    const core::position2di at = dev->getSceneManager()->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(p, camera);
    dev->drop();
    return WindowPoint{at.X, at.Y};
}

// Puts `keysym` on a key nobody uses, so xdotool types it without
// changing the keyboard map in the middle of typing (which races with the
// program reading the keys).
bool giveKeyTo(KeySym keysym)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    int low = 0, high = 0, perKey = 0;
    XDisplayKeycodes(display, &low, &high);
    KeySym* map = XGetKeyboardMapping(display, low, high - low + 1, &perKey);
    bool given = false;
    for (int code = high; code >= low && map && !given; --code) {
        bool unused = true;
        for (int i = 0; i < perKey; ++i)
            unused = unused && map[(code - low) * perKey + i] == NoSymbol;
        if (unused) {
            KeySym both[2] = {keysym, keysym};
            XChangeKeyboardMapping(display, code, 2, both, 1);
            given = true;
        }
    }
    if (map)
        XFree(map);
    XSync(display, False);
    XCloseDisplay(display);
    return given;
}

class EditorWindow : public ::testing::Test {
protected:
    void click(WindowPoint p)
    {
        focusWindow(window);
        clickAt(window, p.x, p.y);
        sleepMs(300);
    }

    void menu(WindowPoint title, WindowPoint item)
    {
        click(title);
        click(item);
    }

    // Types a path into the dialog that just opened and confirms it.
    void typeIntoDialog(const std::string& path)
    {
        sleepMs(300);
        xdotool("type --delay 20 '" + path + "'");
        pressKey("Return");
        sleepMs(500);
    }

    // Presses the left button on a point of the view and moves right by `pixels`.
    void dragRight(WindowPoint from, int pixels)
    {
        focusWindow(window);
        xdotool("mousemove --window " + std::to_string(window) + " " + std::to_string(from.x) + " " +
                std::to_string(from.y));
        sleepMs(200);
        xdotool("mousedown 1");
        for (int step = 1; step <= 4; ++step) {
            sleepMs(100);
            xdotool("mousemove --window " + std::to_string(window) + " " + std::to_string(from.x + step * pixels / 4) +
                    " " + std::to_string(from.y));
        }
        sleepMs(200);
        xdotool("mouseup 1");
        sleepMs(300);
    }

    // Starts the editor in the game folder and opens `name`, a level there,
    // through the dialog.
    void openInEditor(const std::string& name)
    {
        ASSERT_TRUE(editorProcess.start(folder, {}));
        window = waitForWindow({"Tolvar Editor"}, WaitSeconds);
        ASSERT_NE(window, 0ul) << editorProcess.errorOutput();
        focusWindow(window);
        sleepMs(500);
        menu(FileMenu, OpenItem);
        typeIntoDialog(name);
        ASSERT_TRUE(captionBecomes("Tolvar Editor - " + name)) << editorProcess.errorOutput();
    }

    // Saves under `name` through the dialog and closes the window (nothing
    // is unsaved then, so it ends at once); what the file holds.
    std::string saveAndClose(const std::string& name)
    {
        menu(FileMenu, SaveItem);
        typeIntoDialog(name);
        EXPECT_TRUE(captionBecomes("Tolvar Editor - " + fs::path(name).filename().string()))
            << editorProcess.errorOutput();
        requestWindowClose(window);
        EXPECT_EQ(editorProcess.waitForExit(WaitSeconds), 0) << editorProcess.errorOutput();
        return readTextFile(folder.file(name));
    }

    bool captionBecomes(const std::string& caption)
    {
        return waitForWindow({caption}, WaitSeconds) == window;
    }

    // A loaded machine may take a moment to draw a dialog that just opened:
    // grab again for a few seconds before calling the picture blank.
    void keep(const std::string& name)
    {
        Picture shot = grabWindow(window);
        for (int tries = 0; tries < 20 && !shot.empty() && shareUnlikeCorner(shot) <= NotBlankShare; ++tries) {
            sleepMs(250);
            shot = grabWindow(window);
        }
        ASSERT_FALSE(shot.empty());
        EXPECT_TRUE(savePicture(shot, Shots + name));
        EXPECT_GT(shareUnlikeCorner(shot), NotBlankShare) << name << " is blank";
    }

    GameFolder folder;
    GameProcess editorProcess;
    unsigned long window = 0;
};

TEST_F(EditorWindow, AnAuthorOpensALevelDragsAToySavesItAndTheGamePlaysIt)
{
    fs::copy_file("Data/Levels/level_01.xml", folder.file("start.xml"));
    // What saves killed long ago left behind, in both namings ours had.
    const std::vector<std::string> stale = {folder.file("Data/UserLevels/.tolvar-tmp-Ab12Cd"),
                                            folder.file("Data/UserLevels/mine.xml.tmp-Ef34Gh")};
    for (const std::string& file : stale) {
        std::ofstream(file) << "<level>";
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    ASSERT_TRUE(editorProcess.start(folder, {}));
    window = waitForWindow({"Tolvar Editor"}, WaitSeconds);
    ASSERT_NE(window, 0ul) << editorProcess.errorOutput();
    for (const std::string& file : stale)
        EXPECT_FALSE(fs::exists(file)) << file << " outlived the start";
    EXPECT_TRUE(fs::exists(folder.file("Data/UserLevels/example.xml")));
    const WindowGeometry g = windowGeometry(window);
    ASSERT_EQ(g.width, Width);
    ASSERT_EQ(g.height, Height);
    focusWindow(window);
    sleepMs(500);

    menu(FileMenu, OpenItem);
    keep("editor_1_open_dialog.png");
    typeIntoDialog("start.xml");
    ASSERT_TRUE(captionBecomes("Tolvar Editor - start.xml")) << editorProcess.errorOutput();

    menu(ToysMenu, ListToysItem);
    click(PropertiesButton);
    keep("editor_2_level_with_toy_list.png");

    // The blue distributor, second toy of the level, a few units to the right.
    dragRight(startViewPoint(core::vector3df(-5, 30, 0)), 40);
    keep("editor_3_dragged_with_properties.png");

    // New would throw the drag away: the editor asks, Escape cancels.
    menu(FileMenu, NewItem);
    keep("editor_4_save_changes.png");
    pressKey("Escape");
    sleepMs(300);

    // A name beyond ASCII: saved by its UTF-8 bytes, and the title bar
    // shows it as written (the engine's own caption kept the old name).
    const std::string german = "f\xc3\xbcr_dich.xml";
    ASSERT_TRUE(giveKeyTo(XK_udiaeresis));
    sleepMs(300);
    menu(FileMenu, SaveItem);
    typeIntoDialog(german);
    EXPECT_TRUE(captionBecomes("Tolvar Editor - " + german)) << editorProcess.errorOutput();
    EXPECT_TRUE(fs::exists(folder.file(german)));

    // Saved where the README says, with the path typed as it says.
    const std::string saved = saveAndClose("Data/UserLevels/moved.xml");
    ASSERT_NE(saved.find("<toys>"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("<distributor x=\"-5.00\" y=\"30.00\""), std::string::npos) << "the distributor did not move";
    EXPECT_NE(saved.find("y=\"30.00\" z=\"0.00\" ball=\"1\" type=\"blue\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("<background file=\"Data/Texture/sky-two.png\""), std::string::npos) << saved;

    int code = 0;
    const std::string report =
        runCommand(std::string(TOLVAR_RUNNER_BINARY) + " --level " + folder.file("Data/UserLevels/moved.xml") +
                       " --script Data/Levels/level_01.solution --expect win",
                   code);
    EXPECT_EQ(code, 0) << report;
}

TEST_F(EditorWindow, ALevelWithEveryKindShowsEveryToy)
{
    std::ofstream(folder.file("every.xml")) << oneOfEveryKindLevel();
    ASSERT_NO_FATAL_FAILURE(openInEditor("every.xml"));
    sleepMs(500);
    keep("editor_5_every_kind.png");

    // The painter dragged away from its clock: the clock stays, and the
    // list and the painter's properties say where it is.
    dragRight(startViewPoint(core::vector3df(10, 30, 0)), 60);
    menu(ToysMenu, ListToysItem);
    click(PropertiesButton);
    keep("editor_6_holder_left_its_subtoy.png");

    const std::string saved = saveAndClose("moved.xml");
    EXPECT_EQ(saved.find("<painter x=\"10.00\""), std::string::npos) << "the painter did not move";
    EXPECT_NE(saved.find("type=\"red\">\n            <clock x=\"14.00\" y=\"37.00\" z=\"0.00\" duration=\"5\" />"),
              std::string::npos) << saved;
}

// The background's file name box stays disabled (the name comes from "Load
// image"), yet its text must stand out from the box: the skin draws a
// disabled box's text in grey on grey.
TEST_F(EditorWindow, TheBackgroundsFileNameCanBeReadInItsDisabledBox)
{
    fs::copy_file("Data/Levels/level_01.xml", folder.file("start.xml"));
    ASSERT_NO_FATAL_FAILURE(openInEditor("start.xml"));
    menu(ToysMenu, ListSceneItemsItem);
    click(FirstSceneItem);   // the level's background, sky-two.png
    keep("editor_7_background_file_name.png");

    const Picture shot = grabWindow(window);
    ASSERT_FALSE(shot.empty());
    // The box's face is its most common grey; the name's strokes are the
    // pixels far from it.
    std::vector<int> count(256, 0);
    for (int y = FileNameBox.y; y < FileNameBox.y + FileNameBox.height; ++y)
        for (int x = FileNameBox.x; x < FileNameBox.x + FileNameBox.width; ++x)
            ++count[shot.at(x, y)[1]];
    const int face = static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
    int strokes = 0;
    for (int level = 0; level < 256; ++level)
        if (std::abs(level - face) > 64)
            strokes += count[level];
    EXPECT_GT(strokes, 40) << "the name hardly stands out from the box (face " << face << ")";
    requestWindowClose(window);
    EXPECT_EQ(editorProcess.waitForExit(WaitSeconds), 0) << editorProcess.errorOutput();
}

}  // namespace
