#pragma once
// A small RGBA canvas for the effect textures, written through the engine's image writer.
#include <irrlicht.h>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fxgen {

// What a shape gives at a point: brightness of the grey and its coverage.
struct Ink
{
    float grey;   // 0..1; the colour itself comes from the particle's vertex colour
    float alpha;  // 0..1
};

// A shape over local coordinates x, y in -1..1 (y down), centred in its cell.
typedef std::function<Ink(float x, float y)> Shape;

class Canvas
{
public:
    Canvas(int width, int height) : width(width), height(height), pixels(width * height, 0) {}

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    void set(int x, int y, irr::video::SColor c) { pixels[y * width + x] = c.color; }

    // Paints `shape` into the cell left..right x top..bottom (texture fractions),
    // keeping `padding` pixels clear all round so mipmaps don't pick up a neighbour.
    void paintCell(float left, float right, float top, float bottom, int padding, const Shape& shape);

    // Writes the canvas as a PNG through the engine; false when it cannot be written.
    bool save(irr::video::IVideoDriver* driver, const std::string& path) const;

private:
    int width, height;
    std::vector<uint32_t> pixels;
};

// Deterministic value noise in 0..1 with smooth interpolation between lattice points.
float valueNoise(float x, float y, uint32_t seed);

inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float smoothstep(float edge0, float edge1, float v)
{
    const float t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

}  // namespace fxgen
