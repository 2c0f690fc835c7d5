/*
 * Takes the window manager's close request off the X event queue before the engine's own event
 * loop can read it. It reaches the X display through the OpenGL driver's exposed video data and
 * removes every ClientMessage. It notes any message whose first data word is the WM_DELETE_WINDOW
 * atom and returns the rest to the queue.
 */
#include "platform/WindowClose.h"

#include <X11/Xlib.h>

namespace tolvar {

bool takeCloseRequest(irr::IrrlichtDevice* device)
{
    if (!device || !device->getVideoDriver() ||
        device->getVideoDriver()->getDriverType() != irr::video::EDT_OPENGL)
        return false;
    Display* display = static_cast<Display*>(device->getVideoDriver()->getExposedVideoData().OpenGLLinux.X11Display);
    if (!display)
        return false;
    // With only_if_exists set to True, None means no client has created the atom yet, so no close
    // request can be waiting.
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", True);
    if (deleteWindow == None)
        return false;
    bool requested = false;
    XEvent event;
    XEvent others[16];
    int kept = 0;
    // Each call removes the oldest matching event, and XPutBackEvent pushes onto the front of the
    // queue, so the kept events are put back last-first to restore their order.
    while (XCheckTypedEvent(display, ClientMessage, &event)) {
        if (static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow)
            requested = true;
        else if (kept < 16)
            others[kept++] = event;
    }
    // Other client messages are the engine's: back into the queue.
    while (kept > 0)
        XPutBackEvent(display, &others[--kept]);
    return requested;
}

}  // namespace tolvar
