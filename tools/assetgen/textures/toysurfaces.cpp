// Shared surfaces of the machine toys: violet plastic, the warm yellow trim,
// brushed metal and lacquered cherry wood. Each tiles, with a little noise
// so no face is a flat fill.
#include "kit/Paint.h"
#include "kit/Registry.h"

#include <cmath>

namespace {

using assetgen::Colour;
using assetgen::rgb;

const int Size = 128;

// Glossy plastic: a soft mottle between two close shades.
assetgen::Image plastic(const Colour& light, const Colour& dark, unsigned seed)
{
    assetgen::Image image(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            double u = (x + 0.5) / Size, v = (y + 0.5) / Size;
            double mottle = assetgen::tiledFbm(u * 4, v * 4, 4, 4, 3, seed);
            Colour c = assetgen::mix(dark, light, 0.35 + 0.65 * mottle);
            c.a = 1;
            image.at(x, y) = c;
        }
    return image;
}

assetgen::Image violetPlastic() { return plastic(rgb(168, 96, 226), rgb(124, 62, 190), 61); }
assetgen::Image yellowTrim() { return plastic(rgb(255, 214, 70), rgb(240, 186, 30), 62); }

// Brushed metal: fine streaks along u over a cool grey.
assetgen::Image brushedMetal()
{
    assetgen::Image image(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            double u = (x + 0.5) / Size, v = (y + 0.5) / Size;
            double streak = assetgen::tiledFbm(u * 2, v * 96, 2, 96, 3, 63);
            double sheen = 0.5 + 0.5 * std::sin(6.283185307179586 * u);
            Colour c = assetgen::mix(rgb(150, 158, 170), rgb(214, 220, 228), 0.6 * streak + 0.25 * sheen);
            c.a = 1;
            image.at(x, y) = c;
        }
    return image;
}

// Cherry wood under lacquer: long grain along v with darker late-wood lines.
assetgen::Image cherryWood()
{
    assetgen::Image image(Size, Size * 2);
    for (int y = 0; y < Size * 2; ++y)
        for (int x = 0; x < Size; ++x) {
            double u = (x + 0.5) / Size, v = (y + 0.5) / (Size * 2);
            double wander = assetgen::tiledFbm(u * 3, v * 2, 3, 2, 3, 64);
            double ring = std::fmod(u * 7 + wander * 1.6, 1.0);
            double late = assetgen::smoothstep(0.72, 0.9, ring) * (1 - assetgen::smoothstep(0.9, 1.0, ring));
            double fibre = assetgen::tiledFbm(u * 96, v * 6, 96, 6, 2, 65);
            Colour c = assetgen::mix(rgb(206, 116, 60), rgb(166, 78, 40), 0.55 * late + 0.3 * fibre);
            c.a = 1;
            image.at(x, y) = c;
        }
    return image;
}

const assetgen::TextureEntry violet("Data/Texture/toy-violet-plastic.png", violetPlastic);
const assetgen::TextureEntry trim("Data/Texture/toy-trim-yellow.png", yellowTrim);
const assetgen::TextureEntry metal("Data/Texture/toy-brushed-metal.png", brushedMetal);
const assetgen::TextureEntry wood("Data/Texture/toy-cherry-wood.png", cherryWood);

} // namespace
