#pragma once
// A plain dialog in which the author types the path of a level file:
// what the editor uses until a dialog with a folder view takes its place.
#include "editor/gui/FileChooser.h"

namespace editor {

class PathDialogChooser : public FileChooser {
public:
    void chooseLevelToOpen(PathChosen chosen) override { open(L"Open level", false, std::move(chosen)); }
    void chooseLevelToSave(PathChosen chosen) override { open(L"Save level", true, std::move(chosen)); }
    bool onEvent(const irr::SEvent& event) override;

private:
    void open(const wchar_t* title, bool saving, PathChosen chosen);
    void close();
    void confirm();

    irr::gui::IGUIWindow* window = nullptr;
    irr::gui::IGUIEditBox* pathBox = nullptr;
    bool saving = false;
    PathChosen pending;
    std::string overwritePath;   // waiting for the Yes of the overwrite question
};

}  // namespace editor
