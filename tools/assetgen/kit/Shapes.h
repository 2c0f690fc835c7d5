// The modelling kit's shapes. Each returns a Mesh with normals and texture
// coordinates; moves, turns, scales and mirrors are baked into vertices
// (a physics transform cannot carry scale, so files never hold any).
#pragma once

#include "Geometry.h"

namespace assetgen {

// A point of a 2D profile with its outward normal. For revolved shapes
// x is the distance from the axis and y the height; for swept shapes x is
// across the path and y is up.
struct ProfilePoint {
    double x = 0, y = 0;
    double nx = 0, ny = 0;
};
using Profile = std::vector<ProfilePoint>;

// Profile through the given points, in order, with normals on the left of
// the direction of travel (walk a revolved profile from the top down the
// outside, a channel's cross-section from its left rim to its right rim). Corners sharper than hardAngleDegrees are split into two points
// with their own normals, giving a hard edge; gentler ones are smoothed.
Profile polylineProfile(const std::vector<Vec2>& points, double hardAngleDegrees = 30.0);

// Half circle from the top pole to the bottom pole, exact normals.
Profile halfCircleProfile(double radius, int steps);

// Axis-aligned box, hard edges; each face maps the texture once.
Mesh box(const Vec3& min, const Vec3& max);

// Profile turned around the y axis. u follows the angle (0..1 once round),
// v follows the profile's length (0 at its first point). The seam vertices
// are doubled so the texture wraps cleanly.
Mesh revolve(const Profile& profile, int segments);

Mesh sphere(double radius, int segments = 32, int rings = 16);

// A path for sweeps: points along the way, each with the direction "up"
// the cross-section keeps there.
struct PathPoint {
    Vec3 position;
    Vec3 up{0, 1, 0};
};
using Path = std::vector<PathPoint>;

// A straight run: just its two ends, so rolling surfaces get long triangles.
Path linePath(const Vec3& from, const Vec3& to);
// Arc in the x-y plane around centre, angles in degrees, counter-clockwise.
Path arcPath(const Vec3& centre, double radius, double fromDegrees, double toDegrees, int steps);
// Helix around the vertical axis through centre: turns, rising by rise in total.
Path helixPath(const Vec3& centre, double radius, double turns, double rise, int steps);

// Profile swept along a path. The profile's x axis lies across the path
// (to the right of the direction of travel, seen from above), its y axis
// along the path point's up. u follows the profile, v the path length
// divided by vScale.
Mesh sweep(const Profile& profile, const Path& path, double vScale = 1.0);

// Bakes: the engine's rotation convention (degrees, as setRotationDegrees).
Mesh translated(Mesh mesh, const Vec3& offset);
Mesh rotated(Mesh mesh, const Vec3& degrees);
// Scale per axis; a negative factor mirrors and the winding is turned so
// front faces stay front faces.
Mesh scaled(Mesh mesh, const Vec3& factors);
Mesh mirroredX(Mesh mesh);

// Texture coordinates from a planar projection on the x-z plane.
void projectUvFromAbove(Mesh& mesh, double uScale, double vScale);
// Texture coordinates from the front (the x-y plane): u 0..1 from left to
// right, v 0..1 from top to bottom, so a texture paints at true x and y.
void projectUvFromFront(Mesh& mesh, double left, double right, double top, double bottom);

} // namespace assetgen

namespace assetgen {

// Moves every vertex through f (normals are left for smoothNormals).
template <class F>
Mesh warped(Mesh mesh, F f)
{
    for (Vertex& v : mesh.vertices)
        v.position = f(v.position);
    return mesh;
}

// Normals from the faces: each vertex gets the area-weighted mean of the
// faces that meet at its position, so seams and shared rims stay smooth.
void smoothNormals(Mesh& mesh);

} // namespace assetgen

namespace assetgen {

// Closed U-channel cross-section for tracks: floor at y = 0 between
// -innerHalfWidth and +innerHalfWidth, walls wallThickness thick rising to
// wallHeight, a floorThickness slab under it; every corner hard.
Profile channelProfile(double innerHalfWidth, double wallHeight, double wallThickness, double floorThickness);

// Revolved solids standing on y = 0: an open-ended tube with its rims, and
// a cup (tube with a floor), both of wall thickness outer - inner.
Mesh tube(double innerRadius, double outerRadius, double height, int segments);
Mesh cup(double innerRadius, double outerRadius, double height, double floorThickness, int segments);

} // namespace assetgen
