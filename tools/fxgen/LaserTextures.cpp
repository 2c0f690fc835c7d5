// Laser strips: the beam runs along u, its glow across v fading to nothing at the edges.
#include "Effects.h"

#include <algorithm>
#include <cmath>

namespace fxgen {

Canvas makeLaserStrip(int width, int height, irr::video::SColor tint, float pulses)
{
    Canvas strip(width, height);
    for (int y = 0; y < height; ++y) {
        const float v = (float)y / (height - 1);
        const float fromCentre = std::fabs(2 * v - 1);  // 1 on the top and bottom rows
        const float alpha = std::pow(1 - fromCentre, 1.6f);
        const float core = std::exp(-(fromCentre / 0.22f) * (fromCentre / 0.22f));
        for (int x = 0; x < width; ++x) {
            const float u = (x + 0.5f) / width;
            const float shimmer = 0.85f + 0.15f * std::cos(u * 6.2831853f * pulses);
            const float r = (tint.getRed() / 255.0f * (1 - core) + core) * shimmer;
            const float g = (tint.getGreen() / 255.0f * (1 - core) + core) * shimmer;
            const float b = (tint.getBlue() / 255.0f * (1 - core) + core) * shimmer;
            strip.set(x, y, irr::video::SColor((irr::u32)std::lround(alpha * 255), (irr::u32)std::lround(r * 255),
                                               (irr::u32)std::lround(g * 255), (irr::u32)std::lround(b * 255)));
        }
    }
    return strip;
}

Canvas makeGlowLine(int width, int height, irr::video::SColor tint)
{
    Canvas strip(width, height);
    for (int y = 0; y < height; ++y) {
        const float fromCentre = std::fabs(2 * ((y + 0.5f) / height) - 1);
        // The core covers about a tenth of the strip, the halo a half.
        const float core = std::exp(-(fromCentre / 0.07f) * (fromCentre / 0.07f));
        const float halo = 0.45f * std::exp(-(fromCentre / 0.26f) * (fromCentre / 0.26f));
        const float alpha = std::min(1.0f, core + halo);
        // White in the core, the tint in the halo.
        const float white = alpha > 0 ? core / alpha : 0;
        const float r = tint.getRed() / 255.0f * (1 - white) + white;
        const float g = tint.getGreen() / 255.0f * (1 - white) + white;
        const float b = tint.getBlue() / 255.0f * (1 - white) + white;
        for (int x = 0; x < width; ++x)
            strip.set(x, y, irr::video::SColor((irr::u32)std::lround(alpha * 255), (irr::u32)std::lround(r * 255),
                                               (irr::u32)std::lround(g * 255), (irr::u32)std::lround(b * 255)));
    }
    return strip;
}

}  // namespace fxgen
