/*
 * Asks the X server for the default screen's size, depth and bits per pixel, opening and closing a
 * display connection on every call, and falls back to a fixed size when no display answers or it
 * reports a zero size. The mode list comes from a short-lived engine device with a null driver
 * when that device lists any modes, with X's own depth replaced by its pixel size. Otherwise it is
 * the desktop size followed by each fixed window size that fits inside it.
 */
#include "platform/Desktop.h"

#include <X11/Xlib.h>
#include <irrlicht.h>

namespace tolvar {

namespace {

struct XScreenInfo {
    ScreenSize size;
    int depth;
    int bitsPerPixel;
};

// Takes the bits per pixel of the pixmap format whose depth matches, or the depth itself when none
// matches; a server storing depth 24 in 32-bit pixels gives 32.
int bitsPerPixelOfDepth(Display* display, int depth)
{
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    int bits = depth;
    for (int i = 0; i < count; ++i) {
        if (formats[i].depth == depth)
            bits = formats[i].bits_per_pixel;
    }
    if (formats)
        XFree(formats);
    return bits;
}

// Fails on a 0x0 screen as well as on no display, so callers never receive a zero size from here.
bool askX(XScreenInfo& info)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    int screen = DefaultScreen(display);
    info.size = {DisplayWidth(display, screen), DisplayHeight(display, screen)};
    info.depth = DefaultDepth(display, screen);
    info.bitsPerPixel = bitsPerPixelOfDepth(display, info.depth);
    XCloseDisplay(display);
    return info.size.width > 0 && info.size.height > 0;
}

// The engine reports X's depth (24) as a mode's colour bits.
std::vector<ScreenMode> engineModes(const XScreenInfo& info)
{
    std::vector<ScreenMode> modes;
    irr::SIrrlichtCreationParameters params;
    params.DriverType = irr::video::EDT_NULL;
    params.WindowSize = irr::core::dimension2du(640, 480);
    params.Bits = 16;
    params.LoggingLevel = irr::ELL_NONE;
    // The probe device is used only to read its mode list and is dropped straight after.
    irr::IrrlichtDevice* probe = irr::createDeviceEx(params);
    if (!probe)
        return modes;
    irr::video::IVideoModeList* list = probe->getVideoModeList();
    for (irr::s32 i = 0; list && i < list->getVideoModeCount(); ++i) {
        irr::core::dimension2du size = list->getVideoModeResolution(i);
        int depth = list->getVideoModeDepth(i);
        // Only modes at X's depth are rewritten: with depth 24 and 32 bits per pixel, a 24 becomes
        // 32, while a 16 stays 16.
        modes.push_back({static_cast<int>(size.Width), static_cast<int>(size.Height),
                         depth == info.depth ? info.bitsPerPixel : depth});
    }
    probe->drop();
    return modes;
}

}  // namespace

ScreenSize desktopSize()
{
    XScreenInfo info;
    return askX(info) ? info.size : FallbackDesktopSize;
}

std::vector<ScreenMode> screenModes()
{
    std::vector<ScreenMode> modes;
    XScreenInfo info;
    if (!askX(info))
        return modes;
    modes = engineModes(info);
    if (!modes.empty())
        return modes;
    modes.push_back({info.size.width, info.size.height, info.bitsPerPixel});
    static const ScreenSize windowSizes[] = {
        {1920, 1080}, {1680, 1050}, {1600, 900}, {1440, 900}, {1366, 768},
        {1280, 1024}, {1280, 800}, {1280, 720}, {1024, 768}, {800, 600},
    };
    // For a 1366x768 desktop: 1366x768 is skipped as already listed, 1280x1024 and 1280x800 are
    // too tall, and 1280x720, 1024x768 and 800x600 are added.
    for (const ScreenSize& s : windowSizes) {
        bool fits = s.width <= info.size.width && s.height <= info.size.height;
        bool same = s.width == info.size.width && s.height == info.size.height;
        if (fits && !same)
            modes.push_back({s.width, s.height, info.bitsPerPixel});
    }
    return modes;
}

}  // namespace tolvar
