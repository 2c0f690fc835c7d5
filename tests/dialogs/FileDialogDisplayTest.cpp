// The dialogs in a real window under Xvfb, used with real input: xdotool
// clicks and types while the test runs the window's loop. Each dialog's
// picture is kept in tests/screenshots/ for review and must show more than
// the empty window.
#include <gtest/gtest.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "common/GameProcess.h"
#include "DialogFolder.h"
#include "platform/GuiFileDialog.h"
#include "platform/WindowTitle.h"

using namespace irr;
using namespace tolvar;

namespace {

const char* const ScreenshotFolder = "tests/screenshots/";
// A window with only the grey background shows one colour; a dialog has
// its frame, list, boxes, buttons and text.
const int DialogColours = 8;

std::string workingFolder()
{
    char buffer[4096];
    // An empty answer when getcwd fails.
    return ::getcwd(buffer, sizeof buffer) ? buffer : "";
}

class FileDialogDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        SIrrlichtCreationParameters params;
        params.DriverType = video::EDT_OPENGL;
        params.WindowSize = core::dimension2du(800, 600);
        params.LoggingLevel = ELL_NONE;
        device = createDeviceEx(params);
        // An ASSERT in SetUp skips the test body. TearDown then finds device null and returns
        // early.
        ASSERT_TRUE(device) << "no OpenGL window under this X server";
        device->setWindowCaption(L"Dialog test");
        gui = device->getGUIEnvironment();
        dialog = std::make_unique<GuiFileDialog>(gui);
        // The X window id that focus, clicks, screenshots and title reads all address.
        window = device->getVideoDriver()->getExposedVideoData().OpenGLLinux.X11Window;
        // The loop runs for a while before focusing, so the window is up and drawn first.
        pump(300);
        focusWindow(window);
        pump(200);
        // The folders and locales are recorded after the device and dialog exist, so TearDown
        // compares only what the test's dialog actions did.
        folderBefore = workingFolder();
        engineFolderBefore = device->getFileSystem()->getWorkingDirectory().c_str();
        numbersBefore = std::setlocale(LC_NUMERIC, nullptr);
        localeBefore = std::setlocale(LC_ALL, nullptr);
    }

    void TearDown() override
    {
        if (!device)
            return;
        EXPECT_EQ(workingFolder(), folderBefore) << "a dialog changed the working folder";
        EXPECT_EQ(std::string(device->getFileSystem()->getWorkingDirectory().c_str()), engineFolderBefore);
        EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), numbersBefore) << "a dialog changed LC_NUMERIC";
        EXPECT_EQ(std::setlocale(LC_ALL, nullptr), localeBefore) << "a dialog changed the locale";
        // The dialog is destroyed while its GUI environment still lives. closeDevice and the
        // following run let the window close before the drop.
        dialog.reset();
        device->closeDevice();
        device->run();
        device->drop();
    }

    // The window's loop, as the editor runs it, for a while.
    void pump(int ms)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        // The loop stops early once run() reports the device closed.
        while (std::chrono::steady_clock::now() < end && device->run()) {
            video::IVideoDriver* driver = device->getVideoDriver();
            driver->beginScene(true, true, video::SColor(255, 164, 164, 164));
            gui->drawAll();
            driver->endScene();
            device->sleep(10);
        }
    }

    // Runs a command of the author's beside the loop, then lets the loop
    // take in what it caused.
    void act(std::function<void()> action)
    {
        // The command runs on another thread while this thread keeps pumping the loop in 20 ms
        // slices. The window keeps handling events and redrawing while xdotool acts. The extra 250
        // ms then lets the loop process what the command caused.
        std::future<void> done = std::async(std::launch::async, action);
        while (done.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            pump(20);
        pump(250);
    }

    void clickAt(core::position2di at)
    {
        // The lookup helpers answer (-1, -1) when the control is missing. Since this ASSERT sits
        // in a helper, it ends only the helper, but the failure still marks the test.
        ASSERT_GE(at.X, 0) << "nothing to click";
        act([this, at] { ::clickAt(window, at.X, at.Y); });
    }

    void typeText(const std::string& text)
    {
        // The text is passed inside single quotes, with 40 ms between keys.
        act([text] { xdotool("type --delay 40 '" + text + "'"); });
    }

    void press(const std::string& key)
    {
        act([key] { pressKey(key); });
    }

    // Keeps the window's picture and holds that it shows a dialog.
    void keepPicture(const std::string& name)
    {
        const std::string path = ScreenshotFolder + name;
        bool saved = false;
        // The capture runs inside act, so the window keeps drawing while it is read.
        act([&] { saved = screenshot(window, path); });
        ASSERT_TRUE(saved) << path;
        EXPECT_GE(colourCount(path), DialogColours) << path << " looks blank";
    }

    FileDialogRequest request(const wchar_t* caption) const
    {
        // One filter for .xml files, "xml" as the default extension, and the test's own folder as
        // the starting folder.
        return FileDialogRequest{caption, {{L"Level File(*.xml)", "*.xml"}}, "xml", folder.path};
    }

    FileChosen record()
    {
        // Each chosen path is appended, so a test can see both whether a choice was made and how
        // many.
        return [this](const std::string& path) { chosen.push_back(path); };
    }

    IrrlichtDevice* device = nullptr;
    gui::IGUIEnvironment* gui = nullptr;
    std::unique_ptr<GuiFileDialog> dialog;
    unsigned long window = 0;
    DialogFolder folder;
    std::vector<std::string> chosen;
    std::string folderBefore, engineFolderBefore, numbersBefore, localeBefore;
};

TEST_F(FileDialogDisplay, ANameTypedIntoTheSaveDialogComesBackWithXmlAdded)
{
    folder.write("old.xml");
    dialog->saveFile(request(L"Save level"), record());
    pump(200);
    clickAt(centreOf(gui, FileDialogNameBoxId));
    typeText("newlevel");
    // The picture is taken after typing and before Return, so it shows the typed name in the save
    // dialog.
    keepPicture("file-dialog-save.png");
    press("Return");
    EXPECT_EQ(chosen, std::vector<std::string>{folder.file("newlevel.xml")});
    EXPECT_FALSE(dialog->isOpen());
}

TEST_F(FileDialogDisplay, SavingOverAFileAsksAndOnlyYesReplacesIt)
{
    folder.write("old.xml");
    dialog->saveFile(request(L"Save level"), record());
    pump(200);
    clickAt(centreOf(gui, FileDialogNameBoxId));
    typeText("old");
    press("Return");
    // Typing "old" and pressing Return names the existing old.xml, which brings up the replace
    // question.
    ASSERT_NE(messageText(gui).find(L"already exists"), std::wstring::npos);
    keepPicture("file-dialog-replace.png");
    gui::IGUIElement* no = messageButton(gui, L"No");
    ASSERT_TRUE(no);
    clickAt(no->getAbsolutePosition().getCenter());
    EXPECT_TRUE(chosen.empty());
    ASSERT_TRUE(dialog->isOpen());
    // After No, the dialog stays open with the name still typed, so Return asks the same question
    // again.
    press("Return");
    gui::IGUIElement* yes = messageButton(gui, L"Yes");
    ASSERT_TRUE(yes) << "confirming again asks again";
    clickAt(yes->getAbsolutePosition().getCenter());
    EXPECT_EQ(chosen, std::vector<std::string>{folder.file("old.xml")});
    EXPECT_FALSE(dialog->isOpen());
}

TEST_F(FileDialogDisplay, TheOpenDialogRefusesAMissingFileAndOpensAnExistingOne)
{
    folder.write("old.xml");
    folder.makeFolder("sub");
    dialog->openFile(request(L"Open level"), record());
    pump(200);
    // The picture is taken right after opening, before any input.
    keepPicture("file-dialog-open.png");
    clickAt(centreOf(gui, FileDialogNameBoxId));
    typeText("missing");
    press("Return");
    ASSERT_NE(messageText(gui).find(L"File not found"), std::wstring::npos);
    keepPicture("file-dialog-not-found.png");
    gui::IGUIElement* ok = messageButton(gui, L"OK");
    ASSERT_TRUE(ok);
    clickAt(ok->getAbsolutePosition().getCenter());
    EXPECT_TRUE(chosen.empty());
    ASSERT_TRUE(dialog->isOpen());
    const core::position2di line = listLineCentre(gui, listLineOf(gui, L"old.xml"));
    ASSERT_GE(line.X, 0);
    act([&] {
        // Two clicks 120 ms apart on the line's centre make a double click, which chooses the file
        // without the confirm button.
        xdotool("mousemove --window " + std::to_string(window) + " " + std::to_string(line.X) + " " +
                std::to_string(line.Y) + " click --repeat 2 --delay 120 1");
    });
    EXPECT_EQ(chosen, std::vector<std::string>{folder.file("old.xml")});
}

}  // namespace

namespace {

TEST_F(FileDialogDisplay, TheImageDialogShowsOnlyPicturesAndOpensThePickedOne)
{
    // The list goes by name only, so the files hold just a few bytes.
    folder.write("sky.png", "png");
    folder.write("notes.txt", "text");
    // The default extension is empty, so the picked name comes back without .xml added.
    FileDialogRequest images{L"Load image", {{L"Image File(*.png)", "*.png"}}, "", folder.path};
    dialog->openFile(images, record());
    pump(200);
    EXPECT_GE(listLineOf(gui, L"sky.png"), 0);
    EXPECT_LT(listLineOf(gui, L"notes.txt"), 0);
    clickAt(listLineCentre(gui, listLineOf(gui, L"sky.png")));
    keepPicture("file-dialog-image.png");
    // A single click on the line selects it, and the confirm button then chooses it.
    clickAt(centreOf(gui, FileDialogConfirmId));
    EXPECT_EQ(chosen, std::vector<std::string>{folder.file("sky.png")});
}

// The engine's own caption stays at the old title for a name beyond ASCII
// in the "C" locale; the title a file name gives is UTF-8, and a byte of no
// valid sequence shows as U+FFFD.
TEST_F(FileDialogDisplay, AWindowTitleShowsAFileNameAsTheSystemWritesIt)
{
    struct Case {
        const char* name;
        const char* shown;
    };
    // The first name is plain ASCII and the second is valid UTF-8 that is shown unchanged. The
    // third holds a byte that begins no valid sequence, so its expected text has the replacement
    // character's bytes in that place.
    const Case cases[] = {
        {"Tolvar Editor - a.xml", "Tolvar Editor - a.xml"},
        {"Tolvar Editor - f\xc3\xbcr_dich.xml", "Tolvar Editor - f\xc3\xbcr_dich.xml"},
        {"Tolvar Editor - caf\xe9.xml", "Tolvar Editor - caf\xef\xbf\xbd.xml"},
    };
    for (const Case& c : cases) {
        setWindowTitle(device, c.name);
        pump(50);
        // Both the classic and the extended window-manager name properties are read back from the
        // X server. Both must carry the same bytes.
        EXPECT_EQ(windowText(window, "WM_NAME"), c.shown);
        EXPECT_EQ(windowText(window, "_NET_WM_NAME"), c.shown);
    }
}

}  // namespace
