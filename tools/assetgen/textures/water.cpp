// Textures of the water surface: the lagoon the levels' water shows, and
// the ripple maps its shader reads (a normal map and a distortion map).
// All three repeat across the water grid, so every one tiles seamlessly:
// the noise wraps with the image, and the ripples have whole numbers of
// crests across it.
#include "kit/Image.h"
#include "kit/Paint.h"
#include "kit/Registry.h"

#include <cmath>
#include <vector>

namespace {

using assetgen::Colour;
using assetgen::rgb;

const int RippleSize = 256;
const double TwoPi = 6.283185307179586;

// One travelling ripple: whole numbers of crests across the image in x and
// y, so the sum of them tiles exactly and its slopes are smooth everywhere.
struct Ripple {
    int kx, ky;
    double amplitude, phase;
};

// A fixed spread of ripples in many directions, the longer ones higher.
std::vector<Ripple> ripples()
{
    std::vector<Ripple> list;
    unsigned state = 20261215u;
    auto next = [&state]() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1u << 24);
    };
    for (int i = 0; i < 28; ++i) {
        double angle = next() * TwoPi;
        double wavelengths = 3 + 13 * next() * next();
        int kx = int(std::lround(std::cos(angle) * wavelengths));
        int ky = int(std::lround(std::sin(angle) * wavelengths));
        if (kx == 0 && ky == 0)
            continue;
        list.push_back({kx, ky, 1.0 / std::hypot(kx, ky), next() * TwoPi});
    }
    return list;
}

// Tangent-space normals, z out of the surface, stored as 0.5 + n / 2.
assetgen::Image normalMap()
{
    const std::vector<Ripple> waves = ripples();
    // Height units per texture width: ripples up to about 25 degrees steep.
    const double steepness = 0.012;
    assetgen::Image image(RippleSize, RippleSize);
    for (int y = 0; y < RippleSize; ++y)
        for (int x = 0; x < RippleSize; ++x) {
            double u = (x + 0.5) / RippleSize, v = (y + 0.5) / RippleSize;
            double dhdu = 0, dhdv = 0;
            for (const Ripple& w : waves) {
                double slope = w.amplitude * TwoPi * std::cos(TwoPi * (w.kx * u + w.ky * v) + w.phase);
                dhdu += slope * w.kx;
                dhdv += slope * w.ky;
            }
            double nx = -dhdu * steepness, ny = -dhdv * steepness, nz = 1.0;
            double len = std::sqrt(nx * nx + ny * ny + nz * nz);
            image.at(x, y) = {0.5 + 0.5 * nx / len, 0.5 + 0.5 * ny / len, 0.5 + 0.5 * nz / len, 1};
        }
    return image;
}

// Two independent offset fields in red and green, 0.5 meaning no offset.
assetgen::Image distortionMap()
{
    return assetgen::paintImage(RippleSize, RippleSize, [](double u, double v) {
        double du = assetgen::mottle(u, v, 8, 4, 81), dv = assetgen::mottle(u, v, 8, 4, 82);
        return Colour{assetgen::clamp01(0.5 + 1.6 * (du - 0.5)), assetgen::clamp01(0.5 + 1.6 * (dv - 0.5)), 0.5, 1};
    });
}

// A sunny lagoon: clear turquoise over pale sand, with the sky's light
// lying on it in soft patches.
assetgen::Image lagoon()
{
    return assetgen::paintImage(512, 512, [](double u, double v) {
        double depth = assetgen::mottle(u, v, 3, 4, 91);
        double sky = assetgen::mottle(u, v, 5, 5, 92);
        Colour c = assetgen::mix(rgb(22, 112, 150), rgb(52, 178, 190), assetgen::smoothstep(0.3, 0.7, depth));
        c = assetgen::mix(c, rgb(176, 224, 240), 0.55 * assetgen::smoothstep(0.55, 0.8, sky));
        return assetgen::scale(c, 0.96 + 0.08 * assetgen::grain(u, v, 96, 93));
    });
}

const assetgen::TextureEntry waterNormal("Data/Texture/waterNormal.png", normalMap);
const assetgen::TextureEntry waterDistortion("Data/Texture/waterDUDV.png", distortionMap);
const assetgen::TextureEntry waterLagoon("Data/Texture/water-lagoon.png", lagoon);

} // namespace
