/*
 * Builds a headless editor on a 1024 by 768 stepped device, with a recording message sink and a
 * fake file dialog put into the editor's globals. It tears all of this down in reverse order. The
 * helpers feed it synthetic input and read back what it reported. Keys and mouse events are posted
 * through the device, so the GUI's focus decides who gets them. GUI events and menu commands go
 * straight to the state manager and the editor GUI. ScratchFolder gives each test its own
 * temporary folder, and readFile and writeFile move whole files as bytes.
 */
#include "EditorSession.h"
#include "platform/DataLookup.h"
#include "platform/ImageLoader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "common/SteppedDevice.h"
#include "editor/app/EditorGlobals.h"
#include "editor/app/StateManager.h"
#include "editor/gui/EditorGui.h"
#include "editor/toys/ToyManager.h"

using namespace irr;

EditorSession::EditorSession()
{
    // The device comes first; the data folder, image decoder and state manager below all use it.
    startSteppedDevice(1024, 768);
    tolvar::mountDataFolder(device->getFileSystem());
    tolvar::installImageDecoder(device);
    // The fakes are installed before init, so whatever init reports or asks goes to them.
    recorder = new editor::RecordingMessageSink();
    dialog = new FakeFileDialog();
    editor::messages = recorder;
    editor::fileDialog = dialog;
    editor::config = new editor::Config();
    editor::stateManager = new editor::StateManager();
    editor::stateManager->init();
    // Events are routed only once the state manager is initialised.
    device->setEventReceiver(editor::stateManager);
}

EditorSession::~EditorSession()
{
    // Unhooked first, so nothing reaches the state manager during teardown.
    device->setEventReceiver(nullptr);
    delete editor::stateManager;   // also the recorder and the dialog
    editor::stateManager = nullptr;
    delete editor::config;
    editor::config = nullptr;
    // Kept in a local, since the engine handles are cleared before the drop.
    IrrlichtDevice* dev = device;
    setEngineHandles(nullptr);
    dev->drop();
}

void EditorSession::key(EKEY_CODE code, bool shift, wchar_t character)
{
    // Each key is a press followed by a release with the same fields; Control is never held.
    SEvent e;
    e.EventType = EET_KEY_INPUT_EVENT;
    e.KeyInput.Key = code;
    e.KeyInput.Char = character;
    e.KeyInput.Shift = shift;
    e.KeyInput.Control = false;
    e.KeyInput.PressedDown = true;
    device->postEventFromUser(e);
    e.KeyInput.PressedDown = false;
    device->postEventFromUser(e);
}

void EditorSession::guiEvent(gui::EGUI_EVENT_TYPE type, gui::IGUIElement* caller)
{
    SEvent e;
    e.EventType = EET_GUI_EVENT;
    e.GUIEvent.Caller = caller;
    e.GUIEvent.Element = nullptr;
    e.GUIEvent.EventType = type;
    // Goes straight to the state manager, not through the GUI environment, so focus and element
    // positions play no part.
    editor::stateManager->OnEvent(e);
}

void EditorSession::menu(s32 commandId) { editor::editorGui->runCommand(commandId); }

void EditorSession::button(s32 buttonId)
{
    // An id that is not in the GUI tree gives a null caller.
    guiEvent(gui::EGET_BUTTON_CLICKED, element(buttonId));
}

void EditorSession::mouse(EMOUSE_INPUT_EVENT what, s32 x, s32 y, f32 wheel)
{
    // The cursor is moved first, so code that reads the cursor agrees with the event's
    // coordinates.
    device->getCursorControl()->setPosition(x, y);
    SEvent e;
    e.EventType = EET_MOUSE_INPUT_EVENT;
    e.MouseInput.Event = what;
    e.MouseInput.X = x;
    e.MouseInput.Y = y;
    e.MouseInput.Wheel = wheel;
    e.MouseInput.Shift = false;
    e.MouseInput.Control = false;
    // No button is reported as held, even between a press and its release.
    e.MouseInput.ButtonStates = 0;
    device->postEventFromUser(e);
}

void EditorSession::frame()
{
    editor::stateManager->activeFrame();
}

editor::Toy* EditorSession::toy(int index) const
{
    // An index past the end gives nullptr; negative indexes are not checked.
    return index < toyCount() ? editor::toyManager->toys[index] : nullptr;
}

int EditorSession::toyCount() const { return static_cast<int>(editor::toyManager->toys.size()); }

gui::IGUIElement* EditorSession::element(s32 id) const
{
    return guiEnvironment->getRootGUIElement()->getElementFromId(id, true);
}

std::vector<std::wstring> EditorSession::errors() const
{
    std::vector<std::wstring> out;
    // Messages keep the order they were shown in and are filtered by kind.
    for (const auto& m : recorder->shown)
        if (m.kind == editor::MessageKind::Error)
            out.push_back(m.text);
    return out;
}

std::vector<std::wstring> EditorSession::informations() const
{
    std::vector<std::wstring> out;
    for (const auto& m : recorder->shown)
        if (m.kind == editor::MessageKind::Information)
            out.push_back(m.text);
    return out;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& text)
{
    // The temporary stream is closed at the end of the statement, so the file is complete on
    // return.
    std::ofstream(path, std::ios::binary) << text;
}

ScratchFolder::ScratchFolder()
{
    char pattern[] = "/tmp/tolvar-editor-XXXXXX";
    // mkdtemp fills in the Xs in place; when it fails, /tmp itself is used.
    const char* made = mkdtemp(pattern);
    path = made ? made : "/tmp";
}

ScratchFolder::~ScratchFolder()
{
    // Only a folder that mkdtemp made has this prefix, so the /tmp fallback is never removed.
    if (path.rfind("/tmp/tolvar-editor-", 0) == 0) {
        std::error_code ignored;
        // Permissions are opened up first, so remove_all is not stopped by ones a test changed;
        // errors are ignored.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path, ignored);
    }
}
