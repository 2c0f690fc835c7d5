#pragma once
// One headless game for the level runner: the null driver, a stopped engine
// timer stepped by the runner, sound off, and the state manager started as
// the game starts it. Levels are started through StartLevel and played
// through the engine's mouse events, as a player would.
#include <functional>
#include <set>
#include <string>
#include <irrlicht.h>
#include "RunnerScript.h"

namespace runner {

struct Outcome {
    bool won = false;
    bool lost = false;
    // A demonstration: every expectation met, the level still running and
    // no points counted.
    bool shown = false;
    int expectations = 0;   // checked, met or not
    std::string missed;     // the first expectation that did not hold
    std::string error;      // a script action that could not be played
    std::string refused;    // why the game would not start the level at all
    std::string report;     // JSON
};

class GameSession {
public:
    // scratch: a folder for the log and the savegame, never the game's Data.
    // With a window (an X display and OpenGL) the session can take pictures.
    explicit GameSession(const std::string& scratch, bool window = false);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    bool ready() const { return device != nullptr; }

    // Catalogue level `id` of the catalogue file, or (id < 0) the level file itself.
    Outcome play(const std::string& catalogue, int id, const std::string& levelFile, const Script& script,
                 irr::u32 frameMs);
    // A demonstration level of the help screen, started as the help panel
    // starts one: no points, no end check, the camera where it is (here: home).
    Outcome demonstrate(const std::string& levelFile, const Script& script, irr::u32 frameMs);

    // When set, the next play keeps a PNG of the level's home view once the
    // camera's start glide is over, before the script's first action.
    std::string picturePath;
    // When set, run in every play once the level runs (and its picture is
    // kept), before the script's first action: a test's look at the level.
    std::function<void()> whilePlaying;

private:
    void frame();
    bool savePicture(const std::string& path, bool withGui, std::string& why) const;
    void takePicture(Outcome& outcome, bool withGui);
    void runFor(irr::u32 ms);
    void waitForPanel();
    void playActions(const Script& script, Outcome& outcome);
    bool drop(const Action& action, std::string& error);
    bool click(const Action& action, std::string& error);
    // True when the expectation holds; else the outcome's `missed` says what
    // was found (or its `error`, for a collector the level does not have).
    bool check(const Action& action, Outcome& outcome) const;
    void postMouse(irr::EMOUSE_INPUT_EVENT kind, irr::core::position2di at);
    std::string report(const std::string& level) const;
    // The missed expectation, the error and the refusal, added to the report.
    void addNotes(Outcome& outcome) const;
    // Answers a message the game showed, as the player's click on OK would.
    void closeMessages();

    irr::IrrlichtDevice* device = nullptr;
    std::string scratch;
    irr::u32 frameMs = 16;
    // Every ball seen bursting during the play, by id.
    std::set<irr::s32> burstBalls;
};

}  // namespace runner
