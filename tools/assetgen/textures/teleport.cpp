// The teleport's swirls: a spiral of light turning into the disc's centre,
// violet for the gate that takes a ball and warm magenta for the exit that
// gives it back, so a player tells the two apart at a glance. Neither is a
// ball colour.
#include "kit/Paint.h"
#include "kit/Registry.h"

#include <cmath>

namespace {

using assetgen::Colour;
using assetgen::rgb;

const int Size = 128;
const double Pi = 3.14159265358979323846;

assetgen::Image swirl(const Colour& deep, const Colour& glow, unsigned seed)
{
    assetgen::Image image(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const double u = (x + 0.5) / Size * 2 - 1, v = (y + 0.5) / Size * 2 - 1;
            const double r = std::sqrt(u * u + v * v);
            const double angle = std::atan2(v, u);
            // Three arms winding in towards the centre.
            const double arms = 0.5 + 0.5 * std::cos(3 * angle + 9 * r);
            const double mist = assetgen::tiledFbm((angle / Pi + 1) * 4, r * 4, 8, 4, 3, seed);
            const double light = assetgen::clamp01(0.25 + 0.6 * arms * (1 - r) + 0.2 * mist);
            Colour c = assetgen::mix(deep, glow, light);
            // A bright eye in the middle, a dark rim where the ring sits.
            c = assetgen::mix(c, rgb(255, 250, 255), 0.8 * (1 - assetgen::smoothstep(0.0, 0.25, r)));
            c = assetgen::scale(c, 1 - 0.5 * assetgen::smoothstep(0.85, 1.0, r));
            c.a = 1;
            image.at(x, y) = c;
        }
    return image;
}

assetgen::Image gateSwirl() { return swirl(rgb(40, 16, 96), rgb(170, 120, 255), 91); }
assetgen::Image exitSwirl() { return swirl(rgb(96, 12, 64), rgb(255, 110, 200), 93); }

const assetgen::TextureEntry gateEntry("Data/Texture/teleport-in.png", gateSwirl);
const assetgen::TextureEntry exitEntry("Data/Texture/teleport-out.png", exitSwirl);

} // namespace
