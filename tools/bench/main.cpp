// bench: measures the game and prints the figures as Markdown tables.
//
//   bench [--quick]             the headless parts: start-up and loading,
//                               image decoding, the sound check, reading
//                               XML, memory over load cycles, the
//                               catalogue's solutions, balls and toys
//                               against time
//   bench --display [--quick]   frames per second in an OpenGL window, and
//                               the game's processor use in the background
//                               (needs an X display, see tests/with-xvfb.sh)
//   bench --background          only the game's processor use in the background
//
// --quick is the short form CI runs so the program keeps working. Run from
// the game's folder (the repository root). Nothing here judges a figure.
#include <cstdio>
#include <cstring>
#include "Bench.h"
#include "GameSession.h"
#include "common/TempFolder.h"

namespace {

bool hasFlag(int argc, char** argv, const char* flag)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0)
            return true;
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    TempFolder scratch;
    bench::Options options;
    options.quick = hasFlag(argc, argv, "--quick");
    options.scratch = scratch.path.empty() ? "/tmp" : scratch.path;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (hasFlag(argc, argv, "--background")) {
        bench::inactiveCpu(options);
        return 0;
    }
    if (hasFlag(argc, argv, "--display")) {
        bench::displayFps(options);
        bench::inactiveCpu(options);
        return 0;
    }
    runner::GameSession session(options.scratch);
    if (!session.ready()) {
        std::fprintf(stderr, "bench: no engine device\n");
        return 1;
    }
    options.session = &session;
    // Loading first, while the engine's mesh cache is still cold.
    bench::loadTimes(options);
    bench::imageDecoding(options);
    bench::soundCheck(options);
    bench::xmlReading(options);
    bench::memoryCycles(options);
    bench::catalogueSpeed(options);
    bench::ballScaling(options);
    bench::toyScaling(options);
    return 0;
}
