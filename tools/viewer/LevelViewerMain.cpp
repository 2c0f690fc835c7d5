// Renders one level from the game's home camera to a PNG with real OpenGL,
// through the game's own loader and lights, as the player sees it once the
// start glide is over (no panels drawn).
//
//   levelviewer <level.xml> <out.png> [--size WxH] [--after MS] [--no-scenery]
//
// --after runs the level that long first (default 2000 ms: balls settle in
// their distributors); --no-scenery leaves out sky, water and land.
#include "LevelStage.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    std::string level, output;
    int width = 800, height = 600;
    long afterMs = 2000;
    bool scenery = true;
    bool ok = true;
    for (int i = 1; i < argc && ok; ++i) {
        const char* a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(a, "--size") && hasValue)
            ok = std::sscanf(argv[++i], "%dx%d", &width, &height) == 2 && width >= 16 && height >= 16 &&
                 width <= 4096 && height <= 4096;
        else if (!std::strcmp(a, "--after") && hasValue)
            ok = (afterMs = std::strtol(argv[++i], nullptr, 10)) >= 0 && afterMs <= 600000;
        else if (!std::strcmp(a, "--no-scenery"))
            scenery = false;
        else if (a[0] != '-' && level.empty())
            level = a;
        else if (a[0] != '-' && output.empty())
            output = a;
        else
            ok = false;
    }
    if (!ok || output.empty()) {
        std::fprintf(stderr, "usage: levelviewer <level.xml> <out.png> [--size WxH] [--after MS] [--no-scenery]\n");
        return 2;
    }
    lookbook::LevelStage stage(width, height);
    if (!stage.load(level)) {
        std::fprintf(stderr, "levelviewer: cannot show %s (no OpenGL window, or the level does not load)\n",
                     level.c_str());
        return 1;
    }
    stage.run(static_cast<unsigned>(afterMs));
    stage.showScenery(scenery);
    const lookbook::Picture picture = stage.draw();
    std::string why = "cannot be written (nothing was drawn)";
    if (picture.rgb.empty() || !lookbook::writePng(picture, output, why)) {
        std::fprintf(stderr, "levelviewer: %s %s\n", output.c_str(), why.c_str());
        return 1;
    }
    return 0;
}
