// Small fittings the ball-changer meshes (mag, clone, painter, destroyer)
// share: rods, bars bent round an arc and rings, all from the kit's shapes.
#pragma once

#include "kit/Materials.h"
#include "kit/Shapes.h"

#include <cmath>

namespace fittings {

using assetgen::Mesh;
using assetgen::Vec3;

const assetgen::Colour MetalTint = assetgen::SteelTint;

// A solid round rod standing on y = 0.
inline Mesh rod(double radius, double height, int segments = 24)
{
    return assetgen::revolve(
        assetgen::polylineProfile({{0, height}, {radius, height}, {radius, 0}, {0, 0}}, 30), segments);
}

// A rod lying along +x from x = 0 to length, on the x axis.
inline Mesh rodAlongX(double radius, double length, int segments = 24)
{
    return assetgen::rotated(rod(radius, length, segments), {0, 0, -90});
}

// A rod lying along z (from -half to +half), centred on the origin.
inline Mesh rodAlongZ(double radius, double half, int segments = 24)
{
    return assetgen::translated(assetgen::rotated(rod(radius, 2 * half, segments), {90, 0, 0}), {0, 0, -half});
}

// A bar of square-ish cross-section (width in the x-y plane, depth in z)
// bent round an arc about the z axis, angles in degrees counter-clockwise
// from +x. Its open ends are meant to butt against other parts.
inline Mesh arcBar(const Vec3& centre, double radius, double width, double depth, double fromDegrees,
                   double toDegrees, int steps)
{
    const double a = depth / 2, b = width / 2;
    // Walked clockwise, so the profile's normals point out of the bar.
    assetgen::Profile bar = assetgen::polylineProfile({{-a, -b}, {-a, b}, {a, b}, {a, -b}, {-a, -b}}, 30);
    return assetgen::sweep(bar, assetgen::arcPath(centre, radius, fromDegrees, toDegrees, steps), 2.0);
}

// A ring of round cross-section in the x-y plane round the origin.
inline Mesh ring(double radius, double thickness, int segments = 48)
{
    assetgen::Profile round;
    const int steps = 12;
    // Walked clockwise round the cross-section, as revolve wants it.
    for (int i = 0; i <= steps; ++i) {
        const double t = -2 * 3.14159265358979323846 * i / steps;
        round.push_back({radius + thickness * std::cos(t), thickness * std::sin(t), std::cos(t), std::sin(t)});
    }
    return assetgen::rotated(assetgen::revolve(round, segments), {90, 0, 0});
}

// A box from x0 to x1, y0 to y1, z0 to z1, corners in any order.
inline Mesh slab(double x0, double x1, double y0, double y1, double z0, double z1)
{
    return assetgen::box({std::fmin(x0, x1), std::fmin(y0, y1), std::fmin(z0, z1)},
                         {std::fmax(x0, x1), std::fmax(y0, y1), std::fmax(z0, z1)});
}

// One sloped plate of a hopper mouth, `thickness` thick and 2 * halfDepth
// deep: from a chute wall at x = side * innerX and height bottom out to
// x = side * outerX at height top.
inline Mesh hopperPlate(double side, double innerX, double outerX, double bottom, double top, double thickness,
                        double halfDepth)
{
    Mesh plate = assetgen::box({0, 0, -halfDepth}, {thickness, 1, halfDepth});
    const double sx = outerX - innerX, sy = top - bottom;
    // Shear the unit-high slab into the slope.
    plate = assetgen::warped(plate, [&](const Vec3& p) { return Vec3(innerX + p.x + sx * p.y, bottom + sy * p.y, p.z); });
    return side > 0 ? plate : assetgen::mirroredX(plate);
}

} // namespace fittings
