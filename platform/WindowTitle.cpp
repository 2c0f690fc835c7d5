/*
 * Sets the window title twice: once through the engine's wide caption, and once directly on the X
 * window as UTF-8 in four name properties, so window managers that read either the older or the
 * newer names show it. The direct path runs only under the OpenGL driver with both a display and a
 * window.
 */
#include "platform/WindowTitle.h"

#include <X11/Xlib.h>
#include "platform/NameText.h"

namespace tolvar {

void setWindowTitle(irr::IrrlichtDevice* device, const std::string& title)
{
    if (!device)
        return;
    const std::wstring shown = displayText(title);
    device->setWindowCaption(shown.c_str());
    irr::video::IVideoDriver* driver = device->getVideoDriver();
    if (!driver || driver->getDriverType() != irr::video::EDT_OPENGL)
        return;
    const irr::video::SExposedVideoData data = driver->getExposedVideoData();
    Display* display = static_cast<Display*>(data.OpenGLLinux.X11Display);
    const Window window = static_cast<Window>(data.OpenGLLinux.X11Window);
    if (!display || !window)
        return;
    // Valid UTF-8 even where the name's bytes were not.
    const std::string bytes = utf8Bytes(shown);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    for (const char* property : {"WM_NAME", "_NET_WM_NAME", "WM_ICON_NAME", "_NET_WM_ICON_NAME"})
        XChangeProperty(display, window, XInternAtom(display, property, False), utf8, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    // Sends the queued property changes now rather than at the next event read.
    XFlush(display);
}

}  // namespace tolvar
