/*
 * Keeps a picture as premultiplied colour and composites onto it "over". Paints give
 * straight-alpha colours, and draw premultiplies them by coverage times opacity as it blends. fill
 * and shadow only build a mask from a shape and hand it to draw. place blends a picture that is
 * already premultiplied, and write turns pixels back to straight alpha for the PNG.
 */
#include "Canvas.h"

#include <cmath>
#include <filesystem>
#include <irrlicht.h>
#include "tools/OutputPlace.h"

namespace menuart {

// Pixels start all zero, which is fully transparent.
Canvas::Canvas(int width, int height) : w(width), h(height), px(size_t(width) * height) {}

void Canvas::draw(const Mask& coverage, const Paint& paint, float opacity)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The paint is sampled only where coverage is positive, so pixels outside the mask
            // keep their value untouched.
            float cov = coverage.at(x, y) * opacity;
            if (cov <= 0.0f)
                continue;
            Color s = paint(x + 0.5f, y + 0.5f);
            // The paint's straight alpha is scaled by coverage to give the premultiplied weight.
            // Example: a white paint at half coverage over an empty pixel leaves r = 0.5 and a =
            // 0.5, and write turns that back into r = 1 at half alpha.
            float a = s.a * cov;
            Color& d = px[size_t(y) * w + x];
            d.r = s.r * a + d.r * (1 - a);
            d.g = s.g * a + d.g * (1 - a);
            d.b = s.b * a + d.b * (1 - a);
            d.a = a + d.a * (1 - a);
        }
}

void Canvas::fill(const Sdf& shape, const Paint& paint, float opacity)
{
    draw(mask(shape), paint, opacity);
}

void Canvas::fill(const Sdf& shape, Color c, float opacity)
{
    draw(mask(shape), solid(c), opacity);
}

// The mask is moved before it is blurred, so the soft edge surrounds the offset copy. A blur of 0
// leaves a hard-edged copy.
void Canvas::shadow(const Mask& coverage, int dx, int dy, int blur, float opacity, Color c)
{
    draw(coverage.shifted(dx, dy).blurred(blur), solid(c), opacity);
}

void Canvas::shadow(const Sdf& shape, int dx, int dy, int blur, float opacity, Color c)
{
    shadow(mask(shape), dx, dy, blur, opacity, c);
}

// Pixels of picture that land outside this canvas are clipped, and the picture is not scaled.
void Canvas::place(const Canvas& picture, int x, int y)
{
    for (int py = 0; py < picture.h; ++py)
        for (int px0 = 0; px0 < picture.w; ++px0) {
            int tx = x + px0, ty = y + py;
            if (tx < 0 || ty < 0 || tx >= w || ty >= h)
                continue;
            const Color& s = picture.px[size_t(py) * picture.w + px0];
            Color& d = px[size_t(ty) * w + tx];
            // The source is already premultiplied, so its colour is added as it stands rather than
            // being multiplied by s.a again.
            d.r = s.r + d.r * (1 - s.a);
            d.g = s.g + d.g * (1 - s.a);
            d.b = s.b + d.b * (1 - s.a);
            d.a = s.a + d.a * (1 - s.a);
        }
}

bool Canvas::write(irr::video::IVideoDriver* driver, const std::string& path) const
{
    generators::clearNonRegular(path);
    using namespace irr;
    video::IImage* image = driver->createImage(video::ECF_A8R8G8B8, core::dimension2d<u32>(w, h));
    // On this path nothing is written and false is returned.
    if (!image)
        return false;
    // Rounds to nearest, so 0.5 becomes 128, and out-of-range values clamp to 0 or 255.
    auto byte = [](float v) { return (u32)std::lround(clamp01(v) * 255.0f); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color& c = px[size_t(y) * w + x];
            float un = c.a > 0.0f ? 1.0f / c.a : 0.0f; // back to straight alpha for PNG
            image->setPixel(x, y, video::SColor(byte(c.a), byte(c.r * un), byte(c.g * un), byte(c.b * un)));
        }
    bool ok = driver->writeImageToFile(image, path.c_str());
    // The image is released whatever writeImageToFile returned.
    image->drop();
    return ok;
}

} // namespace menuart
