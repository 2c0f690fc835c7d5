// The collector's slot discs. An empty slot is a glossy disc of its colour
// with a raised white ring and a darker hollow, so it reads as "put a ball
// of this colour here"; a filled slot is the see-through ring alone
// (slot-fill.png), through which the collected ball shows.
#include "kit/Paint.h"
#include "kit/Registry.h"

#include <cmath>

namespace {

using assetgen::Colour;
using assetgen::rgb;

const int Size = 128;

// Distance from the disc centre, 0 at the centre and 1 at the disc's edge.
double radiusAt(int x, int y)
{
    double u = (x + 0.5) / Size * 2 - 1, v = (y + 0.5) / Size * 2 - 1;
    return std::sqrt(u * u + v * v);
}

// The ring both kinds share: light rim between r 0.78 and 0.98.
double ringAmount(double r)
{
    return assetgen::smoothstep(0.74, 0.8, r) * (1 - assetgen::smoothstep(0.95, 1.0, r));
}

assetgen::Image slotDisc(const Colour& colour, const Colour& ring, unsigned seed)
{
    assetgen::Image image(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            double r = radiusAt(x, y);
            double u = (x + 0.5) / Size, v = (y + 0.5) / Size;
            double mottle = assetgen::tiledFbm(u * 4, v * 4, 4, 4, 2, seed);
            // A soft hollow towards the centre and a highlight up-left.
            double hollow = 1 - 0.25 * (1 - assetgen::smoothstep(0.0, 0.7, r));
            double dx = u - 0.38, dy = v - 0.34;
            double glint = 1 - assetgen::smoothstep(0.0, 0.16, std::sqrt(dx * dx + dy * dy));
            Colour c = assetgen::scale(colour, hollow * (0.94 + 0.1 * mottle));
            c = assetgen::mix(c, rgb(220, 220, 220), 0.45 * glint);
            c = assetgen::mix(c, ring, ringAmount(r));
            c.a = 1;
            image.at(x, y) = c;
        }
    return image;
}

// Whites are painted a shade down: lit by both level lights a painted
// colour comes out about a quarter brighter, and a pure white burns.
const Colour WhiteRing = rgb(214, 210, 200);
const Colour GreyRing = rgb(150, 156, 166);

assetgen::Image redSlot() { return slotDisc(rgb(226, 36, 36), WhiteRing, 71); }
assetgen::Image greenSlot() { return slotDisc(rgb(40, 186, 60), WhiteRing, 72); }
assetgen::Image blueSlot() { return slotDisc(rgb(36, 110, 230), WhiteRing, 73); }
assetgen::Image yellowSlot() { return slotDisc(rgb(250, 214, 30), WhiteRing, 74); }
assetgen::Image blackSlot() { return slotDisc(rgb(44, 44, 50), WhiteRing, 75); }
assetgen::Image whiteSlot() { return slotDisc(rgb(206, 202, 192), GreyRing, 76); }

// The filled slot: the golden ring over a clear centre with a faint glaze.
assetgen::Image filledSlot()
{
    assetgen::Image image(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            double r = radiusAt(x, y);
            double ring = ringAmount(r);
            Colour c = assetgen::mix(rgb(255, 255, 255), rgb(250, 200, 40), ring);
            // Outside the disc fully clear, inside a light glaze.
            c.a = r > 1.0 ? 0.0 : assetgen::mix(0.12, 1.0, ring);
            image.at(x, y) = c;
        }
    return image;
}

const assetgen::TextureEntry red("Data/Texture/slot-red.png", redSlot);
const assetgen::TextureEntry green("Data/Texture/slot-green.png", greenSlot);
const assetgen::TextureEntry blue("Data/Texture/slot-blue.png", blueSlot);
const assetgen::TextureEntry yellow("Data/Texture/slot-yellow.png", yellowSlot);
const assetgen::TextureEntry black("Data/Texture/slot-black.png", blackSlot);
const assetgen::TextureEntry white("Data/Texture/slot-white.png", whiteSlot);
const assetgen::TextureEntry filled("Data/Texture/slot-fill.png", filledSlot);

} // namespace
