// The teleport: a gate that swallows a ball and an exit where it appears.
// Neither has bodies; both stand upright in the play plane, facing the
// camera, each a ring round its origin with a swirling disc behind it.
//
//   gate (teleport_in.X)   a closed ring, radius 2.4. A ball coming within
//                          2 of its box is flown to its centre, in front of
//                          the swirl, and vanishes.
//   exit (teleport_out.X)  the same ring open at the bottom, where the
//                          ball, appearing at rest on the origin, drops
//                          out freely onto whatever lies below.
#include "kit/Materials.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"

#include <cmath>

namespace {

using assetgen::Mesh;
using assetgen::Vec3;

const double Pi = 3.14159265358979323846;

const double RingRadius = 2.4;
const double TubeRadius = 0.35;
// The swirl stands behind a ball resting on the origin (radius 1).
const double SwirlZ = 1.1;
const double SwirlRadius = RingRadius - 0.1;
// The exit's gap: the arc leaves out 60 degrees either side of straight down.
const double GapHalfDegrees = 60.0;
const double BulbRadius = 0.5;

const char* const MetalTexture = "Data/Texture/track-metal.png";
const assetgen::Colour MetalTint = assetgen::SteelTint;
const char* const TrimTexture = "Data/Texture/track-trim.png";

// A circle of the tube's cross-section, centred on x = offset, normals out.
assetgen::Profile tubeCircle(double offset, int steps)
{
    assetgen::Profile circle;
    for (int i = 0; i <= steps; ++i) {
        const double a = 2 * Pi * i / steps;
        circle.push_back({offset + TubeRadius * std::sin(a), TubeRadius * std::cos(a), std::sin(a), std::cos(a)});
    }
    return circle;
}

// A closed ring round the z axis through the origin.
Mesh ring() { return assetgen::rotated(assetgen::revolve(tubeCircle(RingRadius, 16), 48), {90, 0, 0}); }

// The ring from one side of the gap round over the top to the other.
Mesh arch()
{
    Mesh m = assetgen::sweep(tubeCircle(0, 16),
                             assetgen::arcPath({0, 0, 0}, RingRadius, -90 + GapHalfDegrees, 270 - GapHalfDegrees, 40),
                             4.0);
    for (double degrees : {-90 + GapHalfDegrees, 270 - GapHalfDegrees}) {
        const double a = degrees * Pi / 180.0;
        m.append(assetgen::translated(assetgen::sphere(BulbRadius, 16, 8),
                                      {RingRadius * std::cos(a), RingRadius * std::sin(a), 0}));
    }
    return m;
}

// A flat disc facing the camera (-z), the texture laid over it once.
Mesh swirl()
{
    Mesh m;
    const int steps = 48;
    const Vec3 normal(0, 0, -1);
    const unsigned centre = m.addVertex({0, 0, SwirlZ}, normal, {0.5, 0.5});
    for (int i = 0; i <= steps; ++i) {
        const double a = 2 * Pi * i / steps;
        const double x = std::cos(a), y = std::sin(a);
        m.addVertex({SwirlRadius * x, SwirlRadius * y, SwirlZ}, normal, {0.5 + 0.5 * x, 0.5 - 0.5 * y});
    }
    for (int i = 0; i < steps; ++i)
        m.addTriangle(centre, centre + 2 + i, centre + 1 + i);
    return m;
}

assetgen::Model gate()
{
    assetgen::Model model;
    model.addPart("GateRing", ring(), assetgen::brushedMetal(MetalTexture, MetalTint));
    model.addPart("GateSwirl", swirl(), assetgen::matte("Data/Texture/teleport-in.png"));
    return model;
}

assetgen::Model exit()
{
    assetgen::Model model;
    model.addPart("ExitArch", arch(), assetgen::glossyPlastic(TrimTexture));
    model.addPart("ExitSwirl", swirl(), assetgen::matte("Data/Texture/teleport-out.png"));
    return model;
}

const assetgen::MeshEntry gateEntry("Data/Mesh/teleport_in.X", gate);
const assetgen::MeshEntry exitEntry("Data/Mesh/teleport_out.X", exit);

} // namespace
