#pragma once
// What the game needs to know about the player's screen before it opens
// its window. The engine cannot tell us here: its desktop size is 0x0 and
// its mode list is empty on servers without the mode extension, and a
// 0x0 window request kills the process with an X error.
#include <vector>

namespace tolvar {

struct ScreenSize {
    int width;
    int height;
};

// Used when no X display answers.
const ScreenSize FallbackDesktopSize = {1024, 768};

// Size of the X server's default screen, or the fallback.
ScreenSize desktopSize();

struct ScreenMode {
    int width;
    int height;
    int bitsPerPixel;
};

// Screen modes the player may choose from. The engine's own list comes
// first when it has one (full screen can switch to those). Otherwise the
// desktop size and the usual smaller window sizes, at the desktop's pixel
// size; X's 24-bit depth is stored in 32-bit pixels and counts as 32.
std::vector<ScreenMode> screenModes();

}  // namespace tolvar
