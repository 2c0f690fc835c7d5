// The lightning ribbon. It is drawn adding its colour to the scene, so black
// is clear. The bolt runs along u and its glow across v: a white-hot core in a
// blue halo that fades to nothing at the edges. Most of a ribbon samples the
// column u = 0 and its tip the centre, so every column carries the full glow;
// faint crackle along u shows only on the first quad of each strand.
#include "Effects.h"

namespace fxgen {

Canvas makeBoltGlow(int width, int height)
{
    Canvas glow(width, height);
    for (int y = 0; y < height; ++y) {
        const float v = (y + 0.5f) / height;
        const float fromCentre = std::fabs(2 * v - 1);
        const float halo = std::pow(clamp01(1 - fromCentre), 2.2f);
        const float core = std::exp(-(fromCentre / 0.16f) * (fromCentre / 0.16f));
        for (int x = 0; x < width; ++x) {
            const float u = (x + 0.5f) / width;
            const float crackle = 0.8f + 0.2f * valueNoise(u * 12, v * 3, 0xB017u);
            const float r = clamp01((0.25f * halo + core) * crackle);
            const float g = clamp01((0.45f * halo + core) * crackle);
            const float b = clamp01((1.0f * halo + core) * crackle);
            const float a = clamp01(std::max(halo, core));
            glow.set(x, y, irr::video::SColor((irr::u32)std::lround(a * 255), (irr::u32)std::lround(r * 255),
                                              (irr::u32)std::lround(g * 255), (irr::u32)std::lround(b * 255)));
        }
    }
    return glow;
}

}  // namespace fxgen
