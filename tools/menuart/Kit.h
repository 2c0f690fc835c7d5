// A small 2D drawing kit for the menu pictures: colours, paints (how a
// covered pixel is coloured), signed distance shapes (what is covered) and
// coverage masks built from them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace menuart {

struct Color {
    float r = 0, g = 0, b = 0, a = 0; // straight alpha, 0..1
};

Color hex(uint32_t rgb, float alpha = 1.0f);
Color mix(const Color& a, const Color& b, float t);
Color shade(const Color& c, float factor); // factor > 1 lightens toward white
Color withAlpha(Color c, float alpha);

float clamp01(float v);
float smoothstep(float edge0, float edge1, float v);

// A paint answers the colour at a point of the picture.
using Paint = std::function<Color(float x, float y)>;
Paint solid(Color c);
Paint linear(float x0, float y0, Color c0, float x1, float y1, Color c1);
Paint linear3(float x0, float y0, Color c0, float x1, float y1, Color c1, Color mid);
Paint radial(float cx, float cy, float radius, Color inner, Color outer);
// Subtle brightness noise over a paint (plastic grain, paper).
Paint grain(Paint p, float amount, float scale, uint32_t seed);
// Lacquered wood: stripes of grain along the direction (dx, dy).
Paint wood(Color light, Color dark, float dx, float dy, uint32_t seed);
// Brushed metal: fine streaks along x over a vertical sheen.
Paint brushed(Color light, Color dark, float y0, float y1, uint32_t seed);

float valueNoise(float x, float y, uint32_t seed); // 0..1, smooth

// A signed distance shape: negative inside, in pixels.
using Sdf = std::function<float(float x, float y)>;
Sdf circle(float cx, float cy, float r);
Sdf ellipse(float cx, float cy, float rx, float ry);
Sdf roundRect(float x0, float y0, float x1, float y1, float radius);
Sdf capsule(float ax, float ay, float bx, float by, float halfWidth);
struct Pt { float x, y; };
Sdf polygon(std::vector<Pt> points);
Sdf star(float cx, float cy, float outer, float inner, int points, float turnDeg);
Sdf gear(float cx, float cy, float r, float tooth, int teeth);
// A round-ended band along a circle from angle a0 to a1 (degrees, clockwise on screen).
Sdf arc(float cx, float cy, float r, float halfWidth, float a0Deg, float a1Deg);
Sdf unite(Sdf a, Sdf b);
Sdf intersect(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf b);
Sdf ring(Sdf a, float halfWidth); // a band along the outline of a
Sdf grow(Sdf a, float by);
Sdf transformed(Sdf a, std::function<Pt(float x, float y)> toShape);

// Coverage 0..1 per pixel.
class Mask {
public:
    Mask(int width, int height);
    // Anti-aliased over one pixel; soft > 0 feathers the edge over that many pixels.
    static Mask of(int width, int height, const Sdf& shape, float soft = 0.0f);
    int width() const { return w; }
    int height() const { return h; }
    float at(int x, int y) const;
    float& ref(int x, int y) { return v[y * w + x]; }
    Mask operator*(const Mask& o) const; // intersection
    Mask operator-(const Mask& o) const; // this without o
    Mask operator|(const Mask& o) const; // union
    Mask dilated(float radius) const;
    Mask blurred(int radius) const;
    Mask shifted(int dx, int dy) const;
    Mask scaled(float factor) const; // coverage times factor
private:
    int w, h;
    std::vector<float> v;
};

} // namespace menuart
