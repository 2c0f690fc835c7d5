// The collector's slot plaques. An empty slot is a cream plaque with a
// thick ring of its colour round a dark hollow, outlined in charcoal so
// white and black rings show as well: a socket waiting for that colour,
// which no ball is mistaken for. A filled slot (slot-fill.png) turns the
// plaque gold with a white tick, so the filled slots light up beside the
// tube and the ball between them shows what filled it.
#include "kit/Image.h"
#include "kit/Paint.h"
#include "kit/Registry.h"

#include <cmath>

namespace {

using assetgen::Colour;
using assetgen::rgb;

const int Size = 128;
const Colour Plaque = rgb(214, 208, 192);
const Colour Outline = rgb(40, 42, 50);

// Distance from the plaque's centre, 1 at the middle of its sides.
double radiusAt(double u, double v) { return std::hypot(u * 2 - 1, v * 2 - 1); }

// 1 within [inner, outer] of the radius, soft over about a texel.
double band(double r, double inner, double outer)
{
    const double soft = 1.5 / Size;
    return assetgen::smoothstep(inner - soft, inner + soft, r) * (1 - assetgen::smoothstep(outer - soft, outer + soft, r));
}

// The plaque itself: mottled, with a bevelled charcoal edge.
Colour plaque(const Colour& colour, double u, double v, unsigned seed)
{
    Colour c = assetgen::scale(colour, 0.94 + 0.1 * assetgen::mottle(u, v, 4, 3, seed));
    const double edge = std::fmin(std::fmin(u, 1 - u), std::fmin(v, 1 - v));
    return assetgen::mix(c, Outline, 0.6 * (1 - assetgen::smoothstep(0.02, 0.05, edge)));
}

assetgen::Image emptySlot(const Colour& colour, unsigned seed)
{
    return assetgen::paintImage(Size, Size, [&](double u, double v) {
        const double r = radiusAt(u, v);
        Colour c = plaque(Plaque, u, v, seed);
        // The hollow: the slot colour deep in shade, darker at its middle.
        const Colour hollow = assetgen::mix(Outline, colour, 0.35 + 0.2 * assetgen::smoothstep(0.0, 0.45, r));
        c = assetgen::mix(c, hollow, 1 - assetgen::smoothstep(0.43, 0.45, r));
        c = assetgen::mix(c, colour, band(r, 0.45, 0.84));
        c = assetgen::mix(c, Outline, band(r, 0.84, 0.92) + band(r, 0.41, 0.45));
        return c;
    });
}

// A tick from lower left up to the right, as distance to its two strokes.
double onTick(double u, double v)
{
    auto segment = [](double px, double py, double ax, double ay, double bx, double by) {
        const double dx = bx - ax, dy = by - ay;
        const double t = assetgen::clamp01(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy));
        return std::hypot(px - ax - t * dx, py - ay - t * dy);
    };
    const double d = std::fmin(segment(u, v, 0.27, 0.52, 0.43, 0.68), segment(u, v, 0.43, 0.68, 0.74, 0.32));
    return 1 - assetgen::smoothstep(0.055, 0.07, d);
}

assetgen::Image filledSlot()
{
    return assetgen::paintImage(Size, Size, [](double u, double v) {
        Colour c = plaque(rgb(246, 190, 36), u, v, 77);
        c = assetgen::mix(c, rgb(200, 140, 20), band(radiusAt(u, v), 0.84, 0.92));
        return assetgen::mix(c, rgb(250, 248, 240), onTick(u, v));
    });
}

assetgen::Image redSlot() { return emptySlot(rgb(226, 36, 36), 71); }
assetgen::Image greenSlot() { return emptySlot(rgb(40, 186, 60), 72); }
assetgen::Image blueSlot() { return emptySlot(rgb(36, 110, 230), 73); }
assetgen::Image yellowSlot() { return emptySlot(rgb(250, 214, 30), 74); }
assetgen::Image blackSlot() { return emptySlot(rgb(44, 44, 50), 75); }
// Whites are painted a shade down: lit by both level lights a painted
// colour comes out about a quarter brighter, and a pure white burns.
assetgen::Image whiteSlot() { return emptySlot(rgb(206, 202, 192), 76); }

const assetgen::TextureEntry red("Data/Texture/slot-red.png", redSlot);
const assetgen::TextureEntry green("Data/Texture/slot-green.png", greenSlot);
const assetgen::TextureEntry blue("Data/Texture/slot-blue.png", blueSlot);
const assetgen::TextureEntry yellow("Data/Texture/slot-yellow.png", yellowSlot);
const assetgen::TextureEntry black("Data/Texture/slot-black.png", blackSlot);
const assetgen::TextureEntry white("Data/Texture/slot-white.png", whiteSlot);
const assetgen::TextureEntry filled("Data/Texture/slot-fill.png", filledSlot);

} // namespace
