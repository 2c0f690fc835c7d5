#pragma once
// The window's title from the bytes of a file name. The engine hands its
// wide caption to Xlib's locale conversion, which in the "C" locale the
// programs run in cannot take a single character beyond ASCII and then
// leaves the old title standing; the title is set here as UTF-8, which the
// window managers read whatever the locale.
#include <string>
#include <irrlicht.h>

namespace tolvar {

// `title` as UTF-8 bytes; a byte that is no part of a valid sequence shows
// as U+FFFD.
void setWindowTitle(irr::IrrlichtDevice* device, const std::string& title);

}  // namespace tolvar
