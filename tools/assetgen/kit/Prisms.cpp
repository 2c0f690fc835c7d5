/*
 * Extruded solids in the x-y play plane. addSide and addFlat each add a four-vertex quad with one
 * normal. They pick its winding by comparing the cross product of the first two edges with the
 * wanted normal, so callers may give corners in either order. prismZ fans both caps from the
 * outline's mean point and adds one hard side quad per outline edge. ringSector builds an annular
 * arc step by step from curved faces with radial normals, flat front and back quads, and two end
 * caps.
 */
#include "Prisms.h"

#include <cmath>

namespace assetgen {

namespace {

const double Pi = 3.14159265358979323846;

void addSide(Mesh& m, const Vec3& a, const Vec3& b, double zFront, double zBack, const Vec3& normal)
{
    // The side's u runs to length / 4, one texture repeat per 4 units, matching the x / 4, y / 4
    // mapping of the caps and flat faces.
    const double length = (b - a).length();
    unsigned first = m.addVertex({a.x, a.y, zFront}, normal, {0, 0});
    m.addVertex({b.x, b.y, zFront}, normal, {length / 4, 0});
    m.addVertex({b.x, b.y, zBack}, normal, {length / 4, 1});
    m.addVertex({a.x, a.y, zBack}, normal, {0, 1});
    const Vec3 pa(a.x, a.y, zFront), pb(b.x, b.y, zFront), pc(b.x, b.y, zBack);
    // If the geometric normal of a, b, c already points along normal, the corners are used in
    // order; otherwise they are reversed, so the face points the requested way whichever direction
    // a to b runs.
    if ((pb - pa).cross(pc - pa).dot(normal) > 0)
        m.addQuad(first, first + 1, first + 2, first + 3);
    else
        m.addQuad(first, first + 3, first + 2, first + 1);
}

// A flat quad at depth z facing along normal (0, 0, -1 or +1).
void addFlat(Mesh& m, const Vec3 (&corner)[4], double z, const Vec3& normal)
{
    // The index of the first new vertex is taken before they are added, so the quad refers to
    // these four.
    unsigned first = unsigned(m.vertices.size());
    for (const Vec3& c : corner)
        m.addVertex({c.x, c.y, z}, normal, {c.x / 4, c.y / 4});
    const Vec3 a(corner[0].x, corner[0].y, z), b(corner[1].x, corner[1].y, z), c(corner[2].x, corner[2].y, z);
    if ((b - a).cross(c - a).dot(normal) > 0)
        m.addQuad(first, first + 1, first + 2, first + 3);
    else
        m.addQuad(first, first + 3, first + 2, first + 1);
}

} // namespace

Mesh prismZ(const std::vector<Vec2>& outline, double zFront, double zBack)
{
    Mesh m;
    const size_t n = outline.size();
    Vec2 mean{0, 0};
    for (const Vec2& p : outline) {
        // Each point adds 1/n of itself: for the square (0,0), (2,0), (2,2), (0,2) the mean is
        // (1,1), the fan's centre.
        mean.u += p.u / n;
        mean.v += p.v / n;
    }
    for (double z : {zFront, zBack}) {
        // The front cap faces -z, towards the player; the back cap faces +z.
        const Vec3 normal(0, 0, z == zFront ? -1 : 1);
        const unsigned centre = m.addVertex({mean.u, mean.v, z}, normal, {mean.u / 4, mean.v / 4});
        for (const Vec2& p : outline)
            m.addVertex({p.u, p.v, z}, normal, {p.u / 4, p.v / 4});
        for (unsigned i = 0; i < n; ++i) {
            // (i + 1) % n closes the fan, so the last point joins back to the first.
            unsigned a = centre + 1 + i, b = centre + 1 + (i + 1) % n;
            // Counter-clockwise faces +z; the front cap faces the player.
            if (z == zFront)
                m.addTriangle(centre, b, a);
            else
                m.addTriangle(centre, a, b);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        const Vec2 &a = outline[i], &b = outline[(i + 1) % n];
        // For a counter-clockwise outline, (dy, -dx) points outward: the bottom edge (0,0) to
        // (2,0) gives (0, -2), normalised to (0, -1).
        const Vec3 normal = Vec3(b.v - a.v, a.u - b.u, 0).normalized();
        // Each edge gets its own four vertices, so neighbouring sides share no normals and every
        // corner stays hard.
        addSide(m, {a.u, a.v, 0}, {b.u, b.v, 0}, zFront, zBack, normal);
    }
    return m;
}

Mesh ringSector(const Vec3& centre, double inner, double outer, double fromDegrees, double toDegrees, int steps,
                double zFront, double zBack)
{
    Mesh m;
    auto at = [&](double radius, double degrees) {
        const double a = degrees * Pi / 180.0;
        return Vec3(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), 0);
    };
    auto radial = [&](double degrees) {
        const double a = degrees * Pi / 180.0;
        return Vec3(std::cos(a), std::sin(a), 0);
    };
    for (int s = 0; s < steps; ++s) {
        // From 0 to 90 degrees in 3 steps, the slices are 0–30, 30–60 and 60–90.
        const double d0 = fromDegrees + (toDegrees - fromDegrees) * s / steps;
        const double d1 = fromDegrees + (toDegrees - fromDegrees) * (s + 1) / steps;
        // Curved faces: normals along the radius, smooth round the arc.
        for (int side = 0; side < 2; ++side) {
            const double r = side == 0 ? inner : outer;
            // The inner face's normals point towards centre and the outer face's away from it.
            const double sign = side == 0 ? -1 : 1;
            const Vec3 a = at(r, d0), b = at(r, d1);
            // u runs 0..1 once along the whole arc; v is 0 at the front and 1 at the back.
            unsigned first = m.addVertex({a.x, a.y, zFront}, radial(d0) * sign, {s / double(steps), 0});
            m.addVertex({b.x, b.y, zFront}, radial(d1) * sign, {(s + 1) / double(steps), 0});
            m.addVertex({b.x, b.y, zBack}, radial(d1) * sign, {(s + 1) / double(steps), 1});
            m.addVertex({a.x, a.y, zBack}, radial(d0) * sign, {s / double(steps), 1});
            const Vec3 pa(a.x, a.y, zFront), pb(b.x, b.y, zFront), pc(b.x, b.y, zBack);
            // The winding is tested against the radial at the slice's middle, since the normals at
            // its two edges differ.
            if ((pb - pa).cross(pc - pa).dot(radial((d0 + d1) / 2) * sign) > 0)
                m.addQuad(first, first + 1, first + 2, first + 3);
            else
                m.addQuad(first, first + 3, first + 2, first + 1);
        }
        // Flat faces towards and away from the player.
        const Vec3 corner[4] = {at(inner, d0), at(outer, d0), at(outer, d1), at(inner, d1)};
        addFlat(m, corner, zFront, {0, 0, -1});
        addFlat(m, corner, zBack, {0, 0, 1});
    }
    // The two ends.
    const Vec3 tangentFrom = Vec3(-radial(fromDegrees).y, radial(fromDegrees).x, 0);
    const Vec3 tangentTo(-radial(toDegrees).y, radial(toDegrees).x, 0);
    // The start cap faces back along the direction of travel and the end cap forward. From 0 to 90
    // the tangent at 0 is (0, 1, 0), so the start cap faces (0, -1, 0), away from the arc; for a
    // clockwise arc the sign flips.
    const double dir = toDegrees > fromDegrees ? 1 : -1;
    addSide(m, at(inner, fromDegrees), at(outer, fromDegrees), zFront, zBack, tangentFrom * -dir);
    addSide(m, at(inner, toDegrees), at(outer, toDegrees), zFront, zBack, tangentTo * dir);
    return m;
}

} // namespace assetgen
