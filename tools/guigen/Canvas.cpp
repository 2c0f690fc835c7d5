/*
 * Helpers and a canvas for painting GUI art in floating point. Pixels hold straight (not
 * premultiplied) RGBA, starting fully transparent. Every drawing call ends in blend, which lays a
 * colour over what is there. fill gets each pixel's coverage from a RoundRect's signed distance,
 * giving anti-aliased edges. save clamps and rounds each channel to 8 bits and writes the image
 * through the engine driver.
 */
#include "Canvas.h"

#include <algorithm>
#include <filesystem>
#include <cmath>
#include "tools/OutputPlace.h"

Rgba mix(const Rgba& a, const Rgba& b, float t)
{
    // t is clamped, so values outside 0..1 return a or b exactly.
    t = std::min(1.0f, std::max(0.0f, t));
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba rgb(int r, int g, int b, float a)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

float hashNoise(int n)
{
    unsigned int x = (unsigned int)n * 747796405u + 2891336453u;
    x = ((x >> ((x >> 28u) + 4u)) ^ x) * 277803737u;
    x = (x >> 22u) ^ x;
    // Only the low 16 bits are kept, so both 0 and 1 can be returned.
    return (x & 0xFFFFu) / 65535.0f;
}

float RoundRect::distance(float x, float y) const
{
    const float cx = (x1 + x2) * 0.5f, cy = (y1 + y2) * 0.5f;
    const float hx = (x2 - x1) * 0.5f, hy = (y2 - y1) * 0.5f;
    const float qx = std::fabs(x - cx) - hx + radius, qy = std::fabs(y - cy) - hy + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // Example: box 0..10 by 0..10 with radius 2, point (5,5): qx = qy = -3, outside = 0, result -3
    // - 2 = -5, five pixels inside the edge.
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

Canvas::Canvas(int width, int height) : w(width), h(height), pixels(width * height, Rgba{0, 0, 0, 0}) {}

void Canvas::blend(int x, int y, const Rgba& c, float coverage)
{
    if (x < 0 || y < 0 || x >= w || y >= h)
        return;
    const float a = std::min(1.0f, std::max(0.0f, c.a * coverage));
    if (a <= 0.0f)
        return;
    Rgba& d = pixels[y * w + x];
    // This is "over" compositing. outA is never zero here, because a > 0.
    const float outA = a + d.a * (1.0f - a);
    d.r = (c.r * a + d.r * d.a * (1.0f - a)) / outA;
    d.g = (c.g * a + d.g * d.a * (1.0f - a)) / outA;
    d.b = (c.b * a + d.b * d.a * (1.0f - a)) / outA;
    d.a = outA;
}

void Canvas::fill(const RoundRect& shape, const std::function<Rgba(int, int)>& colour, float softness)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const float d = shape.distance(x + 0.5f, y + 0.5f);
            // The pixel centre on the edge (d = 0) gets 0.5. With softness 1, the ramp runs from d
            // = -0.5 (full) to d = 0.5 (none); softness 2.5 stretches it to ±1.25.
            const float coverage = std::min(1.0f, std::max(0.0f, 0.5f - d / softness));
            if (coverage > 0.0f)
                blend(x, y, colour(x, y), coverage);
        }
}

void Canvas::paint(const std::function<Rgba(int, int)>& colour)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            blend(x, y, colour(x, y), 1.0f);
}

bool Canvas::save(irr::video::IVideoDriver* driver, const std::string& path) const
{
    generators::clearNonRegular(path);
    using namespace irr;
    video::IImage* image = driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(w, h));
    // Example: 0.5 becomes lround(127.5) = 128. Values outside 0..1 are clamped first.
    auto channel = [](float v) { return (u32)std::lround(std::min(1.0f, std::max(0.0f, v)) * 255.0f); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const Rgba& p = pixels[y * w + x];
            image->setPixel(x, y, video::SColor(channel(p.a), channel(p.r), channel(p.g), channel(p.b)));
        }
    const bool written = driver->writeImageToFile(image, path.c_str());
    image->drop();
    return written;
}
