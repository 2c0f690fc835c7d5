// The particle atlas: white and grey shapes on alpha, tinted by vertex colours.
// The cells sit where the particle bursts' texture coordinates look for them.
#include "Effects.h"

namespace fxgen {
namespace {

const float Pi = 3.14159265f;

float radius(float x, float y) { return std::sqrt(x * x + y * y); }

// Nothing may reach the cell's edge, round shapes included.
float edgeFade(float x, float y) { return 1 - smoothstep(0.85f, 1.0f, radius(x, y)); }

// A lumpy puff of smoke; each seed gives another outline.
Shape smokePuff(uint32_t seed)
{
    return [seed](float x, float y) {
        const float lumps = valueNoise(x * 2.5f + 7, y * 2.5f, seed) * 0.6f + valueNoise(x * 6, y * 6, seed + 31) * 0.4f;
        const float r = radius(x, y) + (lumps - 0.5f) * 0.45f;
        const float body = 1 - smoothstep(0.3f, 0.95f, r);
        return Ink{0.72f + 0.28f * lumps, body * (0.5f + 0.5f * lumps) * edgeFade(x, y)};
    };
}

// A round glow with a hot centre.
Ink glow(float x, float y)
{
    const float r2 = x * x + y * y;
    const float a = std::exp(-r2 * 7) * 0.8f + std::exp(-r2 * 45);
    return Ink{1, a * edgeFade(x, y)};
}

// A four-pointed flare with fainter diagonals.
Ink starFlare(float x, float y)
{
    const float ax = std::fabs(x), ay = std::fabs(y);
    const float straight = std::exp(-ay * 22) * (1 - ax) + std::exp(-ax * 22) * (1 - ay);
    const float u = (x + y) * 0.7071f, v = (x - y) * 0.7071f;
    const float diagonal = 0.45f * (std::exp(-std::fabs(v) * 30) * (1 - std::fabs(u)) +
                                    std::exp(-std::fabs(u) * 30) * (1 - std::fabs(v)));
    const float core = std::exp(-(x * x + y * y) * 30);
    return Ink{1, clamp01(straight + diagonal + core) * edgeFade(x, y)};
}

// A flame tongue lying along u, head (brightest, rounded) at the left.
Shape flameTrail(float wobble, float width, uint32_t seed)
{
    return [=](float x, float y) {
        const float t = (x + 1) * 0.5f;  // 0 at the head, 1 at the tail
        const float head = std::sqrt(smoothstep(0.0f, 0.12f, t));
        const float halfWidth = width * head * std::pow(1 - t, 0.7f);
        const float centre = wobble * std::sin(t * Pi * 2.2f + seed) * t;
        const float across = std::fabs(y - centre);
        const float breakup = 0.65f + 0.35f * valueNoise(t * 9, y * 3, seed);
        const float a = (1 - smoothstep(halfWidth * 0.35f, halfWidth + 0.02f, across)) * breakup * (1 - 0.6f * t);
        return Ink{1 - 0.35f * t, a * (1 - smoothstep(0.9f, 1.0f, std::fabs(y)))};
    };
}

// A thin spark streak along u, head at the left.
Ink sparkStreak(float x, float y)
{
    const float t = (x + 1) * 0.5f;
    const float halfWidth = 0.22f * (1 - t) + 0.03f;
    const float along = smoothstep(0.0f, 0.08f, t) * std::pow(1 - t, 1.3f);
    const float a = std::exp(-(y / halfWidth) * (y / halfWidth)) * along;
    return Ink{1, clamp01(a * 1.3f) * (1 - smoothstep(0.9f, 1.0f, std::fabs(y)))};
}

// A broken-off chunk with a flat-shaded look.
Shape debrisChunk(float seed)
{
    return [seed](float x, float y) {
        const float angle = std::atan2(y, x);
        const float outline = 0.68f + 0.16f * std::sin(3 * angle + seed) + 0.09f * std::sin(5 * angle + 2 * seed);
        const float a = 1 - smoothstep(outline - 0.1f, outline, radius(x, y));
        const float facet = std::cos(std::floor((angle + Pi) / (Pi / 3)) * 1.7f + seed);
        return Ink{0.72f + 0.22f * facet, a};
    };
}

// A shock ring seen from above.
Ink shockRing(float x, float y)
{
    const float r = radius(x, y);
    const float band = (r - 0.72f) / 0.11f;
    const float inner = (r - 0.5f) / 0.22f;
    const float a = std::exp(-band * band) + 0.25f * std::exp(-inner * inner);
    return Ink{1, clamp01(a) * edgeFade(x, y)};
}

// A soft ember with a flickering inside.
Ink ember(float x, float y)
{
    const float r = radius(x, y);
    const float flicker = 0.8f + 0.2f * valueNoise(x * 5 + 3, y * 5 + 3, 77);
    const float a = std::pow(1 - smoothstep(0.0f, 0.92f, r), 1.5f) * flicker;
    return Ink{1, a * edgeFade(x, y)};
}

}  // namespace

Canvas makeParticleAtlas(int size)
{
    Canvas atlas(size, size);
    const int pad = size / 128;  // 4 pixels at 512: clear down to the third mipmap
    const float q = 0.25f, twelfth = 1 / 12.0f;

    // Smoke puffs, top-left quarter.
    atlas.paintCell(0, q, 0, q, pad, smokePuff(1));
    atlas.paintCell(q, 2 * q, q, 2 * q, pad, smokePuff(2));
    atlas.paintCell(q, 2 * q, 0, q, pad, smokePuff(3));
    atlas.paintCell(0, q, q, 2 * q, pad, smokePuff(4));

    // Sparkles, top right.
    atlas.paintCell(2 * q, 3 * q, 0, q, pad, glow);
    atlas.paintCell(3 * q, 1, 0, q, pad, starFlare);

    // Flame trails, three strips on the left of the lower half.
    atlas.paintCell(0, 0.5f, 0.5f, 0.625f, pad, flameTrail(0.10f, 0.75f, 5));
    atlas.paintCell(0, 0.5f, 0.625f, 0.75f, pad, flameTrail(0.18f, 0.6f, 11));
    atlas.paintCell(0, 0.5f, 0.75f, 0.875f, pad, flameTrail(0.05f, 0.9f, 23));

    // Debris chunks on a twelfth grid.
    const int chunkPad = pad > 1 ? pad - 1 : 1;
    const int chunks[5][2] = {{6, 6}, {7, 6}, {8, 6}, {6, 7}, {6, 8}};
    for (int i = 0; i < 5; ++i) {
        const float left = chunks[i][0] * twelfth, top = chunks[i][1] * twelfth;
        atlas.paintCell(left, left + twelfth, top, top + twelfth, chunkPad, debrisChunk(1.3f * i + 0.4f));
    }

    atlas.paintCell(3 * q, 1, 2 * q, 3 * q, pad, shockRing);
    atlas.paintCell(2 * q, 3 * q, 3 * q, 1, pad, ember);
    atlas.paintCell(3 * q, 1, 3 * q, 1, pad, sparkStreak);
    return atlas;
}

}  // namespace fxgen
