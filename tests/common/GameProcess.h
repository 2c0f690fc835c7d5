#pragma once
// Runs the real game program in a working folder of its own and drives its
// windows on the test's X server: find, focus, close, real input through
// xdotool, screenshots through ImageMagick.
#include <sys/types.h>
#include <string>
#include <utility>
#include <vector>
#include "common/TempFolder.h"

// A working folder like the player's: Data/ holds links to every file in
// the repository's Data/ and a config.xml of its own, copied from the
// shipped default; no savegame yet.
struct GameFolder {
    GameFolder();
    std::string file(const std::string& name) const { return folder.path + "/" + name; }
    std::string configPath() const { return file("Data/config.xml"); }

    TempFolder folder;
};

class GameProcess {
public:
    // The program under test, as its test target names it.
#ifdef TOLVAR_GAME_BINARY
    GameProcess() : program(TOLVAR_GAME_BINARY) {}
#endif
    explicit GameProcess(std::string programPath) : program(std::move(programPath)) {}
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess();

    // Starts the program in the folder, its output in stdout.txt and
    // stderr.txt there. Message boxes go to stderr only, unless
    // `messageBoxWindows` asks for them on the display as a player gets them.
    bool start(const GameFolder& folder, const std::vector<std::string>& args);
    // The exit code, or -1 when it has not ended within the time (it is then killed).
    int waitForExit(int timeoutSeconds);
    std::string errorOutput() const;
    // Sends the running program a signal, as a desktop's log-out or Ctrl+C would.
    bool sendSignal(int signal);

    bool messageBoxWindows = false;

private:
    std::string program;
    pid_t pid = -1;
    std::string errorFile;
};

// An X server of the test's own, without OpenGL (no GLX), as on a machine
// whose graphics cannot run the game. While it lives it is this process's
// display, so programs started then and the window helpers below use it.
class DisplayWithoutGl {
public:
    DisplayWithoutGl();
    DisplayWithoutGl(const DisplayWithoutGl&) = delete;
    DisplayWithoutGl& operator=(const DisplayWithoutGl&) = delete;
    ~DisplayWithoutGl();
    bool ready() const { return !name.empty(); }

private:
    pid_t server = -1;
    std::string name;
    std::string previous;
};

struct WindowGeometry {
    int x = 0, y = 0, width = 0, height = 0;
};

// A top-level window with exactly one of the captions, once it is mapped.
// Returns 0 when none appears within the time; caption tells which one did.
unsigned long waitForWindow(const std::vector<std::string>& captions, int timeoutSeconds,
                            std::string* caption = nullptr);
WindowGeometry windowGeometry(unsigned long window);
// Gives the window the keyboard focus; without it the game's loop never draws.
void focusWindow(unsigned long window);
// What the window manager sends when the player clicks the close box.
void requestWindowClose(unsigned long window);
bool windowExists(unsigned long window);
// The bytes of one of the window's text properties, as a window manager
// reads them.
std::string windowText(unsigned long window, const char* property);

// Runs a shell command to its end: what it printed (output and errors),
// and its exit status in `code`.
std::string runCommand(const std::string& command, int& code);

// Runs xdotool with these arguments.
bool xdotool(const std::string& args);
void clickAt(unsigned long window, int x, int y);
void pressKey(const std::string& key);

// Captures the window's area of the screen into a PNG file.
bool screenshot(unsigned long window, const std::string& path);
// Number of distinct colours and mean brightness (0..1) of an image file.
int colourCount(const std::string& path);
double meanBrightness(const std::string& path);
