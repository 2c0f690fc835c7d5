// Skins of the tracks and joins. On swept channels u runs across the
// cross-section and v along the track, so seams and brushing run the way
// the ball rolls. Purple and orange plastic keep clear of every ball colour.
#include "kit/Image.h"
#include "kit/Paint.h"
#include "kit/Registry.h"

#include <cmath>

namespace {

using assetgen::Colour;
using assetgen::rgb;

const int Size = 256;

// Glossy plastic with a faint mottle and fine moulding seams along v.
assetgen::Image plastic(const Colour& light, const Colour& dark, unsigned seed)
{
    return assetgen::paintImage(Size, Size, [&](double u, double v) {
        Colour c = assetgen::mix(dark, light, 0.35 + 0.5 * assetgen::mottle(u, v, 4, 4, seed));
        c = assetgen::scale(c, 0.96 + 0.06 * assetgen::grain(u, v, 96, seed + 1));
        double seam = std::fabs(std::fmod(u * 8 + 0.5, 1.0) - 0.5);
        return assetgen::scale(c, 1.0 - 0.12 * (1.0 - assetgen::smoothstep(0.0, 0.04, seam)));
    });
}

assetgen::Image trackPlastic() { return plastic(rgb(168, 112, 226), rgb(110, 62, 176), 71); }
assetgen::Image joinPlastic() { return plastic(rgb(255, 156, 52), rgb(226, 104, 24), 73); }
assetgen::Image trim() { return plastic(rgb(255, 214, 70), rgb(236, 182, 30), 75); }

// The trap's door: its left half the trim's yellow, its right half the
// channel's purple, without the seams (the door's parts are small).
assetgen::Image trapDoor()
{
    return assetgen::paintImage(Size, Size, [](double u, double v) {
        const bool yellow = u < 0.5;
        const Colour light = yellow ? rgb(255, 214, 70) : rgb(168, 112, 226);
        const Colour dark = yellow ? rgb(236, 182, 30) : rgb(110, 62, 176);
        Colour c = assetgen::mix(dark, light, 0.35 + 0.5 * assetgen::mottle(u, v, 4, 4, yellow ? 75 : 71));
        return assetgen::scale(c, 0.96 + 0.06 * assetgen::grain(u, v, 96, yellow ? 76 : 72));
    });
}

// Brushed steel: long streaks along v, a cool sheen across u.
assetgen::Image metal()
{
    return assetgen::paintImage(Size, Size, [](double u, double v) {
        double streak = assetgen::tiledFbm(u * 128, v * 2, 128, 2, 3, 81);
        double broad = assetgen::mottle(u, v, 3, 3, 82);
        return assetgen::mix(rgb(104, 112, 124), rgb(168, 176, 188), 0.3 + 0.4 * streak + 0.3 * broad);
    });
}

const assetgen::TextureEntry trackPlasticEntry("Data/Texture/track-plastic.png", trackPlastic);
const assetgen::TextureEntry joinPlasticEntry("Data/Texture/join-plastic.png", joinPlastic);
const assetgen::TextureEntry trimEntry("Data/Texture/track-trim.png", trim);
const assetgen::TextureEntry trapDoorEntry("Data/Texture/trap-door.png", trapDoor);
const assetgen::TextureEntry metalEntry("Data/Texture/track-metal.png", metal);

} // namespace
