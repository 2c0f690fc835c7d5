// The painter's spray droplet. The particles tint it with the paint colour,
// so it is white: a soft round cloud, denser in the middle, with a few
// finer droplets in its fringe so a stream of them reads as mist.
#include "kit/Paint.h"
#include "kit/Registry.h"

#include <cmath>

namespace {

assetgen::Image particleBlur()
{
    const int size = 64;
    assetgen::Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double u = (x + 0.5) / size, v = (y + 0.5) / size;
            const double dx = u * 2 - 1, dy = v * 2 - 1;
            const double r = std::sqrt(dx * dx + dy * dy);
            const double cloud = std::exp(-3.2 * r * r) * (1.0 - assetgen::smoothstep(0.75, 1.0, r));
            const double grain = assetgen::tiledNoise(u * 16, v * 16, 16, 16, 47);
            const double droplets = assetgen::smoothstep(0.72, 0.9, grain) * (1.0 - assetgen::smoothstep(0.6, 0.95, r));
            assetgen::Colour c = assetgen::mix(assetgen::rgb(236, 236, 236), assetgen::rgb(255, 255, 255), cloud);
            c.a = std::fmin(1.0, 0.85 * cloud + 0.35 * droplets);
            image.at(x, y) = c;
        }
    return image;
}

const assetgen::TextureEntry blur("Data/Texture/particle-blur.png", particleBlur);

} // namespace
