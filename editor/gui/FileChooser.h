#pragma once
// How the author picks the level file to open or the name to save under.
// The answer comes later (the dialogs are part of the editor's GUI, drawn
// while the main loop runs): `chosen` is called with the path as the file
// system's bytes when the author confirms, never when they cancel.
#include <functional>
#include <string>
#include <irrlicht.h>

namespace editor {

using PathChosen = std::function<void(const std::string& path)>;

class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual void chooseLevelToOpen(PathChosen chosen) = 0;
    virtual void chooseLevelToSave(PathChosen chosen) = 0;
    // GUI events reach the open dialog through here; true when it took one.
    virtual bool onEvent(const irr::SEvent& event) { return false; }
};

// The editor's file dialogs.
FileChooser* createDialogFileChooser();

}  // namespace editor
