/*
 * Paints shapes into rectangular cells of a packed-colour pixel buffer, writes that buffer out as
 * an image through an engine video driver, and supplies seeded value noise. paintCell asks a Shape
 * for Ink at each pixel of a padded cell and stores it as grey with alpha. save copies the buffer
 * into an A8R8G8B8 image and writes it to a path. valueNoise blends hashed lattice corners, so the
 * same inputs always give the same texture.
 */
#include "Canvas.h"

#include <filesystem>
#include "tools/OutputPlace.h"

namespace fxgen {

void Canvas::paintCell(float left, float right, float top, float bottom, int padding, const Shape& shape)
{
    // Ceil on the leading edge and floor on the trailing one keep only whole pixels inside the
    // cell, e.g. width 64, cell 0..0.5, padding 2 gives x0 = 2 and x1 = 30, so pixels 2 to 29. If
    // the padding eats the whole cell, the loops paint nothing.
    const int x0 = (int)std::ceil(left * width) + padding;
    const int x1 = (int)std::floor(right * width) - padding;  // exclusive
    const int y0 = (int)std::ceil(top * height) + padding;
    const int y1 = (int)std::floor(bottom * height) - padding;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Pixel centres mapped to -1..1 over the padded area.
            const float lx = ((x + 0.5f) - x0) / (x1 - x0) * 2 - 1;
            const float ly = ((y + 0.5f) - y0) / (y1 - y0) * 2 - 1;
            const Ink ink = shape(lx, ly);
            // Ink is clamped to 0..1 before rounding, so out-of-range values saturate at 0 or 255.
            const unsigned a = (unsigned)std::lround(clamp01(ink.alpha) * 255);
            const unsigned g = (unsigned)std::lround(clamp01(ink.grey) * 255);
            set(x, y, irr::video::SColor(a, g, g, g));
        }
    }
}

bool Canvas::save(irr::video::IVideoDriver* driver, const std::string& path) const
{
    generators::clearNonRegular(path);
    irr::video::IImage* image =
        driver->createImage(irr::video::ECF_A8R8G8B8, irr::core::dimension2d<irr::u32>(width, height));
    // A failed image creation reports false, and nothing is written.
    if (!image)
        return false;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image->setPixel(x, y, irr::video::SColor(pixels[y * width + x]));
    const bool written = driver->writeImageToFile(image, path.c_str());
    // The image is released whether or not the write succeeded.
    image->drop();
    return written;
}

namespace {
float lattice(int x, int y, uint32_t seed)
{
    uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits are scaled, so the value lies in 0..1 inclusive.
    return (h & 0xFFFFFF) / float(0xFFFFFF);
}
}  // namespace

float valueNoise(float x, float y, uint32_t seed)
{
    // Floor rather than truncation, so x = -0.25 gives ix = -1 and fx = 0.75.
    const int ix = (int)std::floor(x), iy = (int)std::floor(y);
    const float fx = x - ix, fy = y - iy;
    // The weight 3f²-2f³ is 0 at f = 0 and 1 at f = 1, so the noise meets the lattice values
    // exactly and stays continuous across cells.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = lattice(ix, iy, seed) + (lattice(ix + 1, iy, seed) - lattice(ix, iy, seed)) * sx;
    const float bottom =
        lattice(ix, iy + 1, seed) + (lattice(ix + 1, iy + 1, seed) - lattice(ix, iy + 1, seed)) * sx;
    return top + (bottom - top) * sy;
}

}  // namespace fxgen
