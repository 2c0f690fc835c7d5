/*
 * Reads a window's pixels back from the X server and compares pictures in the tests. grabWindow
 * takes the window's geometry and reads that rectangle of the root window, so anything covering
 * the window is captured too. Each pixel becomes 8-bit RGB through the image's colour masks. The
 * comparisons count pixels whose summed channel difference exceeds ClearDifference, and
 * savePicture writes a PPM for ImageMagick to convert.
 */
#include "common/ScreenGrab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "common/GameProcess.h"

namespace {

// Summed channel difference above which two pixels count as different:
// above the dithering of the fades, below any real change.
const int ClearDifference = 24;

// Installed before the grab so that an X error, such as a rectangle lying partly off screen, does
// not end the test process. XGetImage then returns null and the picture stays empty. The handler
// stays installed afterwards.
int ignoreGrabErrors(Display*, XErrorEvent*) { return 0; }

// Shifts the mask down to its lowest set bit and scales the field to 0..255. With a 5-bit mask, a
// field of 31 gives 255 and a field of 16 gives 131. A zero mask returns 0 before the shifting
// loop could run forever.
int channel(unsigned long pixel, unsigned long mask)
{
    if (!mask)
        return 0;
    int shift = 0;
    while (!(mask & 1ul)) {
        mask >>= 1;
        ++shift;
    }
    return static_cast<int>(((pixel >> shift) & mask) * 255 / mask);
}

int difference(const unsigned char* a, const unsigned char* b)
{
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

}  // namespace

Picture grabWindow(unsigned long window)
{
    Picture picture;
    WindowGeometry g = windowGeometry(window);
    if (g.width <= 0 || g.height <= 0)
        return picture;
    XSetErrorHandler(ignoreGrabErrors);
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return picture;
    XImage* image = XGetImage(display, DefaultRootWindow(display), g.x, g.y, static_cast<unsigned>(g.width),
                              static_cast<unsigned>(g.height), AllPlanes, ZPixmap);
    if (image) {
        picture.width = g.width;
        picture.height = g.height;
        picture.rgb.resize(static_cast<size_t>(g.width) * g.height * 3);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                unsigned long pixel = XGetPixel(image, x, y);
                // Pixels are stored row by row, three bytes each, in red, green, blue order.
                unsigned char* p = &picture.rgb[(static_cast<size_t>(y) * g.width + x) * 3];
                p[0] = static_cast<unsigned char>(channel(pixel, image->red_mask));
                p[1] = static_cast<unsigned char>(channel(pixel, image->green_mask));
                p[2] = static_cast<unsigned char>(channel(pixel, image->blue_mask));
            }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return picture;
}

bool savePicture(const Picture& picture, const std::string& path)
{
    if (picture.empty())
        return false;
    const std::string raw = path + ".ppm";
    FILE* out = std::fopen(raw.c_str(), "wb");
    if (!out)
        return false;
    std::fprintf(out, "P6\n%d %d\n255\n", picture.width, picture.height);
    std::fwrite(picture.rgb.data(), 1, picture.rgb.size(), out);
    std::fclose(out);
    // The file names go in single quotes for the shell. Success means convert exited with 0, and
    // the PPM is removed either way.
    const bool converted = std::system(("convert '" + raw + "' '" + path + "'").c_str()) == 0;
    std::remove(raw.c_str());
    return converted;
}

double shareUnlikeCorner(const Picture& picture)
{
    if (picture.empty())
        return 0.0;
    // The top-left pixel stands for the background. The result is the share of pixels, from 0 to
    // 1, that differ from it by more than ClearDifference.
    const unsigned char* corner = picture.at(0, 0);
    size_t unlike = 0;
    for (size_t i = 0; i < picture.rgb.size(); i += 3)
        if (difference(&picture.rgb[i], corner) > ClearDifference)
            ++unlike;
    return static_cast<double>(unlike) / (picture.rgb.size() / 3);
}

double differingShare(const Picture& a, const Picture& b, Box box)
{
    // Pictures that are empty or of different sizes count as entirely different.
    if (a.empty() || a.width != b.width || a.height != b.height)
        return 1.0;
    // A box with no area means the whole picture. Any other box is clipped to the picture, and a
    // box wholly outside it gives 0.0.
    if (box.width <= 0 || box.height <= 0)
        box = Box{0, 0, a.width, a.height};
    const int left = std::max(0, box.x), top = std::max(0, box.y);
    const int right = std::min(a.width, box.x + box.width), bottom = std::min(a.height, box.y + box.height);
    if (right <= left || bottom <= top)
        return 0.0;
    size_t differing = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (difference(a.at(x, y), b.at(x, y)) > ClearDifference)
                ++differing;
    return static_cast<double>(differing) / ((right - left) * (bottom - top));
}
