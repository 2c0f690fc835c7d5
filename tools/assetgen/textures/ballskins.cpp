// The six ball skins. Painted by direction on the sphere, so nothing
// stretches at the poles: glossy base colour with a faint mottle, a neutral
// band round the equator and a cap on each pole, so a rolling ball shows
// its spin. Band and caps stay neutral so the colour reads at a glance.
#include "kit/Paint.h"
#include "kit/Registry.h"

#include <cmath>

namespace {

using assetgen::Colour;
using assetgen::rgb;

struct Skin {
    Colour base;
    Colour band;
    unsigned seed;
};

assetgen::Image paintSkin(const Skin& skin)
{
    const int w = 512, h = 256;
    assetgen::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            assetgen::Vec3 d = assetgen::sphereDirection((x + 0.5) / w, (y + 0.5) / h);
            double mottle = assetgen::fbm3(d * 6.0, 4, skin.seed) - 0.5;
            Colour c = assetgen::scale(skin.base, 1.0 + 0.10 * mottle);

            // Band of half-width 0.16 round the equator with a soft groove at
            // each edge, and caps of radius about 0.42 on the poles.
            double band = std::fabs(d.y);
            double inBand = 1.0 - assetgen::smoothstep(0.150, 0.165, band);
            double cap = 1.0 - std::fabs(d.y);
            double inCap = 1.0 - assetgen::smoothstep(0.085, 0.095, cap);
            double paint = std::fmax(inBand, inCap);
            Colour accent = assetgen::scale(skin.band, 1.0 + 0.04 * mottle);
            c = assetgen::mix(c, accent, paint);

            double groove = std::exp(-std::pow((band - 0.158) / 0.008, 2)) +
                            std::exp(-std::pow((cap - 0.090) / 0.006, 2));
            c = assetgen::scale(c, 1.0 - 0.35 * assetgen::clamp01(groove));
            c.a = 1;
            image.at(x, y) = c;
        }
    return image;
}

assetgen::Image red() { return paintSkin({rgb(222, 28, 36), rgb(250, 244, 232), 11}); }
assetgen::Image green() { return paintSkin({rgb(38, 176, 64), rgb(250, 248, 236), 12}); }
assetgen::Image blue() { return paintSkin({rgb(28, 98, 226), rgb(248, 248, 250), 13}); }
assetgen::Image yellow() { return paintSkin({rgb(255, 206, 18), rgb(252, 250, 240), 14}); }
// Black and white keep to the same family: a charcoal ball with a silver
// band, a porcelain ball with a cool grey band, both clear against the sky.
assetgen::Image black() { return paintSkin({rgb(26, 26, 32), rgb(150, 154, 166), 15}); }
assetgen::Image white() { return paintSkin({rgb(244, 242, 234), rgb(160, 170, 192), 16}); }

const assetgen::TextureEntry redSkin("Data/Texture/tolvar-red.png", red);
const assetgen::TextureEntry greenSkin("Data/Texture/tolvar-green.png", green);
const assetgen::TextureEntry blueSkin("Data/Texture/tolvar-blue.png", blue);
const assetgen::TextureEntry yellowSkin("Data/Texture/tolvar-yellow.png", yellow);
const assetgen::TextureEntry blackSkin("Data/Texture/tolvar-black.png", black);
const assetgen::TextureEntry whiteSkin("Data/Texture/tolvar-white.png", white);

} // namespace
