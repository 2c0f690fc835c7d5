#pragma once
// The editor's event receiver and the owner of its parts: it routes every
// engine event to the GUI, the selected toy, the picking and dragging and
// the camera, and runs the level commands New, Open and Save. Commands
// that would throw away unsaved work ask "Save changes?" first.
#include <string>
#include <irrlicht.h>
#include "editor/app/Messages.h"

namespace editor {

class StateManager : public irr::IEventReceiver {
public:
    StateManager() = default;
    ~StateManager() override;

    bool init();
    bool OnEvent(const irr::SEvent& event) override;
    // One frame of the main loop while the window is active.
    void activeFrame();

    // The level commands as such, without a question.
    void newLevel();
    // Reads the whole file before the current level goes: a file that
    // cannot be opened leaves the level as it was.
    bool loadLevel(const std::string& path);
    bool saveLevel(const std::string& path);

    // The menu's commands and the window's close box.
    void requestNewLevel();
    void requestOpenLevel();
    void requestSaveLevel();
    void requestExit();
    void onAnswer(Answer answer);
    // The level differs from the one last opened or saved.
    bool hasUnsavedChanges() const;

    irr::u32 lastTime = 0;
    irr::u32 frameDelta = 0;
    std::string levelPath;      // the file last opened or saved; empty for a new level

private:
    enum class Pending { None, NewLevel, OpenLevel, Exit };

    void onMouse(const irr::SEvent::SMouseInput& mouse);
    // Carries the command out, or asks first when work would be lost.
    void askThen(Pending command);
    void carryOut(Pending command);
    void saveThen(Pending next);
    void setCaption();
    void rememberSavedState();

    Pending pending = Pending::None;
    std::string savedText;      // the level as last opened, saved or made new
};

}  // namespace editor
