/*
 * A small 2D kit: colour arithmetic, paints and shapes, all as closures evaluated per pixel. A
 * Paint maps a point to a straight-alpha colour, and its gradients project the point onto a line
 * or a radius and mix two colours. An Sdf maps a point to a signed distance, and shapes combine by
 * min and max, so complex outlines stay closures that Mask samples later. Noise comes from an
 * integer hash of lattice points, smoothed by valueNoise and used by grain, wood and brushed.
 */
#include "Kit.h"

#include <algorithm>
#include <cmath>

namespace menuart {

Color hex(uint32_t rgb, float alpha)
{
    // Bits 16 to 23 give red, bits 8 to 15 green and bits 0 to 7 blue, each divided by 255. Alpha
    // is passed separately.
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}

Color mix(const Color& a, const Color& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color shade(const Color& c, float factor)
{
    // For factor 1 and above, the colour mixes toward white by factor minus 1, capped at 1. So
    // 1.25 goes a quarter of the way, and 2 or more gives white. Below 1 the channels are scaled
    // down. Alpha never changes.
    if (factor >= 1.0f) {
        Color white{1, 1, 1, c.a};
        return mix(c, white, std::min(1.0f, factor - 1.0f));
    }
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

Color withAlpha(Color c, float alpha)
{
    c.a = alpha;
    return c;
}

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

float smoothstep(float edge0, float edge1, float v)
{
    // If edge0 is greater than edge1, the result falls as v rises. Mask::of uses this to map
    // inside to 1.
    float t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

Paint solid(Color c)
{
    return [c](float, float) { return c; };
}

Paint linear(float x0, float y0, Color c0, float x1, float y1, Color c1)
{
    float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    return [=](float x, float y) {
        // The point is projected onto the gradient vector and t is clamped, so colours hold flat
        // beyond either end. Example: from y 4 to y 62, a point at y 33 gets t = 0.5.
        return mix(c0, c1, clamp01(((x - x0) * dx + (y - y0) * dy) / len2));
    };
}

Paint linear3(float x0, float y0, Color c0, float x1, float y1, Color c1, Color mid)
{
    float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    return [=](float x, float y) {
        float t = clamp01(((x - x0) * dx + (y - y0) * dy) / len2);
        // The first half of the span blends c0 into mid and the second half blends mid into c1,
        // each stretched to the full 0 to 1 range.
        return t < 0.5f ? mix(c0, mid, t * 2) : mix(mid, c1, t * 2 - 1);
    };
}

Paint radial(float cx, float cy, float radius, Color inner, Color outer)
{
    return [=](float x, float y) {
        // t is the distance from the centre divided by the radius, so everything at or beyond
        // radius gets outer.
        return mix(inner, outer, clamp01(std::hypot(x - cx, y - cy) / radius));
    };
}

static float hash(int x, int y, uint32_t seed)
{
    uint32_t h = seed * 0x9E3779B9u ^ (uint32_t)x * 0x85EBCA6Bu ^ (uint32_t)y * 0xC2B2AE35u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // Keeps the low 24 bits, which gives a value from 0 to 1.
    return (h & 0xFFFFFF) / float(0xFFFFFF);
}

float valueNoise(float x, float y, uint32_t seed)
{
    int ix = (int)std::floor(x), iy = (int)std::floor(y);
    float fx = x - ix, fy = y - iy;
    // The fractions are eased with the smoothstep curve, so the noise has no visible creases at
    // lattice lines.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    float a = hash(ix, iy, seed), b = hash(ix + 1, iy, seed);
    float c = hash(ix, iy + 1, seed), d = hash(ix + 1, iy + 1, seed);
    // This is bilinear interpolation of the four corner hashes, so at integer points the result
    // equals that point's hash.
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

Paint grain(Paint p, float amount, float scale, uint32_t seed)
{
    return [=](float x, float y) {
        Color c = p(x, y);
        // A coarse layer at x/scale, weighted 0.6, is mixed with per-pixel noise on another seed,
        // weighted 0.4.
        float n = valueNoise(x / scale, y / scale, seed) * 0.6f + valueNoise(x, y, seed + 7) * 0.4f;
        // n in 0 to 1 maps to a brightness factor of 1 ± amount. With amount 0.06 the range is
        // 0.94 to 1.06, clamped per channel, and alpha is kept.
        float f = 1.0f + (n - 0.5f) * 2.0f * amount;
        return Color{clamp01(c.r * f), clamp01(c.g * f), clamp01(c.b * f), c.a};
    };
}

Paint wood(Color light, Color dark, float dx, float dy, uint32_t seed)
{
    float len = std::hypot(dx, dy);
    dx /= len;
    dy /= len;
    return [=](float x, float y) {
        // along runs in the grain direction and across runs perpendicular to it, so the stripes
        // lie along (dx, dy).
        float along = x * dx + y * dy, across = -x * dy + y * dx;
        float warp = valueNoise(along / 40.0f, across / 6.0f, seed) * 5.0f;
        // The stripes repeat every 2π/0.9, about 7 pixels, across the grain, and noise bends them
        // by up to 5 pixels.
        float stripe = 0.5f + 0.5f * std::sin((across + warp) * 0.9f);
        float fine = valueNoise(along / 3.0f, across * 1.5f, seed + 3);
        // The blend tops out at 0.55 + 0.25 = 0.8, so the pure dark colour is never reached.
        return mix(light, dark, clamp01(stripe * 0.55f + fine * 0.25f));
    };
}

Paint brushed(Color light, Color dark, float y0, float y1, uint32_t seed)
{
    return [=](float x, float y) {
        float t = clamp01((y - y0) / (y1 - y0));
        // The sheen peaks at 30% of the way from y0 to y1 and falls off on both sides.
        float sheen = 0.5f + 0.5f * std::cos((t - 0.3f) * 5.0f);
        Color c = mix(dark, light, sheen);
        float streak = valueNoise(x / 25.0f, y * 2.0f, seed) - 0.5f;
        // streak lies within ±0.5, so the factor stays within 1 ± 0.09. Above 1, shade lightens
        // toward white, and below 1 it darkens.
        return shade(c, 1.0f + streak * 0.18f);
    };
}

Sdf circle(float cx, float cy, float r)
{
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf ellipse(float cx, float cy, float rx, float ry)
{
    return [=](float x, float y) {
        float k = std::hypot((x - cx) / rx, (y - cy) / ry);
        // This is an approximate distance. It is zero exactly on the ellipse and is scaled by the
        // smaller radius, so anti-aliasing along the wide side is a little softer. It is exact
        // when rx equals ry.
        return (k - 1.0f) * std::min(rx, ry);
    };
}

Sdf roundRect(float x0, float y0, float x1, float y1, float radius)
{
    float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    // The half extents are shrunk by radius, and the corner rounding adds it back in the return,
    // so the outline still reaches x0..x1 and y0..y1.
    float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
    return [=](float x, float y) {
        float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Sdf capsule(float ax, float ay, float bx, float by, float halfWidth)
{
    return [=](float x, float y) {
        float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        // t is clamped to the segment, so the ends are round caps.
        float t = clamp01((px * dx + py * dy) / (dx * dx + dy * dy));
        return std::hypot(px - dx * t, py - dy * t) - halfWidth;
    };
}

Sdf polygon(std::vector<Pt> p)
{
    return [p](float x, float y) {
        float d = 1e9f;
        bool inside = false;
        // The same loop takes the nearest distance to any edge and does an even-odd ray-crossing
        // test for the sign. Points can be in either winding order.
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
            float ex = p[j].x - p[i].x, ey = p[j].y - p[i].y;
            float wx = x - p[i].x, wy = y - p[i].y;
            float t = clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey));
            d = std::min(d, std::hypot(wx - ex * t, wy - ey * t));
            // The division by ey only runs when the edge crosses the point's height, so ey is
            // never zero there.
            if ((p[i].y > y) != (p[j].y > y) && x < p[i].x + ex * (y - p[i].y) / ey)
                inside = !inside;
        }
        return inside ? -d : d;
    };
}

Sdf star(float cx, float cy, float outer, float inner, int points, float turnDeg)
{
    std::vector<Pt> p;
    for (int i = 0; i < points * 2; ++i) {
        // A start angle of -90 degrees points straight up on screen, where y grows downward. Outer
        // and inner points alternate, giving 2 * points vertices.
        float a = (turnDeg - 90.0f) * 3.14159265f / 180.0f + i * 3.14159265f / points;
        float r = (i % 2) ? inner : outer;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(p);
}

Sdf gear(float cx, float cy, float r, float tooth, int teeth)
{
    return [=](float x, float y) {
        float a = std::atan2(y - cy, x - cx);
        float wave = std::cos(a * teeth);
        // The radius rises by tooth wherever cos(a * teeth) is above about 0.25, which gives
        // flat-topped teeth. The value is only an approximate distance.
        float bump = smoothstep(-0.25f, 0.25f, wave);
        return std::hypot(x - cx, y - cy) - (r + tooth * bump);
    };
}

Sdf arc(float cx, float cy, float r, float hw, float a0Deg, float a1Deg)
{
    const float k = 3.14159265f / 180.0f;
    float a0 = a0Deg * k, span = (a1Deg - a0Deg) * k;
    float e0x = cx + r * std::cos(a0), e0y = cy + r * std::sin(a0);
    float e1x = cx + r * std::cos(a0 + span), e1y = cy + r * std::sin(a0 + span);
    return [=](float x, float y) {
        float a = std::atan2(y - cy, x - cx) - a0;
        // The angle is measured from a0 and wrapped into 0..2π, so a span that crosses the -π/π
        // seam still works.
        a -= std::floor(a / (2 * 3.14159265f)) * 2 * 3.14159265f;
        // Inside the span, the band follows the circle. Outside it, the nearest end point gives
        // round caps. Example: for an arc from 0 to 90 degrees, a point at 180 degrees gets the
        // end caps.
        if (a <= span)
            return std::fabs(std::hypot(x - cx, y - cy) - r) - hw;
        return std::min(std::hypot(x - e0x, y - e0y), std::hypot(x - e1x, y - e1y)) - hw;
    };
}

Sdf unite(Sdf a, Sdf b) { return [=](float x, float y) { return std::min(a(x, y), b(x, y)); }; }
Sdf intersect(Sdf a, Sdf b) { return [=](float x, float y) { return std::max(a(x, y), b(x, y)); }; }
// Keeps a outside b by intersecting a with b negated.
Sdf subtract(Sdf a, Sdf b) { return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); }; }
// The band lies along a's zero contour, with hw on each side.
Sdf ring(Sdf a, float hw) { return [=](float x, float y) { return std::fabs(a(x, y)) - hw; }; }
// Subtracting moves the zero contour outward by `by` pixels, or inward for negative values.
Sdf grow(Sdf a, float by) { return [=](float x, float y) { return a(x, y) - by; }; }

// toShape maps a picture point into the shape's own coordinates. For a mirror, pass the mirror
// itself, since it is its own inverse.
Sdf transformed(Sdf a, std::function<Pt(float, float)> toShape)
{
    return [=](float x, float y) {
        Pt p = toShape(x, y);
        return a(p.x, p.y);
    };
}

} // namespace menuart
