// Skins of the subtoys: the clock's dial, and the red plastic of the
// switch's knob, the clock's hand and the detector's lenses (red reads as
// "this one acts", and no ball ever rolls over it).
#include "kit/Paint.h"
#include "kit/Registry.h"

#include <cmath>

namespace {

using assetgen::Colour;
using assetgen::rgb;

const int Size = 256;
const double Pi = 3.14159265358979323846;

// Cream enamel, a little darker towards the rim, with twelve hour marks
// (the quarters longer and bolder) and a thin ring inside them. Row 0 is
// twelve o'clock; the dial mesh maps the image square onto its face.
assetgen::Image dial()
{
    assetgen::Image image(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            double u = (x + 0.5) / Size - 0.5, v = (y + 0.5) / Size - 0.5;
            double r = std::sqrt(u * u + v * v) * 2;   // 1 at the rim
            double mottle = assetgen::tiledFbm(u * 6, v * 6, 6, 6, 3, 91);
            Colour c = assetgen::mix(rgb(252, 244, 222), rgb(226, 210, 176), 0.15 + 0.5 * r * r + 0.2 * mottle);
            // Hour marks: angle from twelve o'clock, clockwise.
            double angle = std::atan2(u, -v);
            double hour = angle / (2 * Pi) * 12;
            double offHour = std::fabs(hour - std::round(hour));
            bool quarter = static_cast<int>(std::lround(hour + 12)) % 3 == 0;
            double halfWidth = quarter ? 0.07 : 0.04;
            double inner = quarter ? 0.70 : 0.78;
            double mark = (1 - assetgen::smoothstep(halfWidth * 0.7, halfWidth, offHour)) *
                          assetgen::smoothstep(inner - 0.02, inner, r) * (1 - assetgen::smoothstep(0.9, 0.92, r));
            double ring = 1 - assetgen::smoothstep(0.008, 0.018, std::fabs(r - 0.66));
            c = assetgen::mix(c, rgb(58, 46, 60), std::max(mark, 0.8 * ring));
            c.a = 1;
            image.at(x, y) = c;
        }
    return image;
}

// Glossy signal red with a faint mottle and speckle.
assetgen::Image signalRed()
{
    assetgen::Image image(Size / 2, Size / 2);
    for (int y = 0; y < Size / 2; ++y)
        for (int x = 0; x < Size / 2; ++x) {
            double u = (x + 0.5) / (Size / 2), v = (y + 0.5) / (Size / 2);
            double mottle = assetgen::tiledFbm(u * 4, v * 4, 4, 4, 4, 93);
            double speck = assetgen::tiledNoise(u * 64, v * 64, 64, 64, 94);
            Colour c = assetgen::mix(rgb(176, 22, 28), rgb(236, 58, 48), 0.35 + 0.5 * mottle);
            c = assetgen::scale(c, 0.95 + 0.08 * speck);
            c.a = 1;
            image.at(x, y) = c;
        }
    return image;
}

const assetgen::TextureEntry dialEntry("Data/Texture/clock-dial.png", dial);
const assetgen::TextureEntry redEntry("Data/Texture/signal-red.png", signalRed);

} // namespace
