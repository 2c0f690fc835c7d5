/*
 * Draws the toy pieces that several pictures share onto a Canvas, each as a stack of shape fills
 * painted back to front. Shadows come first, then the body, then the highlights, so each later
 * fill lands over the earlier ones. Shapes are built as Sdf values such as circles, ellipses,
 * capsules, stars and rings. Paints are gradients, solid colours or lambdas that take a pixel
 * position. Confetti placement comes from valueNoise, so the same seed always draws the same
 * scatter.
 */
#include "Props.h"

#include <cmath>

namespace menuart {

static const float kPi = 3.14159265f;

Color ballColor(int index)
{
    // Indices of six and above wrap round, so index 7 gives the same colour as index 1.
    static const uint32_t colours[6] = {0xE8262B, 0x2DB34A, 0x2466D9, 0xFFCC1F, 0x2A2A30, 0xF4F4F0};
    return hex(colours[index % 6]);
}

void ball(Canvas& c, float cx, float cy, float r, Color base, bool withShadow)
{
    if (withShadow)
        c.shadow(ellipse(cx + r * 0.15f, cy + r * 0.9f, r * 0.9f, r * 0.28f), 0, 0, (int)(r * 0.15f) + 1, 0.35f);
    Color dark = shade(base, 0.45f), light = shade(base, 1.35f);
    // The body gradient is centred up and to the left of the middle and runs from a brightened
    // base to a darkened one, which gives the top-left lighting.
    c.fill(circle(cx, cy, r), radial(cx - r * 0.35f, cy - r * 0.4f, r * 1.55f, light, dark));
    // Bounce light from below and the glossy window highlight.
    c.draw(c.mask(circle(cx, cy, r)) * c.mask(circle(cx + r * 0.2f, cy + r * 0.9f, r * 0.75f), r * 0.5f),
           solid(shade(base, 1.2f)), 0.35f);
    // This is painted after the bounce light so the window highlight stays on top, and its
    // gradient fades from nearly opaque white to faint.
    c.fill(ellipse(cx - r * 0.32f, cy - r * 0.45f, r * 0.42f, r * 0.26f),
           linear(0, cy - r * 0.7f, hex(0xFFFFFF, 0.95f), 0, cy - r * 0.2f, hex(0xFFFFFF, 0.1f)));
    // A small soft speck at the lower right, drawn last over everything else.
    c.fill(circle(cx + r * 0.38f, cy + r * 0.35f, r * 0.09f), hex(0xFFFFFF, 0.5f));
}

void sparkle(Canvas& c, float cx, float cy, float size, Color tint)
{
    c.fill(circle(cx, cy, size * 0.9f), radial(cx, cy, size * 0.9f, withAlpha(tint, 0.55f), withAlpha(tint, 0)));
    c.fill(star(cx, cy, size, size * 0.18f, 4, 0), tint);
}

void sparkles(Canvas& c, std::initializer_list<Twinkle> twinkles, Color tint)
{
    for (const Twinkle& t : twinkles)
        sparkle(c, t.x, t.y, t.size, tint);
}

void confetti(Canvas& c, float x0, float y0, float x1, float y1, int count, uint32_t seed)
{
    static const uint32_t colours[] = {0xE8262B, 0x2DB34A, 0x2466D9, 0xFFCC1F, 0xFF7FCB, 0x35C8E8};
    for (int i = 0; i < count; ++i) {
        // Each quantity samples valueNoise with its own seed offset (seed, seed + 1, and so on),
        // so one piece's position, angle and length vary independently.
        float x = x0 + (x1 - x0) * valueNoise(i * 13.37f + 0.5f, 2.5f, seed);
        float y = y0 + (y1 - y0) * valueNoise(3.5f, i * 7.77f + 0.5f, seed + 1);
        float angle = valueNoise(i * 3.1f, i * 1.3f, seed + 2) * kPi * 2;
        // The length is 5 px plus up to 4 px of noise, and each piece is a capsule of radius 2.2
        // centred on (x, y) along the chosen angle.
        float len = 5.0f + 4.0f * valueNoise(i * 1.7f, 9.5f, seed + 3);
        float ca = std::cos(angle), sa = std::sin(angle);
        // Colours repeat every six pieces.
        Color col = hex(colours[i % 6]);
        c.fill(capsule(x - ca * len / 2, y - sa * len / 2, x + ca * len / 2, y + sa * len / 2, 2.2f),
               linear(x, y - 3, shade(col, 1.3f), x, y + 3, shade(col, 0.75f)));
    }
}

void rail(Canvas& c, float ax, float ay, float bx, float by, float t)
{
    Sdf body = capsule(ax, ay, bx, by, t / 2);
    c.shadow(body, 3, 5, 4, 0.35f);
    // The normal to a→b is flipped to point down the picture (positive y), so `across` runs from 0
    // on the upper edge to 1 on the lower one whichever end is given first. For a = (60, 104) and
    // b = (226, 146) the normal is (-42, 166) before normalising and needs no flip.
    float nx = -(by - ay), ny = bx - ax, len = std::hypot(nx, ny);
    nx /= len;
    ny /= len;
    if (ny < 0) {
        nx = -nx;
        ny = -ny;
    }
    float mx = (ax + bx) / 2, my = (ay + by) / 2;
    Paint metal = brushed(hex(0xF2F5F8), hex(0x6C7787), 0, 1, 11);
    c.fill(body, [=](float x, float y) {
        float across = ((x - mx) * nx + (y - my) * ny) / t + 0.5f; // 0 top edge, 1 bottom edge
        return metal(x + y * 0.3f, across);
    });
    c.fill(capsule(ax, ay, bx, by, t * 0.08f), hex(0x3B4452, 0.45f));
    c.fill(ring(body, 0.6f), hex(0x2E3644, 0.6f));
}

void rays(Canvas& c, float cx, float cy, float radius, int count, Color tint, float opacity)
{
    Sdf wedges = [=](float x, float y) {
        // `a` counts sectors, with one full turn giving `count`, so `f` is the position within the
        // current sector from 0 to 1.
        float a = std::atan2(y - cy, x - cx) * count / (2 * kPi);
        float f = a - std::floor(a);
        // The value is negative over the middle 44% of each sector (f between 0.28 and 0.72). It
        // is scaled by one sector's arc length at that radius, so it grows in pixels rather than
        // in angle. With 16 rays, each 22.5-degree sector holds a 9.9-degree wedge.
        return (std::fabs(f - 0.5f) - 0.22f) * std::hypot(x - cx, y - cy) * 2 * kPi / count;
    };
    c.draw(c.mask(wedges) * c.mask(circle(cx, cy, radius * 0.75f), radius * 0.6f),
           radial(cx, cy, radius, tint, withAlpha(tint, 0)), opacity);
}

void plasticButton(Canvas& c, float cx, float cy, float r, Color base)
{
    c.shadow(circle(cx, cy, r), 1, 1, 1, 0.45f);
    c.fill(circle(cx, cy, r), hex(0x1B2440));
    // The fill is inset by 1.2 px over the dark disc, so a thin dark rim stays visible.
    c.fill(circle(cx, cy, r - 1.2f), linear(0, cy - r, shade(base, 1.3f), 0, cy + r, shade(base, 0.6f)));
    c.fill(ellipse(cx, cy - r * 0.45f, r * 0.7f, r * 0.38f),
           linear(0, cy - r, hex(0xFFFFFF, 0.65f), 0, cy - r * 0.1f, hex(0xFFFFFF, 0.05f)));
}

} // namespace menuart
