// Painting helpers for textures: colour mixing, smooth steps and
// deterministic noise that tiles, so results are the same on every run.
#pragma once

#include "Geometry.h"

namespace assetgen {

double clamp01(double v);
double smoothstep(double edge0, double edge1, double v);
double mix(double a, double b, double t);
Colour mix(const Colour& a, const Colour& b, double t);
Colour scale(const Colour& c, double factor); // rgb only
Colour rgb(int r, int g, int b, double alpha = 1.0);

// Value noise in 0..1 on a lattice of the given period (so it tiles after
// period units), with an integer seed picking an independent field.
double tiledNoise(double x, double y, int periodX, int periodY, unsigned seed);
// Several octaves of tiledNoise, each doubling the frequency and period.
double tiledFbm(double x, double y, int periodX, int periodY, int octaves, unsigned seed);
// Value noise in 3D (for textures painted by direction on a sphere).
double noise3(const Vec3& p, unsigned seed);
double fbm3(const Vec3& p, int octaves, unsigned seed);

// The two noise layers most skins are made of, both tiling with the image
// (u, v in 0..1): a soft mottle with `cells` noise cells across, and a
// fine grain of `cells` single cells across.
double mottle(double u, double v, int cells, int octaves, unsigned seed);
double grain(double u, double v, int cells, unsigned seed);

// The direction on the unit sphere that a texel of a revolved sphere's
// texture covers: u round the vertical axis, v from the top pole down.
Vec3 sphereDirection(double u, double v);

} // namespace assetgen
