// The modelling kit's shapes and the loader rules its writer enforces.
#include "kit/Shapes.h"
#include "kit/XWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using assetgen::Mesh;
using assetgen::Vec3;

// Counts triangles whose winding disagrees with their vertex normals.
unsigned wrongWayTriangles(const Mesh& m)
{
    unsigned wrong = 0;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const auto &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]], &c = m.vertices[m.indices[t + 2]];
        Vec3 face = (b.position - a.position).cross(c.position - a.position);
        // A degenerate triangle has no direction to check, so it is skipped rather than counted.
        if (face.length() < 1e-9)
            continue;
        // Summing the three normals gives their average direction. A face normal (b-a)x(c-a) that
        // points away from it, or at right angles to it, counts as wrong. For example, a=(0,0,0),
        // b=(1,0,0), c=(0,1,0) gives face (0,0,1), which is right for normals along +z.
        if (face.dot(a.normal + b.normal + c.normal) <= 0)
            ++wrong;
    }
    return wrong;
}

struct ShapeCase {
    const char* name;
    Mesh mesh;
};

TEST(ModellingKit, ShapesAreWoundTheWayTheirNormalsPoint)
{
    // Open U profile: the floor runs from -1.25 to 1.25 at height 0, and the walls rise outward to
    // ±1.5 at height 1.2.
    const assetgen::Profile channel = assetgen::polylineProfile({{-1.5, 1.2}, {-1.25, 0}, {1.25, 0}, {1.5, 1.2}}, 30);
    const assetgen::Profile closedChannel = assetgen::channelProfile(1.25, 1.5, 1.2, 0.5);
    // Each case reaches the mesh through a different kit path: sweeps along a line, an arc and a
    // helix, a revolve, and a mirror and a scale with one negative factor, both of which flip
    // handedness. A winding error in any of them shows up under its own name.
    const ShapeCase cases[] = {
        {"closed channel", assetgen::sweep(closedChannel, assetgen::linePath({-5, 0, 0}, {5, -1, 0}))},
        {"tube", assetgen::tube(2.3, 2.8, 6, 24)},
        {"cup", assetgen::cup(2.3, 2.8, 6, 0.5, 24)},
        {"box", assetgen::box({-1, -2, -3}, {1, 2, 3})},
        {"sphere", assetgen::sphere(1.0, 16, 8)},
        {"cone", assetgen::revolve(assetgen::polylineProfile({{0, 2}, {1, 0}, {0, 0}}, 30), 12)},
        {"straight channel", assetgen::sweep(channel, assetgen::linePath({-5, 0, 0}, {5, -1, 0}))},
        {"arc channel", assetgen::sweep(channel, assetgen::arcPath({0, 0, 0}, 6, 180, 360, 12))},
        {"helix channel", assetgen::sweep(channel, assetgen::helixPath({0, 0, 0}, 5, 1.5, -6, 36))},
        {"mirrored box", assetgen::mirroredX(assetgen::box({0, 0, 0}, {2, 1, 1}))},
        {"squashed sphere", assetgen::scaled(assetgen::sphere(1.0, 16, 8), {3, 0.5, -1})},
    };
    for (const ShapeCase& c : cases) {
        // An empty mesh would pass the winding check with zero wrong triangles, so emptiness is
        // checked on its own.
        EXPECT_FALSE(c.mesh.empty()) << c.name;
        EXPECT_EQ(wrongWayTriangles(c.mesh), 0u) << c.name;
    }
}

TEST(ModellingKit, ChannelFloorFacesUpAndStraightRunsAreOneLongStrip)
{
    const assetgen::Profile channel = assetgen::polylineProfile({{-1.5, 1.2}, {-1.25, 0}, {1.25, 0}, {1.5, 1.2}}, 30);
    Mesh run = assetgen::sweep(channel, assetgen::linePath({-8, 0, 0}, {8, 0, 0}));
    // Two triangles per profile segment: long triangles along the run, so a
    // rolling ball meets no seams across its way.
    EXPECT_EQ(run.indices.size() / 3, 2u * 3u);
    // Looks for any vertex on the floor plane whose normal points almost straight up.
    bool floorUp = false;
    for (const auto& v : run.vertices)
        if (std::fabs(v.position.y) < 1e-9 && v.normal.y > 0.99)
            floorUp = true;
    EXPECT_TRUE(floorUp);
    // The cross-section's x runs across the path: the floor spans z.
    double minZ = 1e9, maxZ = -1e9;
    for (const auto& v : run.vertices) {
        minZ = std::fmin(minZ, v.position.z);
        maxZ = std::fmax(maxZ, v.position.z);
    }
    // The profile's outer x of ±1.5 comes out on z because the path runs along x.
    EXPECT_NEAR(minZ, -1.5, 1e-9);
    EXPECT_NEAR(maxZ, 1.5, 1e-9);
}

TEST(ModellingKit, HardCornersSplitAndGentleOnesSmooth)
{
    const assetgen::Profile p = assetgen::polylineProfile({{0, 1}, {1, 1}, {1, 0}, {1.1, -1}}, 30);
    // The 90 degree corner at (1, 1) doubles; the gentle bend at (1, 0) does not.
    ASSERT_EQ(p.size(), 5u);
    // p[1] and p[2] are the two copies of corner (1,1). The first carries the top edge's upward
    // normal, the second the side's outward one.
    EXPECT_NEAR(p[1].ny, 1.0, 1e-9);
    EXPECT_NEAR(p[2].nx, 1.0, 1e-9);
    // The lower segment from (1,0) to (1.1,-1) has the normal (0.995, 0.0995). Averaging it with
    // the side's (1,0) gives an ny above 0 but below 0.0995, which is why both bounds hold.
    EXPECT_GT(p[3].nx, 0.99);
    EXPECT_GT(p[3].ny, 0.0);
    EXPECT_LT(p[3].ny, 0.0995);
}

TEST(XWriter, RefusesWhatTheLoaderCannotTake)
{
    assetgen::Model empty;
    empty.addPart("Nothing", Mesh(), assetgen::Material());

    assetgen::Model spin;
    assetgen::Part& arm = spin.addPart("Arm", assetgen::box({0, 0, 0}, {1, 1, 1}), assetgen::Material());
    // Each key is frame, rotation in degrees, position. Here the arm turns 120 degrees about z in
    // a single step.
    arm.keys = {{0, {0, 0, 0}, {0, 0, 0}}, {10, {0, 0, 120}, {0, 0, 0}}};

    assetgen::Model backwards;
    assetgen::Part& door = backwards.addPart("Door", assetgen::box({0, 0, 0}, {1, 1, 1}), assetgen::Material());
    // Frame 10 comes before frame 5.
    door.keys = {{10, {0, 0, 0}, {0, 0, 0}}, {5, {0, 0, 10}, {0, 0, 0}}};

    const struct {
        const char* name;
        const assetgen::Model& model;
        const char* reason;
    } cases[] = {
        {"empty part", empty, "empty"},
        {"turn over 90 degrees between keys", spin, "90 degrees"},
        {"keys out of order", backwards, "order"},
    };
    // Each model must be refused, and the error must name the expected reason, so a refusal for
    // some other cause does not pass.
    for (const auto& c : cases) {
        std::string text, error;
        EXPECT_FALSE(assetgen::writeXText(c.model, text, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

} // namespace
