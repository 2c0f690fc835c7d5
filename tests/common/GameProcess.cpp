/*
 * Runs the game binary as a child process in a scratch folder and drives its windows over X11 for
 * end-to-end tests. GameFolder builds a Data tree of real folders and symlinks plus a fresh
 * config. GameProcess forks, sends the child's output to files in that folder, and waits with a
 * timeout, killing the child when it overruns. DisplayWithoutGl starts an Xvfb server without GLX
 * and points DISPLAY at it for as long as it lives. Each window helper opens its own display
 * connection, acts and closes it; clicks, keys and screenshots shell out to xdotool and
 * ImageMagick.
 */
#include "common/GameProcess.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace {

bool timePassed(std::chrono::steady_clock::time_point start, int seconds)
{
    return std::chrono::steady_clock::now() - start > std::chrono::seconds(seconds);
}

// The poll interval used by both wait loops.
void pauseBriefly() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }

// Windows come and go while we look at them; such errors are not failures.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

Display* openDisplay()
{
    // The handler is installed before every connection, so a window that vanishes between a query
    // and its use is not fatal. Xlib's default handler would end the program.
    XSetErrorHandler(ignoreXErrors);
    return XOpenDisplay(nullptr);
}

// The name's bytes as they stand. SDL's message boxes name themselves in
// UTF-8, which XFetchName does not return; our captions are plain ASCII,
// the same bytes in every encoding.
std::string windowName(Display* display, Window window)
{
    XTextProperty name;
    // A missing property gives an empty name. So does a name stored as items wider than 8 bits.
    if (!XGetWMName(display, window, &name) || !name.value)
        return std::string();
    std::string result;
    if (name.format == 8)
        result.assign(reinterpret_cast<const char*>(name.value), name.nitems);
    XFree(name.value);
    return result;
}

unsigned long findWindow(Display* display, const std::vector<std::string>& captions, std::string* caption)
{
    Window root = DefaultRootWindow(display);
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    unsigned long found = 0;
    // Only the root's direct children are examined, not deeper descendants.
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return 0;
    // Unmapped windows are skipped. The loop stops at the first viewable window whose name exactly
    // matches any of the captions.
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        std::string name = windowName(display, children[i]);
        for (const std::string& wanted : captions) {
            if (name == wanted) {
                found = children[i];
                if (caption)
                    *caption = name;
            }
        }
    }
    if (children)
        XFree(children);
    return found;
}

std::string commandOutput(const std::string& command)
{
    std::string output;
    // Reads stdout only; callers add their own stderr redirection.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    pclose(pipe);
    return output;
}

}  // namespace

std::string runCommand(const std::string& command, int& code)
{
    std::string output;
    // stderr is merged into the returned text. code is pclose's raw wait status, not the exit
    // code, or -1 when popen failed.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    code = pipe ? pclose(pipe) : -1;
    return output;
}

GameFolder::GameFolder()
{
    // Real folders holding links to the files: the engine lists the working
    // folder at start-up and, walking a linked folder, climbs back out of
    // its target instead of out of the link.
    const fs::path source = fs::absolute("Data");
    const fs::path data = fs::path(folder.path) / "Data";
    fs::create_directory(data);
    for (auto it = fs::recursive_directory_iterator(source); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relative = fs::relative(it->path(), source);
        // The player's own files: the game writes them, and must not write
        // through a link into the repository's.
        if (relative == "config.xml" || relative == "savegame.xml")
            continue;
        if (it->is_directory())
            fs::create_directory(data / relative);
        else
            fs::create_symlink(it->path(), data / relative);
    }
    // The player's config is a real copy of the default so the game can write to it. savegame.xml
    // is left absent.
    fs::copy_file("Data/config.default.xml", data / "config.xml");
}

GameProcess::~GameProcess()
{
    // A child still running when the GameProcess is destroyed is killed and reaped, so no stray
    // game stays behind.
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

// Returns false when no child is running or when kill reports an error.
bool GameProcess::sendSignal(int signal) { return pid > 0 && kill(pid, signal) == 0; }

bool GameProcess::start(const GameFolder& folder, const std::vector<std::string>& args)
{
    std::string outFile = folder.file("stdout.txt");
    errorFile = folder.file("stderr.txt");
    std::vector<char*> argv;
    // argv is built before fork. Its pointers borrow the storage of program and args, which the
    // child's copy of memory keeps through execv.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid = fork();
    // Runs in the child. Exit code 127 marks a failure to enter the folder or to run the program.
    if (pid == 0) {
        if (chdir(folder.folder.path.c_str()) != 0)
            _exit(127);
        int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(err, 2);
        // The variable is set or cleared from messageBoxWindows, so the test's own environment
        // does not decide whether the game shows message boxes.
        if (messageBoxWindows)
            unsetenv("TOLVAR_NO_MESSAGE_BOX");
        else
            setenv("TOLVAR_NO_MESSAGE_BOX", "1", 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // In the parent, this is false when fork failed and pid is -1.
    return pid > 0;
}

int GameProcess::waitForExit(int timeoutSeconds)
{
    if (pid <= 0)
        return -1;
    auto start = std::chrono::steady_clock::now();
    int status = 0;
    // waitpid with WNOHANG returns 0 while the child runs, so the loop polls every 50 ms until the
    // child exits or time runs out.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (timePassed(start, timeoutSeconds)) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            // pid -1 marks the child as gone, so the destructor and sendSignal leave that process
            // id alone.
            pid = -1;
            return -1;
        }
        pauseBriefly();
    }
    pid = -1;
    // A child ended by a signal reports -1, the same as a timeout.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string GameProcess::errorOutput() const { return readTextFile(errorFile); }

DisplayWithoutGl::DisplayWithoutGl()
{
    int report[2];
    // Without the pipe no server starts and name stays empty, so the destructor changes nothing.
    if (pipe(report) != 0)
        return;
    server = fork();
    if (server == 0) {
        close(report[0]);
        const std::string fd = std::to_string(report[1]);
        // The server's error output goes to /dev/null.
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 2);
        // The server picks a free display number itself and writes it to the pipe.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-extension", "GLX",
               "-noreset", "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(report[1]);
    std::string number;
    char c = 0;
    // Reads the display number one byte at a time up to the newline. If the server fails to start,
    // the child exits and closes the last write end, read returns 0, and number stays empty.
    while (server > 0 && read(report[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(report[0]);
    if (number.empty())
        return;
    // The old DISPLAY is saved only once a new display exists, for the destructor to restore.
    if (const char* display = std::getenv("DISPLAY"))
        previous = display;
    name = ":" + number;
    setenv("DISPLAY", name.c_str(), 1);
}

DisplayWithoutGl::~DisplayWithoutGl()
{
    // DISPLAY is touched only if this object set it. If no DISPLAY was set before, it is unset
    // again.
    if (!name.empty()) {
        if (previous.empty())
            unsetenv("DISPLAY");
        else
            setenv("DISPLAY", previous.c_str(), 1);
    }
    if (server > 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
}

unsigned long waitForWindow(const std::vector<std::string>& captions, int timeoutSeconds, std::string* caption)
{
    Display* display = openDisplay();
    if (!display)
        return 0;
    auto start = std::chrono::steady_clock::now();
    unsigned long found = 0;
    // One connection is polled every 50 ms until a matching window appears or time runs out; 0
    // means none was found.
    while (!(found = findWindow(display, captions, caption)) && !timePassed(start, timeoutSeconds))
        pauseBriefly();
    XCloseDisplay(display);
    return found;
}

WindowGeometry windowGeometry(unsigned long window)
{
    WindowGeometry g;
    Display* display = openDisplay();
    if (!display)
        return g;
    XWindowAttributes attributes;
    Window child = 0;
    if (XGetWindowAttributes(display, window, &attributes)) {
        // The attributes give only the size. The origin comes from translating the window's (0,0)
        // into root coordinates. A failed lookup leaves g as it was constructed.
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &g.x, &g.y, &child);
        g.width = attributes.width;
        g.height = attributes.height;
    }
    XCloseDisplay(display);
    return g;
}

void focusWindow(unsigned long window)
{
    Display* display = openDisplay();
    if (!display)
        return;
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    // XSync flushes the request and waits for the server before the connection closes.
    XSync(display, False);
    XCloseDisplay(display);
}

void requestWindowClose(unsigned long window)
{
    Display* display = openDisplay();
    if (!display)
        return;
    XEvent event;
    std::memset(&event, 0, sizeof event);
    // This is the close request a window manager sends, WM_PROTOCOLS carrying WM_DELETE_WINDOW, so
    // the game handles it like its own close button.
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
}

std::string windowText(unsigned long window, const char* property)
{
    Display* display = openDisplay();
    if (!display)
        return "(no display)";
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    std::string text;
    // Reads up to 1024 32-bit units of the property and accepts only 8-bit text. Anything else
    // gives an empty string, while a failed connection gives "(no display)".
    if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 1024, False, AnyPropertyType,
                           &type, &format, &count, &after, &value) == Success && value && format == 8)
        text.assign(reinterpret_cast<const char*>(value), count);
    if (value)
        XFree(value);
    XCloseDisplay(display);
    return text;
}

bool windowExists(unsigned long window)
{
    Display* display = openDisplay();
    if (!display)
        return false;
    XWindowAttributes attributes;
    // With ignoreXErrors installed, a bad window id makes the call return 0 instead of ending the
    // program.
    bool exists = XGetWindowAttributes(display, window, &attributes) != 0;
    XCloseDisplay(display);
    return exists;
}

// Runs through the shell; true only when xdotool exits with 0.
bool xdotool(const std::string& args) { return std::system(("xdotool " + args).c_str()) == 0; }

void clickAt(unsigned long window, int x, int y)
{
    // x and y are relative to the window named by --window.
    xdotool("mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
            std::to_string(y) + " click 1");
}

void pressKey(const std::string& key) { xdotool("key " + key); }

bool screenshot(unsigned long window, const std::string& path)
{
    WindowGeometry g = windowGeometry(window);
    // A window that is gone or cannot be read has no size, so nothing is captured.
    if (g.width <= 0 || g.height <= 0)
        return false;
    char crop[96];
    // The crop geometry is WxH+X+Y, cut from a capture of the whole root. A 640x480 window at
    // (100,50) gives "640x480+100+50".
    std::snprintf(crop, sizeof crop, "%dx%d+%d+%d", g.width, g.height, g.x, g.y);
    return std::system(("import -window root -crop " + std::string(crop) + " +repage " + path).c_str()) == 0;
}

int colourCount(const std::string& path)
{
    // %k is ImageMagick's count of unique colours. A failed command yields empty output, which
    // atoi turns into 0.
    return std::atoi(commandOutput("convert " + path + " -format %k info: 2>/dev/null").c_str());
}

double meanBrightness(const std::string& path)
{
    // Mean grey level from 0 to 1. It is also 0 when the command fails.
    return std::atof(commandOutput("convert " + path + " -colorspace Gray -format '%[fx:mean]' info: 2>/dev/null").c_str());
}
