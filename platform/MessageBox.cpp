#include "platform/MessageBox.h"

#include <SDL2/SDL.h>
#include <cstdio>
#include <cstdlib>

namespace tolvar {

namespace {

bool windowsWanted()
{
    const char* display = std::getenv("DISPLAY");
    return display && *display && !std::getenv("TOLVAR_NO_MESSAGE_BOX");
}

}  // namespace

void showMessageBox(const char* caption, const char* text, MessageIcon icon)
{
    std::fprintf(stderr, "%s: %s\n", caption, text);
    std::fflush(stderr);
    if (!windowsWanted())
        return;
    // A plain box has no icon; SDL has no flag for that, information is the closest.
    Uint32 flags = icon == MessageIcon::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    SDL_ShowSimpleMessageBox(flags, caption, text, nullptr);
}

}  // namespace tolvar
