/*
 * Reads the frame from the GL back buffer as packed RGB, flips it to top row first, and copies
 * such bytes into an opaque Irrlicht image one pixel at a time.
 */
#include "BackBuffer.h"

#include <algorithm>
#include <GL/gl.h>

std::vector<unsigned char> readBackBuffer(int width, int height)
{
    const size_t row = size_t(width) * 3;
    std::vector<unsigned char> raw(row * height);
    glReadBuffer(GL_BACK);
    // Byte alignment keeps rows unpadded: at width 801 a row is 2403 bytes, as row assumes, not
    // 2404.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, raw.data());
    // GL rows run bottom up.
    std::vector<unsigned char> rgb(raw.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(&raw[(size_t(height) - 1 - y) * row], row, &rgb[size_t(y) * row]);
    return rgb;
}

irr::video::IImage* imageFromRgb(irr::video::IVideoDriver* driver, int width, int height,
                                 const std::vector<unsigned char>& rgb)
{
    irr::video::IImage* image =
        driver->createImage(irr::video::ECF_R8G8B8, irr::core::dimension2du(width, height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = &rgb[(size_t(y) * width + x) * 3];
            image->setPixel(x, y, irr::video::SColor(255, p[0], p[1], p[2]));
        }
    return image;
}
