/*
 * Holds per-pixel coverage as row-major floats from 0 to 1. Masks are sampled from signed distance
 * shapes and combined element by element. dilated, blurred and shifted return new masks and treat
 * everything outside the bounds as zero. The combining operators loop over this mask's size and
 * assume o has the same dimensions.
 */
#include "Kit.h"

#include <algorithm>
#include <cmath>

namespace menuart {

Mask::Mask(int width, int height) : w(width), h(height), v(size_t(width) * height, 0.0f) {}

Mask Mask::of(int width, int height, const Sdf& shape, float soft)
{
    Mask m(width, height);
    // soft widens the ramp beyond the one-pixel anti-aliasing edge.
    float edge = 1.0f + soft;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float d = shape(x + 0.5f, y + 0.5f);
            // Each shape is sampled at pixel centres. Without soft, coverage ramps linearly over
            // one pixel: d = 0 gives 0.5, d = -0.5 gives 1 and d = 0.5 gives 0. With soft, a
            // smoothstep of width 1 + soft is centred on the outline.
            m.v[y * width + x] = soft > 0 ? smoothstep(edge * 0.5f, -edge * 0.5f, d) : clamp01(0.5f - d);
        }
    return m;
}

float Mask::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= w || y >= h)
        return 0.0f;
    return v[y * w + x];
}

Mask Mask::operator*(const Mask& o) const
{
    Mask m(w, h);
    for (size_t i = 0; i < v.size(); ++i)
        m.v[i] = v[i] * o.v[i];
    return m;
}

Mask Mask::operator-(const Mask& o) const
{
    Mask m(w, h);
    for (size_t i = 0; i < v.size(); ++i)
        m.v[i] = v[i] * (1.0f - o.v[i]);
    return m;
}

Mask Mask::operator|(const Mask& o) const
{
    Mask m(w, h);
    for (size_t i = 0; i < v.size(); ++i)
        m.v[i] = std::max(v[i], o.v[i]);
    return m;
}

Mask Mask::dilated(float radius) const
{
    struct Tap { int dx, dy; float weight; };
    std::vector<Tap> taps;
    int r = (int)std::ceil(radius);
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            // Each tap's weight falls from 1 to 0 over the last pixel of the radius. For radius 1,
            // the centre gets 1, the four side neighbours 0.5, and the diagonals about 0.09.
            float weight = clamp01(radius + 0.5f - std::hypot((float)dx, (float)dy));
            if (weight > 0)
                taps.push_back({dx, dy, weight});
        }
    Mask m(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float best = 0;
            for (const Tap& t : taps)
                best = std::max(best, at(x + t.dx, y + t.dy) * t.weight);
            m.v[y * w + x] = best;
        }
    return m;
}

// Three box passes per axis approximate a gaussian.
Mask Mask::blurred(int radius) const
{
    Mask m = *this;
    if (radius <= 0)
        return m;
    std::vector<float> line;
    for (int pass = 0; pass < 3; ++pass)
        for (int axis = 0; axis < 2; ++axis) {
            int n = axis == 0 ? w : h, lines = axis == 0 ? h : w;
            line.assign(n, 0.0f);
            for (int l = 0; l < lines; ++l) {
                auto idx = [&](int i) { return axis == 0 ? l * w + i : i * w + l; };
                for (int i = 0; i < n; ++i)
                    line[i] = m.v[idx(i)];
                float sum = 0;
                // The window starts centred on pixel 0, and samples beyond the line count as zero,
                // so coverage fades toward the borders.
                for (int i = -radius; i <= radius; ++i)
                    sum += (i >= 0 && i < n) ? line[i] : 0.0f;
                for (int i = 0; i < n; ++i) {
                    m.v[idx(i)] = sum / (2 * radius + 1);
                    // Slides the running sum by one pixel, adding the sample entering the window
                    // and dropping the one leaving it. Each pass costs O(n) whatever the radius.
                    int out = i - radius, in = i + radius + 1;
                    sum += (in < n ? line[in] : 0.0f) - (out >= 0 ? line[out] : 0.0f);
                }
            }
        }
    return m;
}

Mask Mask::shifted(int dx, int dy) const
{
    Mask m(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            m.v[y * w + x] = at(x - dx, y - dy);
    return m;
}

Mask Mask::scaled(float factor) const
{
    Mask m = *this;
    for (float& c : m.v)
        c = clamp01(c * factor);
    return m;
}

} // namespace menuart
