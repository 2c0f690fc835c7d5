#pragma once
// Receives every engine event, creates and owns the game's top-level
// managers, runs the level commands and writes the log file.
//
// It exists before the device (the device names it as its receiver) and is
// initialised only once the device and the engine handles exist, so every
// step that reaches a manager checks its pointer: events arrive before
// init has finished and while the destructor runs.
#include <irrlicht.h>
#include <fstream>
#include <string>
#include "Types.h"

// "Tolvarium.log": one line per engine log text, opened by StateManager::init.
extern std::ofstream logFile;
extern const char* const LogFilePath;

// Opens logFile on `path`, emptied unless `append`, when it is a regular
// file or missing. A pipe or a folder in its place is left as it is and the
// game goes on without a log, saying so on the standard error. Never waits.
bool openLogFile(const std::string& path, bool append);

class StateManager : public irr::IEventReceiver {
public:
    StateManager() = default;
    ~StateManager() override;

    bool init();
    // Where init opens the log; the level runner keeps it out of the game folder.
    std::string logFilePath = LogFilePath;
    bool OnEvent(const irr::SEvent& event) override;
    void command(irr::s32 command, irr::s32 value);

    irr::u32 lastTime = 0;
    irr::u32 frameDelta = 0;

private:
    void onMouse(const irr::SEvent& event);
    void toActivePanel(const irr::SEvent& event);
    void onKey(const irr::SEvent& event);
    void onLogText(const irr::SEvent& event);

    void startLevel();
    void refuseLevel(const std::string& why);
    void finishLevel(irr::s32 result);
    void pause();
    void resume();

    LevelState levelState() const;
    void setLevelState(LevelState state);
};
