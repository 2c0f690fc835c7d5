// Pieces of the toy world shared by several pictures.
#pragma once

#include "Canvas.h"

#include <initializer_list>

namespace menuart {

// The six ball colours: red, green, blue, yellow, black, white.
Color ballColor(int index);
// A lacquered plastic ball lit from the top left, with its contact shadow.
void ball(Canvas& c, float cx, float cy, float r, Color base, bool withShadow = true);
// A four-pointed twinkle.
void sparkle(Canvas& c, float cx, float cy, float size, Color tint = hex(0xFFFFFF));
struct Twinkle {
    float x, y, size;
};
void sparkles(Canvas& c, std::initializer_list<Twinkle> twinkles, Color tint = hex(0xFFFFFF));
// Bits of coloured paper scattered in a box, deterministic by seed.
void confetti(Canvas& c, float x0, float y0, float x1, float y1, int count, uint32_t seed);
// A brushed metal rail from a to b, of the given thickness.
void rail(Canvas& c, float ax, float ay, float bx, float by, float thickness);
// Soft light rays around a centre (alternating wedges fading outward).
void rays(Canvas& c, float cx, float cy, float radius, int count, Color tint, float opacity);
// A round glossy plastic button filling a small icon.
void plasticButton(Canvas& c, float cx, float cy, float r, Color base);

} // namespace menuart
