// Draws the menu and panel pictures into Data/Texture/.
// Usage: menuart <font.ttf> <output folder>
#include "Pictures.h"

#include <cstdio>
#include <functional>
#include <irrlicht.h>

using namespace menuart;

int main(int argc, char** argv)
{
    // Wrong usage exits with 2, any font-load, device or write failure with 1, and 0 when every
    // selected picture was written.
    if (argc < 3) {
        std::fprintf(stderr, "usage: menuart <font.ttf> <output folder>\n");
        return 2;
    }
    Font font(argv[1]);
    if (!font.ok()) {
        std::fprintf(stderr, "menuart: cannot load font %s\n", argv[1]);
        return 1;
    }
    // A null-driver device opens no window; its video driver is only handed to each Canvas write
    // below.
    irr::IrrlichtDevice* device = irr::createDevice(irr::video::EDT_NULL);
    if (!device)
        return 1;
    // Limits Irrlicht's own logging to warnings and errors.
    device->getLogger()->setLogLevel(irr::ELL_WARNING);
    irr::video::IVideoDriver* driver = device->getVideoDriver();

    // Each entry pairs an output file name with the function that draws it. The lambdas capture
    // `font` by reference, which holds because `font` lives until main returns.
    const std::pair<const char*, std::function<Canvas()>> pictures[] = {
        {"cursor_over.png", cursorPointer},
        {"cursor_drag.png", cursorDrag},
        {"chestfull.png", [] { return chest(0); }},
        {"chestaval.png", [] { return chest(1); }},
        {"chestnone.png", [] { return chest(2); }},
        {"menu-icon.png", iconMenu},
        {"menu-idea.png", iconIdea},
        {"buy-tolvar-icon.png", iconBuyBalls},
        {"logotype-big.png", [&] { return logo(font, 512); }},
        {"logotype-small.png", [&] { return logo(font, 256); }},
        {"menu-back.png", [&] { return menuBackdrop(font); }},
        {"levelcomplete.png", resultLevelComplete},
        {"levelfailed.png", resultLevelFailed},
        {"gamecomplete.png", resultGameComplete},
        {"comic-lt.png", [] { return balloon(true); }},
        {"comic-rd.png", [] { return balloon(false); }},
    };
    const std::string folder = argv[2];
    int failures = 0;
    for (const auto& [name, make] : pictures) {
        // An optional third argument picks one file name. If it matches no entry, nothing is drawn
        // and main still returns 0.
        if (argc > 3 && std::string(argv[3]) != name)
            continue; // draw only the named picture
        // Each picture is drawn only when it is about to be written. A failed write is counted and
        // the loop goes on to the next picture.
        if (!make().write(driver, folder + "/" + name)) {
            std::fprintf(stderr, "menuart: cannot write %s/%s\n", folder.c_str(), name);
            ++failures;
        }
    }
    device->drop();
    return failures == 0 ? 0 : 1;
}
