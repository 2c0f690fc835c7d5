/*
 * Parses assetviewer's command line into a ViewerOptions. The first two arguments not starting
 * with '-' become input and output; options taking a value consume the next argument; any bad or
 * unknown argument prints usage and returns false. Options not given keep whatever o held.
 */
#include "ViewerOptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void usage()
{
    std::fprintf(stderr,
                 "usage: assetviewer <mesh.x | image.png> <out.png> [options]\n"
                 "  --frame N        show animation frame N (default 0)\n"
                 "  --game-camera    the game's home view: (0, 15, -100) to the origin, 50 degrees\n"
                 "  --view YAW,PITCH close-up direction in degrees (default 30,20)\n"
                 "  --rotate X,Y,Z   turn the mesh, degrees\n"
                 "  --texture FILE   put FILE on texture layer 0 (a ball skin on ball.x)\n"
                 "  --size WxH       image size (default 800x600)\n"
                 "  --no-sky         plain grey background\n");
}

// Accepts exactly count comma-separated numbers and nothing after: "30,20" passes for count 2,
// while "30" and "30,20," fail.
bool parseFloats(const char* text, float* out, int count)
{
    char* end = nullptr;
    for (int i = 0; i < count; ++i) {
        out[i] = std::strtof(text, &end);
        if (end == text)
            return false;
        text = end;
        if (i + 1 < count) {
            if (*text != ',')
                return false;
            ++text;
        }
    }
    return *text == '\0';
}

} // namespace

bool parseViewerOptions(int argc, char** argv, ViewerOptions& o)
{
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(a, "--frame") && hasValue) {
            // atoi gives 0 for text that is not a number.
            o.frame = std::atoi(argv[++i]);
        } else if (!std::strcmp(a, "--game-camera")) {
            o.gameCamera = true;
        } else if (!std::strcmp(a, "--no-sky")) {
            o.sky = false;
        } else if (!std::strcmp(a, "--texture") && hasValue) {
            o.texture = argv[++i];
        } else if (!std::strcmp(a, "--view") && hasValue) {
            float v[2];
            if (!parseFloats(argv[++i], v, 2))
                return usage(), false;
            o.yaw = v[0];
            o.pitch = v[1];
        } else if (!std::strcmp(a, "--rotate") && hasValue) {
            if (!parseFloats(argv[++i], o.rotation, 3))
                return usage(), false;
        } else if (!std::strcmp(a, "--size") && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2 || o.width < 16 || o.height < 16 ||
                o.width > 4096 || o.height > 4096)
                return usage(), false;
        } else if (a[0] != '-' && positional == 0) {
            o.input = a;
            ++positional;
        } else if (a[0] != '-' && positional == 1) {
            o.output = a;
            ++positional;
        } else {
            // An option given last without its value also ends up here, as does a third positional
            // argument.
            std::fprintf(stderr, "assetviewer: unknown argument %s\n", a);
            return usage(), false;
        }
    }
    // Both input and output are required.
    if (positional != 2)
        return usage(), false;
    return true;
}
