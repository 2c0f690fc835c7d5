/*
 * Blending helpers and deterministic value noise for painting textures. An integer hash of lattice
 * coordinates and a seed gives each lattice corner a value in 0..1. Smoothly faded bilinear (2D)
 * or trilinear (3D) blending between corners turns those values into continuous noise. The 2D
 * version wraps lattice indices by a period so the field tiles. The fbm versions add octaves at
 * halving amplitude, offset the seed by 101 per octave and divide by the total weight to stay in
 * 0..1; mottle and grain scale 0..1 texture coordinates onto a lattice of `cells`.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

unsigned hash(int x, int y, int z, unsigned seed)
{
    unsigned h = seed * 0x9E3779B9u;
    h ^= unsigned(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= unsigned(y) * 0xC2B2AE35u;
    h = (h << 11) | (h >> 21);
    h ^= unsigned(z) * 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

double lattice(int x, int y, int z, unsigned seed)
{
    // Only the low 24 bits are kept and divided by their maximum, so the result lies exactly in
    // 0..1 and every value is representable in a double.
    return (hash(x, y, z, seed) & 0xFFFFFF) / double(0xFFFFFF);
}

double fade(double t)
{
    // 3t² - 2t³ runs from 0 to 1 with zero slope at both ends, so the noise shows no creases at
    // lattice lines: t = 0.5 gives 0.5 and t = 0.25 gives 0.15625.
    return t * t * (3 - 2 * t);
}

int wrap(int v, int period)
{
    // In C++, % keeps the sign of the dividend, so -1 % 4 is -1; adding the period gives 3, which
    // keeps indices in 0..period-1.
    int m = v % period;
    return m < 0 ? m + period : m;
}

} // namespace

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

double smoothstep(double e0, double e1, double v)
{
    double t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

double mix(double a, double b, double t) { return a + (b - a) * t; }

Colour mix(const Colour& a, const Colour& b, double t)
{
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}

Colour scale(const Colour& c, double f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

Colour rgb(int r, int g, int b, double alpha) { return {r / 255.0, g / 255.0, b / 255.0, alpha}; }

double tiledNoise(double x, double y, int px, int py, unsigned seed)
{
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    double fx = fade(x - x0), fy = fade(y - y0);
    // With px = 4 and x = 3.7: x0 = 3, xa = 3 and xb = wrap(4) = 0, so the last cell blends
    // towards column 0 and x = 4 gives the same value as x = 0.
    int xa = wrap(x0, px), xb = wrap(x0 + 1, px), ya = wrap(y0, py), yb = wrap(y0 + 1, py);
    double top = mix(lattice(xa, ya, 0, seed), lattice(xb, ya, 0, seed), fx);
    double bottom = mix(lattice(xa, yb, 0, seed), lattice(xb, yb, 0, seed), fx);
    return mix(top, bottom, fy);
}

double tiledFbm(double x, double y, int px, int py, int octaves, unsigned seed)
{
    double sum = 0, weight = 0, amplitude = 1;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * tiledNoise(x, y, px, py, seed + unsigned(o) * 101u);
        weight += amplitude;
        amplitude *= 0.5;
        x *= 2;
        y *= 2;
        // The period doubles along with the coordinates, so every octave repeats over the same
        // original span and the sum still tiles.
        px *= 2;
        py *= 2;
    }
    // With 3 octaves the weights are 1 + 0.5 + 0.25 = 1.75; dividing by them keeps the sum in
    // 0..1.
    return sum / weight;
}

double noise3(const Vec3& p, unsigned seed)
{
    int x0 = int(std::floor(p.x)), y0 = int(std::floor(p.y)), z0 = int(std::floor(p.z));
    double fx = fade(p.x - x0), fy = fade(p.y - y0), fz = fade(p.z - z0);
    double c[2][2];
    for (int dz = 0; dz < 2; ++dz)
        for (int dy = 0; dy < 2; ++dy)
            c[dz][dy] = mix(lattice(x0, y0 + dy, z0 + dz, seed), lattice(x0 + 1, y0 + dy, z0 + dz, seed), fx);
    // The lattice is not wrapped here, so this noise does not tile; a sphere's directions need no
    // seam.
    return mix(mix(c[0][0], c[0][1], fy), mix(c[1][0], c[1][1], fy), fz);
}

double fbm3(const Vec3& p, int octaves, unsigned seed)
{
    double sum = 0, weight = 0, amplitude = 1;
    Vec3 q = p;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * noise3(q, seed + unsigned(o) * 101u);
        weight += amplitude;
        amplitude *= 0.5;
        q = q * 2.0;
    }
    return sum / weight;
}

Vec3 sphereDirection(double u, double v)
{
    const double pi = 3.14159265358979323846;
    double a = 2 * pi * u, polar = pi * v;
    // u = 0, v = 0 gives (0, 1, 0), the top pole; u = 0, v = 0.5 gives (1, 0, 0) on the equator.
    // Up is +y, the axis revolve turns around.
    return {std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a)};
}

double mottle(double u, double v, int cells, int octaves, unsigned seed)
{
    // With cells = 8, u in 0..1 becomes 0..8 on a period of 8, so u = 1 matches u = 0 and the
    // texture wraps.
    return tiledFbm(u * cells, v * cells, cells, cells, octaves, seed);
}

double grain(double u, double v, int cells, unsigned seed)
{
    return tiledNoise(u * cells, v * cells, cells, cells, seed);
}

} // namespace assetgen
