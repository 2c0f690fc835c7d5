#pragma once
// The editor's parts on a headless device (the null driver), with its
// messages recorded and its file dialog replaced by a fake that answers
// with a path set by the test. Meshes are found without regard to letter
// case, as in the program.
#include <string>
#include <vector>
#include <irrlicht.h>
#include "editor/app/Messages.h"
#include "editor/gui/FileChooser.h"

namespace editor {
class Toy;
}

// Answers every request with `path` at once; an empty path is a cancel.
class FakeFileChooser : public editor::FileChooser {
public:
    void chooseLevelToOpen(editor::PathChosen chosen) override { answer(chosen, "open"); }
    void chooseLevelToSave(editor::PathChosen chosen) override { answer(chosen, "save"); }

    std::string path;
    std::vector<std::string> asked;   // "open" or "save", in order

private:
    void answer(editor::PathChosen& chosen, const char* what)
    {
        asked.push_back(what);
        if (!path.empty())
            chosen(path);
    }
};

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
    FakeFileChooser* chooser = nullptr;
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
