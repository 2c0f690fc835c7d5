#pragma once
// A small floating-point RGBA canvas for painting GUI art with soft,
// anti-aliased shapes, written out through the engine's image writer.
#include <irrlicht.h>

#include <functional>
#include <string>
#include <vector>

struct Rgba
{
    float r, g, b, a;
};

// Linear blend between two colours, t in 0..1.
Rgba mix(const Rgba& a, const Rgba& b, float t);
// Colour from 0..255 channels.
Rgba rgb(int r, int g, int b, float a = 1.0f);
// Repeatable pseudo-random value in 0..1 for an integer.
float hashNoise(int n);

struct RoundRect
{
    float x1, y1, x2, y2, radius;
    // Signed distance from a point to the shape's edge (negative inside).
    float distance(float x, float y) const;
};

class Canvas
{
public:
    Canvas(int width, int height);

    int width() const { return w; }
    int height() const { return h; }

    // Paints `shape` with the colour the function gives at each pixel; `softness`
    // widens the anti-aliased edge (shadows use a wide one).
    void fill(const RoundRect& shape, const std::function<Rgba(int x, int y)>& colour, float softness = 1.0f);
    // Paints every pixel for which the function gives a colour with alpha.
    void paint(const std::function<Rgba(int x, int y)>& colour);
    void blend(int x, int y, const Rgba& colour, float coverage);
    Rgba at(int x, int y) const { return pixels[y * w + x]; }

    bool save(irr::video::IVideoDriver* driver, const std::string& path) const;

private:
    int w, h;
    std::vector<Rgba> pixels;
};
