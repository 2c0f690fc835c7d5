#include "platform/MessageBox.h"

#include <SDL2/SDL.h>
#include <cstdio>
#include <cstdlib>

namespace tolvar {

namespace {

// Why no window is tried at all, or null when one is.
const char* reasonForNoWindow()
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return "no X display";
    if (std::getenv("TOLVAR_NO_MESSAGE_BOX"))
        return "TOLVAR_NO_MESSAGE_BOX is set";
    return nullptr;
}

}  // namespace

bool showMessageBox(const char* caption, const char* text, MessageIcon icon, std::string* why)
{
    std::fprintf(stderr, "%s: %s\n", caption, text);
    std::fflush(stderr);
    if (const char* reason = reasonForNoWindow()) {
        if (why)
            *why = reason;
        return false;
    }
    // A plain box has no icon; SDL has no flag for that, information is the closest.
    Uint32 flags = icon == MessageIcon::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    if (SDL_ShowSimpleMessageBox(flags, caption, text, nullptr) == 0)
        return true;
    // SDL draws its box with the X server's core fonts (xfonts-base) or runs
    // zenity; a machine with neither gets here, and the player sees nothing.
    const std::string reason = std::string("SDL: ") + SDL_GetError();
    std::fprintf(stderr, "%s: message box not shown: %s\n", caption, reason.c_str());
    std::fflush(stderr);
    if (why)
        *why = reason;
    return false;
}

}  // namespace tolvar
