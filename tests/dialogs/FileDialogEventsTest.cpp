// The dialog driven the way the engine drives it, under the null driver:
// clicks and keys posted to the device, the author's choices read back.
// Every test also holds that the working folder and the locale stay.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <memory>
#include <vector>

#include "DialogFolder.h"
#include "platform/GuiFileDialog.h"
#include "platform/GuiPointer.h"
#include "platform/NameText.h"

using namespace irr;
using namespace tolvar;

namespace {

// Records what reaches the program while a dialog is open.
struct ProgramReceiver : IEventReceiver {
    // Returning false leaves every event unabsorbed, so the engine still passes it on to its GUI
    // environment. Only the GUI event types are recorded; the other event kinds pass through
    // unrecorded.
    bool OnEvent(const SEvent& event) override
    {
        if (event.EventType == EET_GUI_EVENT)
            guiEvents.push_back(event.GUIEvent.EventType);
        return false;
    }
    std::vector<gui::EGUI_EVENT_TYPE> guiEvents;
};

std::string workingFolder()
{
    char buffer[4096];
    // When getcwd fails, for example on a path longer than the buffer, the result is empty; two
    // failing reads then compare equal.
    return ::getcwd(buffer, sizeof buffer) ? buffer : "";
}

class FileDialogEvents : public ::testing::Test {
protected:
    // The null driver runs the device with no real window. The program receiver gets the device's
    // events before the GUI does, which is what lets it watch what leaks through.
    void SetUp() override
    {
        SIrrlichtCreationParameters params;
        params.DriverType = video::EDT_NULL;
        params.WindowSize = core::dimension2du(800, 600);
        params.LoggingLevel = ELL_NONE;
        device = createDeviceEx(params);
        ASSERT_TRUE(device);
        device->setEventReceiver(&program);
        gui = device->getGUIEnvironment();
        dialog = std::make_unique<GuiFileDialog>(gui);
        folderBefore = workingFolder();
        localeBefore = std::setlocale(LC_ALL, nullptr);
    }

    void TearDown() override
    {
        EXPECT_EQ(workingFolder(), folderBefore) << "a dialog changed the working folder";
        EXPECT_EQ(std::setlocale(LC_ALL, nullptr), localeBefore) << "a dialog changed the locale";
        // The dialog is destroyed before the device is dropped, since it was built on the device's
        // GUI environment.
        dialog.reset();
        device->drop();
    }

    FileDialogRequest levelRequest(const std::string& start) const
    {
        // Title, one filter, default extension and start folder. An empty start lets the dialog
        // begin where the last one ended, as the folder test shows.
        return FileDialogRequest{L"Save level", {{L"Level File(*.xml)", "*.xml"}}, "xml", start};
    }

    void mouse(EMOUSE_INPUT_EVENT kind, core::position2di at)
    {
        // The empty braces zero every field not set below, such as the wheel and button state.
        SEvent event{};
        event.EventType = EET_MOUSE_INPUT_EVENT;
        event.MouseInput.Event = kind;
        event.MouseInput.X = at.X;
        event.MouseInput.Y = at.Y;
        device->postEventFromUser(event);
    }

    void click(core::position2di at)
    {
        // A negative X means the helper found no target. The ASSERT returns from click only, so
        // the calling test carries on to its own checks.
        ASSERT_GE(at.X, 0) << "nothing to click";
        // The move comes first so the engine hovers the element before the press and release land
        // on it.
        mouse(EMIE_MOUSE_MOVED, at);
        mouse(EMIE_LMOUSE_PRESSED_DOWN, at);
        mouse(EMIE_LMOUSE_LEFT_UP, at);
    }

    void clickId(s32 id) { click(centreOf(gui, id)); }

    void clickMessage(const wchar_t* button)
    {
        gui::IGUIElement* b = messageButton(gui, button);
        // Each wide character is narrowed to one char for the failure text, which is enough for
        // ASCII labels.
        ASSERT_TRUE(b) << "no message box button " << std::string(button, button + wcslen(button));
        click(b->getAbsolutePosition().getCenter());
    }

    void key(EKEY_CODE code, wchar_t character = 0)
    {
        // One press and one release with the same key and character, as a real key stroke sends.
        SEvent event{};
        event.EventType = EET_KEY_INPUT_EVENT;
        event.KeyInput.Key = code;
        event.KeyInput.Char = character;
        event.KeyInput.PressedDown = true;
        device->postEventFromUser(event);
        event.KeyInput.PressedDown = false;
        device->postEventFromUser(event);
    }

    void type(const std::wstring& text)
    {
        // The key code is the same for every character, so what gets typed rests on Char alone.
        for (wchar_t c : text)
            key(KEY_KEY_X, c);
    }

    void typeName(const std::wstring& text)
    {
        // Clicking the name box gives it the focus, so the keys that follow go into it.
        clickId(FileDialogNameBoxId);
        type(text);
    }

    // What the dialog chose, by the callback.
    FileChosen recordInto(std::vector<std::string>& chosen)
    {
        // The vector is captured by reference, so it must outlive every call of the callback; the
        // fixture's member lives until TearDown.
        return [&chosen](const std::string& path) { chosen.push_back(path); };
    }

    IrrlichtDevice* device = nullptr;
    gui::IGUIEnvironment* gui = nullptr;
    ProgramReceiver program;
    std::unique_ptr<GuiFileDialog> dialog;
    // Its path is handed to each request, and file() builds the full path the callback is expected
    // to report.
    DialogFolder folder;
    std::string folderBefore, localeBefore;
    std::vector<std::string> chosen;
};

TEST_F(FileDialogEvents, ATypedNewNameIsSavedWithTheDefaultExtension)
{
    dialog->saveFile(levelRequest(folder.path), recordInto(chosen));
    ASSERT_TRUE(dialog->isOpen());
    typeName(L"fresh");
    // The typed "fresh" has no extension; the request's "xml" turns it into fresh.xml.
    key(KEY_RETURN);
    EXPECT_EQ(chosen, std::vector<std::string>{folder.file("fresh.xml")});
    EXPECT_FALSE(dialog->isOpen());
}

TEST_F(FileDialogEvents, ReplacingAFileIsAskedFirstAndNoKeepsTheDialog)
{
    folder.write("old.xml");
    dialog->saveFile(levelRequest(folder.path), recordInto(chosen));
    typeName(L"old");
    clickId(FileDialogConfirmId);
    EXPECT_NE(messageText(gui).find(L"already exists"), std::wstring::npos);
    clickMessage(L"No");
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(dialog->isOpen());
    // After No the question is gone and the dialog stays open.
    EXPECT_TRUE(messageText(gui).empty());
    // The name is still there: confirming asks again.
    clickId(FileDialogConfirmId);
    clickMessage(L"Yes");
    EXPECT_EQ(chosen, std::vector<std::string>{folder.file("old.xml")});
    EXPECT_FALSE(dialog->isOpen());
}

TEST_F(FileDialogEvents, OpeningANameThatNamesNoFileIsRefusedAndTheDialogStays)
{
    folder.write("old.xml");
    dialog->openFile(levelRequest(folder.path), recordInto(chosen));
    typeName(L"missing.xml");
    key(KEY_RETURN);
    EXPECT_NE(messageText(gui).find(L"File not found"), std::wstring::npos);
    clickMessage(L"OK");
    EXPECT_TRUE(chosen.empty());
    ASSERT_TRUE(dialog->isOpen());
    // A line picked twice opens its file.
    s32 line = listLineOf(gui, L"old.xml");
    ASSERT_GE(line, 0);
    // The second click lands on the line already selected, which the list takes as that line
    // picked twice.
    click(listLineCentre(gui, line));
    click(listLineCentre(gui, line));
    EXPECT_EQ(chosen, std::vector<std::string>{folder.file("old.xml")});
}

TEST_F(FileDialogEvents, APickedNameComesBackAsTheBytesOnDisk)
{
    const std::string odd = "caf\xe9 \xff.xml";          // Latin-1 bytes: no UTF-8
    const std::string utf8 = "n\xc3\xadvel.xml";          // nível.xml
    folder.write(odd);
    folder.write(utf8);
    for (const std::string& name : {odd, utf8}) {
        chosen.clear();
        // Each pass opens a new dialog. That works only because the confirm of the pass before
        // closed the last one, since a request made while one is open is refused.
        dialog->openFile(levelRequest(folder.path), recordInto(chosen));
        // displayText gives the text the list shows for those bytes; the path that comes back must
        // still be the raw bytes.
        s32 line = listLineOf(gui, displayText(name));
        ASSERT_GE(line, 0);
        click(listLineCentre(gui, line));
        clickId(FileDialogConfirmId);
        EXPECT_EQ(chosen, std::vector<std::string>{folder.file(name)});
    }
}

TEST_F(FileDialogEvents, FoldersAreEnteredAndLeftAndTheNextDialogStartsWhereThisOneEnded)
{
    folder.makeFolder("sub");
    folder.write("sub/inner.xml");
    dialog->openFile(levelRequest(folder.path), recordInto(chosen));
    s32 sub = listLineOf(gui, L"sub/");
    ASSERT_GE(sub, 0);
    click(listLineCentre(gui, sub));
    click(listLineCentre(gui, sub));
    EXPECT_GE(listLineOf(gui, L"inner.xml"), 0);
    typeName(L"inner");
    key(KEY_RETURN);
    EXPECT_EQ(chosen, std::vector<std::string>{folder.file("sub/inner.xml")});

    // An empty start folder: the dialog begins in sub, where the one before ended.
    dialog->openFile(levelRequest(""), recordInto(chosen));
    EXPECT_GE(listLineOf(gui, L"inner.xml"), 0) << "the next dialog starts in the folder left";
    click(listLineCentre(gui, listLineOf(gui, L"../")));
    click(listLineCentre(gui, listLineOf(gui, L"../")));
    EXPECT_GE(listLineOf(gui, L"sub/"), 0);
}

TEST_F(FileDialogEvents, CancelAndEscapeAndTheCloseBoxChooseNothing)
{
    dialog->saveFile(levelRequest(folder.path), recordInto(chosen));
    clickId(FileDialogCancelId);
    EXPECT_FALSE(dialog->isOpen());

    dialog->saveFile(levelRequest(folder.path), recordInto(chosen));
    typeName(L"fresh");
    key(KEY_ESCAPE);
    EXPECT_FALSE(dialog->isOpen());

    dialog->saveFile(levelRequest(folder.path), recordInto(chosen));
    gui::IGUIElement* window = gui->getRootGUIElement()->getElementFromId(FileDialogWindowId, true);
    ASSERT_TRUE(window);
    const core::recti bar = window->getAbsolutePosition();
    // Aims near the window's top right corner, inside its title bar, where the close button is
    // taken to lie.
    click(core::position2di(bar.LowerRightCorner.X - 10, bar.UpperLeftCorner.Y + 9));
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_TRUE(chosen.empty());
}

TEST_F(FileDialogEvents, TheProgramSeesOnlyHoveringNotTheDialogsControls)
{
    folder.write("old.xml");
    dialog->saveFile(levelRequest(folder.path), recordInto(chosen));
    // Events from the dialog opening are dropped, so only the ones caused by the clicks and keys
    // below are judged.
    program.guiEvents.clear();
    click(listLineCentre(gui, listLineOf(gui, L"old.xml")));
    clickId(FileDialogNameBoxId);
    type(L"x");
    key(KEY_BACK);
    clickId(FileDialogConfirmId);
    clickMessage(L"No");
    clickId(FileDialogCancelId);
    for (gui::EGUI_EVENT_TYPE type : program.guiEvents)
        EXPECT_TRUE(type == gui::EGET_ELEMENT_HOVERED || type == gui::EGET_ELEMENT_LEFT) << "event " << type;
}

TEST_F(FileDialogEvents, WhileOneIsOpenAnotherRequestIsRefused)
{
    dialog->saveFile(levelRequest(folder.path), recordInto(chosen));
    bool asked = false;
    // Refused while the save dialog is open: no message box appears and the answer callback never
    // runs.
    dialog->askYesNo(L"Question", L"Now?", [&](bool) { asked = true; });
    dialog->openFile(levelRequest(folder.path), recordInto(chosen));
    EXPECT_EQ(gui->getRootGUIElement()->getElementFromId(FileDialogMessageId, true), nullptr);
    typeName(L"fresh");
    key(KEY_RETURN);
    EXPECT_FALSE(asked);
    EXPECT_EQ(chosen, std::vector<std::string>{folder.file("fresh.xml")});
}

TEST_F(FileDialogEvents, AnAnswerMayOpenTheNextDialogAtOnce)
{
    std::vector<bool> answers;
    // Question, then a save dialog opened from inside its answer, then a
    // question from inside the save's choice: each ends before the next.
    dialog->askYesNo(L"Save changes?", L"The level has changed. Save it?", [&](bool yes) {
        answers.push_back(yes);
        dialog->saveFile(levelRequest(folder.path), [&](const std::string& path) {
            chosen.push_back(path);
            dialog->askYesNo(L"Again?", L"Once more?", [&](bool again) { answers.push_back(again); });
        });
    });
    EXPECT_NE(messageText(gui).find(L"Save it?"), std::wstring::npos);
    clickMessage(L"Yes");
    // The save dialog opened from inside the Yes answer is already up once the question has
    // closed.
    ASSERT_TRUE(dialog->isOpen());
    typeName(L"chained");
    key(KEY_RETURN);
    clickMessage(L"No");
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(chosen, std::vector<std::string>{folder.file("chained.xml")});
    EXPECT_FALSE(dialog->isOpen());
}

}  // namespace

namespace {

TEST_F(FileDialogEvents, APointerLeftOverAClosedDialogIsOverTheViewAgain)
{
    dialog->saveFile(levelRequest(folder.path), recordInto(chosen));
    const core::position2di cancel = centreOf(gui, FileDialogCancelId);
    mouse(EMIE_MOUSE_MOVED, cancel);
    EXPECT_TRUE(pointerOverGui(gui, cancel));
    program.guiEvents.clear();
    clickId(FileDialogCancelId);
    // A one-pixel move makes the engine look again at what lies under the pointer once the dialog
    // is gone.
    mouse(EMIE_MOUSE_MOVED, cancel + core::position2di(1, 0));
    // The engine says nothing about the pointer leaving the removed dialog.
    EXPECT_EQ(std::count(program.guiEvents.begin(), program.guiEvents.end(), gui::EGET_ELEMENT_LEFT), 0);
    // pointerOverGui must answer from what is on screen now, not from a hovered element the engine
    // never reported leaving.
    EXPECT_FALSE(pointerOverGui(gui, cancel));
}

}  // namespace
