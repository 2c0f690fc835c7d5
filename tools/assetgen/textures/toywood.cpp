// Lacquered cherry wood for the distributor's column and the collector's
// tube: long grain along v with darker late-wood lines, so no face is a
// flat fill. (Their plastic, trim and metal are the tracks' own skins.)
#include "kit/Paint.h"
#include "kit/Registry.h"

#include <cmath>

namespace {

using assetgen::Colour;
using assetgen::rgb;

const int Size = 128;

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

const assetgen::TextureEntry wood("Data/Texture/toy-cherry-wood.png", cherryWood);

} // namespace
