#pragma once
// The editor's parts on a headless device (the null driver), with its
// messages recorded and its file dialogs replaced by a fake that answers
// with the paths the test queues. Meshes are found without regard to letter
// case, as in the program.
#include <string>
#include <vector>
#include <irrlicht.h>
#include "editor/app/Messages.h"
#include "common/FakeFileDialog.h"

namespace editor {
class Toy;
}

class EditorSession {
public:
    EditorSession();
    ~EditorSession();
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    // Events as the device hands them to the editor.
    void key(irr::EKEY_CODE key, bool shift = false, wchar_t character = 0);
    void guiEvent(irr::gui::EGUI_EVENT_TYPE type, irr::gui::IGUIElement* caller);
    // A menu command, as when its item is chosen.
    void menu(irr::s32 commandId);
    void button(irr::s32 buttonId);
    void mouse(irr::EMOUSE_INPUT_EVENT what, irr::s32 x, irr::s32 y, irr::f32 wheel = 0.f);
    // Lets the scene update its nodes, as a drawn frame does.
    void frame();

    editor::Toy* toy(int index) const;
    int toyCount() const;
    // A GUI element by id, searched from the root.
    irr::gui::IGUIElement* element(irr::s32 id) const;
    std::vector<std::wstring> errors() const;
    std::vector<std::wstring> informations() const;

    editor::RecordingMessageSink* recorder = nullptr;
    FakeFileDialog* dialog = nullptr;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
// A fresh folder under /tmp, removed at the end.
struct ScratchFolder {
    ScratchFolder();
    ~ScratchFolder();
    std::string file(const std::string& name) const { return path + "/" + name; }
    std::string path;
};
