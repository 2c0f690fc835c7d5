// Particle sprites. The ball's spray tints this one with the ball's colour,
// so it is a hot, nearly white core fading through red to clear.
#include "kit/Paint.h"
#include "kit/Registry.h"

#include <cmath>

namespace {

using assetgen::rgb;

assetgen::Image particleRed()
{
    const int size = 64;
    assetgen::Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double dx = (x + 0.5) / size * 2 - 1, dy = (y + 0.5) / size * 2 - 1;
            double r = std::sqrt(dx * dx + dy * dy);
            double angle = std::atan2(dy, dx) / (2 * 3.14159265358979323846) + 0.5;
            // A slightly ragged edge so a cloud of them does not look stamped.
            double ragged = 0.12 * (assetgen::tiledNoise(angle * 9, 0.5, 9, 1, 31) - 0.5);
            double falloff = 1.0 - assetgen::smoothstep(0.0, 0.95 + ragged, r);
            assetgen::Colour c = assetgen::mix(rgb(214, 34, 18), rgb(255, 236, 200), std::pow(falloff, 1.5));
            c.a = std::pow(falloff, 1.3);
            image.at(x, y) = c;
        }
    return image;
}

const assetgen::TextureEntry particle("Data/Texture/particle-red.png", particleRed);

} // namespace
