// The sky behind every level and the menus: a clear blue vault with soft
// fair-weather clouds. It wraps once round the sky dome, so the noise tiles
// left to right. The dome spreads rows 0..90% of the image from the zenith
// to the nadir. The game's camera looks slightly down, so most of what it
// sees lies below the dome's equator: the pale "horizon" is put far down, at
// about -60 degrees, and the clouds drift through the whole visible band.
#include "kit/Paint.h"
#include "kit/Registry.h"

#include <cmath>

namespace {

using assetgen::Colour;
using assetgen::rgb;

struct SkyStop {
    double elevation;
    Colour colour;
};

Colour skyColour(double elevation)
{
    static const SkyStop stops[] = {
        {90, rgb(34, 104, 210)}, {40, rgb(58, 138, 228)}, {0, rgb(104, 176, 242)},
        {-35, rgb(158, 208, 250)}, {-65, rgb(214, 234, 252)}, {-90, rgb(228, 240, 252)},
    };
    for (size_t i = 1; i < sizeof stops / sizeof stops[0]; ++i)
        if (elevation >= stops[i].elevation) {
            double t = (elevation - stops[i].elevation) / (stops[i - 1].elevation - stops[i].elevation);
            return assetgen::mix(stops[i].colour, stops[i - 1].colour, assetgen::smoothstep(0, 1, t));
        }
    return stops[5].colour;
}

assetgen::Image sky()
{
    const int w = 2048, h = 1024;
    const double usedRows = 0.9;
    assetgen::Image image(w, h);
    for (int y = 0; y < h; ++y) {
        const double polar = std::fmin((y + 0.5) / h / usedRows, 1.0);
        const double elevation = 90.0 - 180.0 * polar;
        const Colour base = skyColour(elevation);
        // Clouds gather in the band the camera sees and thin out above.
        const double cover = assetgen::smoothstep(-62, -40, elevation) * (1 - assetgen::smoothstep(25, 55, elevation));
        for (int x = 0; x < w; ++x) {
            const double u = (x + 0.5) / w;
            // Cells of about 15 degrees across and 7.5 high: clouds twice
            // as wide as they are tall.
            const double cy = polar * 24.0;
            double n = assetgen::tiledFbm(u * 24.0, cy, 24, 1 << 20, 5, 21);
            double detail = assetgen::tiledFbm(u * 96.0, cy * 4.0, 96, 1 << 22, 3, 22);
            double density = assetgen::smoothstep(0.52, 0.70, n + 0.14 * (detail - 0.5)) * cover;
            // Lit from above: bright white tops, soft blue-grey undersides.
            double below = assetgen::tiledFbm(u * 24.0, cy + 0.1, 24, 1 << 20, 5, 21);
            double shade = assetgen::clamp01(0.85 - 2.5 * (below - n) + 0.2 * (detail - 0.5));
            Colour cloud = assetgen::mix(rgb(184, 202, 230), rgb(248, 250, 255), shade);
            Colour c = assetgen::mix(base, cloud, density * 0.82);
            c.a = 1;
            image.at(x, y) = c;
        }
    }
    return image;
}

const assetgen::TextureEntry skyTwo("Data/Texture/sky-two.png", sky);

} // namespace
