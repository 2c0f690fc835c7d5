#pragma once
// The benchmark's parts. Each measures once and prints its own section of
// the table; nothing here judges a figure.
#include <string>

namespace runner {
class GameSession;
}

namespace bench {

struct Options {
    bool quick = false;       // the short form CI runs
    std::string scratch;      // log, savegame and generated levels
    runner::GameSession* session = nullptr;   // the headless parts' one game
};

// Headless, in the one game session of the options (null driver, stepped clock).
void loadTimes(const Options& options);
void memoryCycles(const Options& options);
void imageDecoding(const Options& options);
// Need no engine: the sound check and the XML loader on their own.
void soundCheck(const Options& options);
void xmlReading(const Options& options);
void catalogueSpeed(const Options& options);
void ballScaling(const Options& options);
void toyScaling(const Options& options);

// In a real OpenGL window (an X display is needed).
void displayFps(const Options& options);
// The game program itself with its window in the background.
void inactiveCpu(const Options& options);

}  // namespace bench
