// The real game in a window that never becomes active (a bare X server
// gives no focus): how much of a processor core its loop takes.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include "Bench.h"
#include "common/GameProcess.h"
#include "common/TempFolder.h"

namespace bench {

namespace {

// The first child of this process's main thread, or -1.
long childProcess()
{
    std::ifstream children("/proc/self/task/" + std::to_string(::getpid()) + "/children");
    long pid = -1;
    return children >> pid ? pid : -1;
}

// User and system time of a process in clock ticks, or -1.
long cpuTicks(long pid)
{
    std::ifstream statFile("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    // The name in parentheses may hold spaces: count fields after it.
    const size_t close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long utime = -1, stime = -1;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14)
            utime = std::stol(field);
        if (i == 15) {
            stime = std::stol(field);
            break;
        }
    }
    return utime < 0 || stime < 0 ? -1 : utime + stime;
}

const char* const QuietConfig =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<configuration default=\"0\">\n"
    "    <sound volume=\"0\" />\n    <music volume=\"0\" />\n"
    "    <graphics fullscreen=\"0\" advanced=\"1\" resolution=\"67109632\" driver=\"opengl\" />\n"
    "    <language language=\"en\" />\n</configuration>\n";

}  // namespace

void inactiveCpu(const Options& options)
{
    std::printf("\n## The game in the background (its window never active)\n\n| what | figure |\n|---|---|\n");
    GameFolder folder;
    writeTextFile(folder.configPath(), QuietConfig);
    GameProcess game(TOLVAR_GAME_BINARY);
    if (!game.start(folder, {})) {
        std::printf("| inactive game | did not start |\n");
        return;
    }
    const unsigned long window = waitForWindow({"Tolvarium"}, 30);
    const long pid = childProcess();
    if (!window || pid < 0) {
        std::printf("| inactive game | no window |\n");
        game.waitForExit(1);
        return;
    }
    // Past the start-up's loading.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const int seconds = options.quick ? 1 : 3;
    const long before = cpuTicks(pid);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const long after = cpuTicks(pid);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("| inactive game, share of one core over %d s | %.1f%% |\n", seconds,
                100.0 * (after - before) / ::sysconf(_SC_CLK_TCK) / wall);
    requestWindowClose(window);
    if (game.waitForExit(10) != 0)
        std::printf("| inactive game | did not close cleanly |\n");
}

}  // namespace bench
