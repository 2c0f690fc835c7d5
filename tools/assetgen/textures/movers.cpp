// Skin of the machines' moving parts: flaps, doors, gates, rotors and
// wheels. Magenta plastic keeps clear of every ball colour and of the
// tracks' purple and the joins' orange, and its soft diagonal bands (a
// moulded grip pattern) make a turning part read as turning.
#include "kit/Paint.h"
#include "kit/Registry.h"

#include <cmath>

namespace {

using assetgen::Colour;
using assetgen::rgb;

const int Size = 256;

assetgen::Image moverPlastic()
{
    assetgen::Image image(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            double u = (x + 0.5) / Size, v = (y + 0.5) / Size;
            double mottle = assetgen::tiledFbm(u * 4, v * 4, 4, 4, 4, 91);
            double speck = assetgen::tiledNoise(u * 96, v * 96, 96, 96, 92);
            double band = 0.5 + 0.5 * std::sin((u + v) * 2 * 3.14159265358979323846 * 4);
            Colour c = assetgen::mix(rgb(186, 38, 142), rgb(236, 92, 196), 0.3 * mottle + 0.55 * band);
            c = assetgen::scale(c, 0.96 + 0.06 * speck);
            c.a = 1;
            image.at(x, y) = c;
        }
    return image;
}

const assetgen::TextureEntry mover("Data/Texture/mover-plastic.png", moverPlastic);

} // namespace
