/*
 * Meshes built from 2D cross-sections with normals. polylineProfile and halfCircleProfile make the
 * profiles; revolve turns one round the y axis and sweep carries one along a path. Both lay out
 * one row of profile-sized vertices per step and join neighbouring rows with quads, skipping pairs
 * of coincident points that mark hard corners. box, channelProfile, tube and cup build on these.
 * The transforms take a mesh by value, bake the change into its vertices and return it; the
 * projectUv functions overwrite texture coordinates, and smoothNormals recomputes normals from the
 * faces.
 */
#include "Shapes.h"

#include <irrlicht/matrix4.h>

#include <algorithm>
#include <tuple>

namespace assetgen {

namespace {

const double Pi = 3.14159265358979323846;

// A quarter turn counter-clockwise of the direction: walking down from (0,0) to (0,-1) gives
// (1,0), pointing away from the axis. A zero-length segment gives (0,0).
Vec2 leftNormal(const Vec2& a, const Vec2& b)
{
    double dx = b.u - a.u, dy = b.v - a.v;
    double l = std::sqrt(dx * dx + dy * dy);
    if (l == 0)
        return {0, 0};
    return {-dy / l, dx / l};
}

} // namespace

Profile polylineProfile(const std::vector<Vec2>& points, double hardAngleDegrees)
{
    Profile out;
    // Corners are judged by the cosine between neighbouring normals: at 30 degrees the limit is
    // about 0.866, and a right angle gives 0, so it is split.
    const double cosHard = std::cos(hardAngleDegrees * Pi / 180.0);
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 before = i > 0 ? leftNormal(points[i - 1], points[i]) : Vec2{0, 0};
        Vec2 after = i + 1 < n ? leftNormal(points[i], points[i + 1]) : Vec2{0, 0};
        // The end points take their one neighbour's normal, so their cosine is 1 and they are
        // never split.
        if (i == 0)
            before = after;
        if (i + 1 == n)
            after = before;
        const double c = before.u * after.u + before.v * after.v;
        if (c < cosHard) {
            // Two points at the same position with different normals; revolve and sweep make no
            // faces between them.
            out.push_back({points[i].u, points[i].v, before.u, before.v});
            out.push_back({points[i].u, points[i].v, after.u, after.v});
        } else {
            // A gentle corner gets the normalised sum of the two normals, the direction halfway
            // between them.
            double nx = before.u + after.u, ny = before.v + after.v;
            double l = std::sqrt(nx * nx + ny * ny);
            out.push_back({points[i].u, points[i].v, nx / l, ny / l});
        }
    }
    return out;
}

Profile halfCircleProfile(double radius, int steps)
{
    Profile out;
    for (int i = 0; i <= steps; ++i) {
        double a = Pi * i / steps; // 0 at the top pole
        double nx = std::sin(a), ny = std::cos(a);
        // sin(pi) is not exactly 0 in floating point; forcing x to 0 puts the poles exactly on the
        // axis, where revolve's x == 0 test turns their strips into triangles.
        if (i == 0 || i == steps)
            nx = 0;
        out.push_back({radius * nx, radius * ny, nx, ny});
    }
    return out;
}

Mesh box(const Vec3& lo, const Vec3& hi)
{
    Mesh m;
    struct Face { Vec3 n, u, v; };
    // Each face is given by its outward normal n and two axes u and v lying in it; a corner is n +
    // u·cu + v·cv, scaled by the half size.
    const Face faces[6] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    const double corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const Vec3 centre = (lo + hi) * 0.5, half = (hi - lo) * 0.5;
    for (const Face& f : faces) {
        Vec3 p[4];
        for (int k = 0; k < 4; ++k) {
            Vec3 d = f.n + f.u * corners[k][0] + f.v * corners[k][1];
            // With lo (0,0,0) and hi (2,4,6), centre is (1,2,3) and half is (1,2,3); on the +x
            // face the corner (-1,-1) gives d = (1,-1,-1) and p = (2,0,0).
            p[k] = {centre.x + d.x * half.x, centre.y + d.y * half.y, centre.z + d.z * half.z};
        }
        unsigned first = unsigned(m.vertices.size());
        for (int k = 0; k < 4; ++k)
            m.addVertex(p[k], f.n, {(corners[k][0] + 1) / 2, (1 - corners[k][1]) / 2});
        if ((p[1] - p[0]).cross(p[2] - p[0]).dot(f.n) > 0)
            m.addQuad(first, first + 1, first + 2, first + 3);
        else
            m.addQuad(first, first + 3, first + 2, first + 1);
    }
    return m;
}

Mesh revolve(const Profile& profile, int segments)
{
    Mesh m;
    // Running length along the profile, used for v so the texture is spread by distance rather
    // than by point count.
    std::vector<double> along(profile.size(), 0.0);
    for (size_t i = 1; i < profile.size(); ++i) {
        double dx = profile[i].x - profile[i - 1].x, dy = profile[i].y - profile[i - 1].y;
        along[i] = along[i - 1] + std::sqrt(dx * dx + dy * dy);
    }
    // If every point coincides, the length is 0; using 1 keeps v at 0 instead of dividing by zero.
    const double total = along.back() > 0 ? along.back() : 1.0;
    const unsigned ring = unsigned(profile.size());
    for (int s = 0; s <= segments; ++s) {
        double a = 2 * Pi * s / segments;
        double c = std::cos(a), sn = std::sin(a);
        // The last ring is set to exactly angle 0, so its positions equal the first ring's and
        // only u differs (1 instead of 0) across the seam.
        if (s == segments) { c = 1; sn = 0; }
        for (size_t i = 0; i < profile.size(); ++i) {
            const ProfilePoint& p = profile[i];
            m.addVertex({p.x * c, p.y, p.x * sn}, {p.nx * c, p.ny, p.nx * sn},
                        {double(s) / segments, along[i] / total});
        }
    }
    for (int s = 0; s < segments; ++s) {
        for (unsigned i = 0; i + 1 < ring; ++i) {
            const ProfilePoint& p0 = profile[i];
            const ProfilePoint& p1 = profile[i + 1];
            if (p0.x == p1.x && p0.y == p1.y)
                continue; // the two halves of a hard corner
            // Vertex index is s · ring + i: with ring = 5, s = 1 and i = 2, a = 7, b = 8, d = 12
            // and c = 13.
            unsigned a = s * ring + i, b = a + 1, c = a + ring + 1, d = a + ring;
            // Angle grows from +x towards +z; seen from outside with the
            // profile walking down, that order is clockwise: a, d, c, b.
            if (p0.x == 0)
                m.addTriangle(a, c, b);
            else if (p1.x == 0)
                m.addTriangle(a, d, b);
            else
                m.addQuad(a, d, c, b);
        }
    }
    return m;
}

Mesh sphere(double radius, int segments, int rings)
{
    return revolve(halfCircleProfile(radius, rings), segments);
}

Path linePath(const Vec3& from, const Vec3& to)
{
    return {{from, {0, 1, 0}}, {to, {0, 1, 0}}};
}

Path arcPath(const Vec3& centre, double radius, double fromDegrees, double toDegrees, int steps)
{
    Path p;
    for (int i = 0; i <= steps; ++i) {
        double a = (fromDegrees + (toDegrees - fromDegrees) * i / steps) * Pi / 180.0;
        Vec3 radial{std::cos(a), std::sin(a), 0};
        // up is -radial on a counter-clockwise arc and +radial on a clockwise one.
        p.push_back({centre + radial * radius, radial * (toDegrees > fromDegrees ? -1.0 : 1.0)});
    }
    return p;
}

Path helixPath(const Vec3& centre, double radius, double turns, double rise, int steps)
{
    Path p;
    for (int i = 0; i <= steps; ++i) {
        double t = double(i) / steps;
        double a = 2 * Pi * turns * t;
        // A helix keeps +y as up throughout; sweep tilts it to be perpendicular to the rising
        // tangent.
        p.push_back({centre + Vec3{radius * std::cos(a), rise * t, radius * std::sin(a)}, {0, 1, 0}});
    }
    return p;
}

Mesh sweep(const Profile& profile, const Path& path, double vScale)
{
    Mesh m;
    const unsigned ring = unsigned(profile.size());
    std::vector<double> acrossLength(profile.size(), 0.0);
    for (size_t i = 1; i < profile.size(); ++i) {
        double dx = profile[i].x - profile[i - 1].x, dy = profile[i].y - profile[i - 1].y;
        acrossLength[i] = acrossLength[i - 1] + std::sqrt(dx * dx + dy * dy);
    }
    const double acrossTotal = acrossLength.back() > 0 ? acrossLength.back() : 1.0;
    double travelled = 0;
    for (size_t k = 0; k < path.size(); ++k) {
        Vec3 tangent;
        // The ends use one-sided differences and inner points central ones, so a bend is shared
        // between its two segments.
        if (k == 0)
            tangent = path[1].position - path[0].position;
        else if (k + 1 == path.size())
            tangent = path[k].position - path[k - 1].position;
        else
            tangent = path[k + 1].position - path[k - 1].position;
        tangent = tangent.normalized();
        if (k > 0)
            travelled += (path[k].position - path[k - 1].position).length();
        // Right of travel in the engine's left-handed space: up x tangent.
        Vec3 right = path[k].up.cross(tangent).normalized();
        // up is taken again from tangent × right, which makes the frame perpendicular even when
        // the given up is not, as on a helix.
        Vec3 up = tangent.cross(right).normalized();
        for (size_t i = 0; i < profile.size(); ++i) {
            const ProfilePoint& p = profile[i];
            // A path 10 long with vScale 2 gives v from 0 to 5: the texture repeats five times
            // along it.
            m.addVertex(path[k].position + right * p.x + up * p.y, right * p.nx + up * p.ny,
                        {acrossLength[i] / acrossTotal, travelled / vScale});
        }
    }
    for (unsigned k = 0; k + 1 < path.size(); ++k) {
        for (unsigned i = 0; i + 1 < ring; ++i) {
            if (profile[i].x == profile[i + 1].x && profile[i].y == profile[i + 1].y)
                continue;
            unsigned a = k * ring + i, b = a + 1, c = a + ring + 1, d = a + ring;
            // Same row layout as revolve; no point lies on an axis here, so every pair is a quad.
            m.addQuad(a, d, c, b);
        }
    }
    return m;
}

Mesh translated(Mesh mesh, const Vec3& offset)
{
    for (Vertex& v : mesh.vertices)
        v.position = v.position + offset;
    return mesh;
}

Mesh rotated(Mesh mesh, const Vec3& degrees)
{
    irr::core::matrix4 m;
    // Converted to float because the engine's matrix works in floats.
    m.setRotationDegrees(irr::core::vector3df(float(degrees.x), float(degrees.y), float(degrees.z)));
    const irr::f32* e = m.pointer();
    // Row-vector convention of the engine: p' = p * M; work in doubles.
    auto apply = [e](const Vec3& p) {
        // Only the 3×3 rotation part is used (indices 0–10), so a translation in the matrix would
        // be ignored.
        return Vec3{p.x * e[0] + p.y * e[4] + p.z * e[8], p.x * e[1] + p.y * e[5] + p.z * e[9],
                    p.x * e[2] + p.y * e[6] + p.z * e[10]};
    };
    for (Vertex& v : mesh.vertices) {
        v.position = apply(v.position);
        // Renormalised to absorb the float rounding of the matrix.
        v.normal = apply(v.normal).normalized();
    }
    return mesh;
}

Mesh scaled(Mesh mesh, const Vec3& f)
{
    for (Vertex& v : mesh.vertices) {
        v.position = {v.position.x * f.x, v.position.y * f.y, v.position.z * f.z};
        // Normals are divided by the factors, not multiplied, to stay perpendicular to the
        // stretched surface: scaling by (2,1,1) turns (1,1,0)/√2 into the direction of (0.5,1,0).
        v.normal = Vec3{v.normal.x / f.x, v.normal.y / f.y, v.normal.z / f.z}.normalized();
    }
    // An odd number of negative factors turns the mesh inside out; swapping two indices of each
    // triangle reverses its winding back.
    if (f.x * f.y * f.z < 0)
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
            std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
    return mesh;
}

Mesh mirroredX(Mesh mesh)
{
    return scaled(std::move(mesh), {-1, 1, 1});
}

void projectUvFromAbove(Mesh& mesh, double uScale, double vScale)
{
    for (Vertex& v : mesh.vertices)
        v.uv = {v.position.x / uScale, -v.position.z / vScale};
}

void projectUvFromFront(Mesh& mesh, double left, double right, double top, double bottom)
{
    for (Vertex& v : mesh.vertices)
        v.uv = {(v.position.x - left) / (right - left), (top - v.position.y) / (top - bottom)};
}

} // namespace assetgen

namespace assetgen {

void smoothNormals(Mesh& mesh)
{
    // Each vertex gathers the unnormalised normals of its triangles; their length is twice the
    // triangle's area, so larger faces count for more.
    std::vector<Vec3> faceSum(mesh.vertices.size());
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vec3& a = mesh.vertices[mesh.indices[t]].position;
        const Vec3& b = mesh.vertices[mesh.indices[t + 1]].position;
        const Vec3& c = mesh.vertices[mesh.indices[t + 2]].position;
        Vec3 n = (b - a).cross(c - a);
        for (int k = 0; k < 3; ++k)
            faceSum[mesh.indices[t + k]] = faceSum[mesh.indices[t + k]] + n;
    }
    // Gather by exact position (sorted, so the result does not depend on
    // hashing) and share the sum among all vertices at that position.
    std::vector<unsigned> order(mesh.vertices.size());
    for (unsigned i = 0; i < order.size(); ++i)
        order[i] = i;
    auto key = [&mesh](unsigned i) {
        const Vec3& p = mesh.vertices[i].position;
        return std::make_tuple(p.x, p.y, p.z);
    };
    // Ties are broken by index so the order is fully set. Positions must match exactly: vertices
    // that differ only by rounding stay apart.
    std::sort(order.begin(), order.end(), [&](unsigned a, unsigned b) { return key(a) < key(b) || (key(a) == key(b) && a < b); });
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        Vec3 sum;
        while (j < order.size() && key(order[j]) == key(order[i]))
            sum = sum + faceSum[order[j++]];
        for (size_t k = i; k < j; ++k)
            mesh.vertices[order[k]].normal = sum.normalized();
        i = j;
    }
}

} // namespace assetgen

namespace assetgen {

Profile channelProfile(double inner, double wallHeight, double wall, double floor)
{
    const double outer = inner + wall;
    // The loop goes up the left outer wall, over the rim, down into the floor, across, up and over
    // the right rim and down, then back along the bottom. The first point is repeated at the end
    // to close the underside, and every right angle exceeds 30 degrees and stays hard.
    return polylineProfile({{-outer, -floor}, {-outer, wallHeight}, {-inner, wallHeight}, {-inner, 0},
                            {inner, 0}, {inner, wallHeight}, {outer, wallHeight}, {outer, -floor},
                            {-outer, -floor}},
                           30);
}

Mesh tube(double inner, double outer, double height, int segments)
{
    // Down the outside, in under the bottom rim, up the inside, out over the top.
    return revolve(polylineProfile({{outer, height}, {outer, 0}, {inner, 0}, {inner, height}, {outer, height}}, 30),
                   segments);
}

Mesh cup(double inner, double outer, double height, double floor, int segments)
{
    // Both ends lie on the axis, so revolve closes the inner floor and the bottom with triangle
    // fans. The inner wall's normal points towards the axis.
    return revolve(polylineProfile({{0, floor}, {inner, floor}, {inner, height}, {outer, height}, {outer, 0}, {0, 0}}, 30),
                   segments);
}

} // namespace assetgen
