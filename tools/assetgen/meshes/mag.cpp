// The mag: a horseshoe magnet hanging from a bracket, its poles pointing
// down on both sides of the hold point, which is the origin. A caught ball
// rests there between the poles, in plain view from the front, and drops
// straight down when the mag lets go: nothing lies below the hold point.
// The mag has no bodies, so the game takes its box from the node; a ring
// of field beads circling the hold point widens that box to 3.25 each way,
// so a ball passing within about 5 of the hold point is caught (the reach
// over the incoming path). The ring turns once round in 48 frames and
// loops seamlessly.
#include "Fittings.h"
#include "kit/Materials.h"
#include "kit/Registry.h"

#include <algorithm>
#include <cmath>

namespace {

using assetgen::Mesh;
using assetgen::Vec3;

const double ArchCentreY = 0.3;
const double ArchRadius = 2.0;     // centre line of the bar; inner face 1.65
const double BarWidth = 0.7;
const double BarDepth = 0.9;
const double PoleBottom = -1.6;
const double HangerTop = 4.6;
const double RingRadius = 3.0;
const double RingZ = -0.75;        // in front of the magnet, so the two never cross

assetgen::Model makeMag()
{
    const double inner = ArchRadius - BarWidth / 2, outer = ArchRadius + BarWidth / 2;
    const double halfDepth = BarDepth / 2;
    Mesh body = fittings::arcBar({0, ArchCentreY, 0}, ArchRadius, BarWidth, BarDepth, 0, 180, 24);
    for (double side : {-1.0, 1.0}) {
        const double x0 = side * inner, x1 = side * outer;
        body.append(assetgen::box({std::min(x0, x1), -1.0, -halfDepth}, {std::max(x0, x1), ArchCentreY, halfDepth}));
    }

    Mesh poles;
    for (double side : {-1.0, 1.0}) {
        const double x0 = side * (inner - 0.05), x1 = side * (outer + 0.05);
        poles.append(assetgen::box({std::min(x0, x1), PoleBottom, -halfDepth - 0.05},
                                   {std::max(x0, x1), -1.0, halfDepth + 0.05}));
    }

    // The bracket: a rod up from the top of the arch to a yellow plate.
    const double archTop = ArchCentreY + outer;
    Mesh bracket = assetgen::translated(fittings::rod(0.22, HangerTop - 0.4 - archTop + 0.1), {0, archTop - 0.1, 0});
    bracket.append(assetgen::box({-1.2, HangerTop - 0.4, -0.6}, {1.2, HangerTop, 0.6}));

    // Four beads on a thin ring: the ring shows the field, the beads its turn.
    Mesh field = fittings::ring(RingRadius, 0.1);
    for (int i = 0; i < 4; ++i) {
        const double a = i * 3.14159265358979323846 / 2;
        field.append(assetgen::translated(assetgen::sphere(0.25, 16, 8),
                                          {RingRadius * std::cos(a), RingRadius * std::sin(a), 0}));
    }
    field = assetgen::translated(field, {0, 0, RingZ});

    assetgen::Model model;
    model.addPart("MagBody", body, assetgen::glossyPlastic("Data/Texture/track-plastic.png"));
    model.addPart("MagPoles", poles, assetgen::brushedMetal("Data/Texture/track-metal.png", fittings::MetalTint));
    model.addPart("MagBracket", bracket, assetgen::glossyPlastic("Data/Texture/track-trim.png"));
    assetgen::Part& ring = model.addPart("MagField", field, assetgen::brushedMetal("Data/Texture/track-metal.png", fittings::MetalTint));
    const Vec3 pivot(0, 0, 0);
    ring.keys = {{0, {0, 0, 0}, pivot},   {12, {0, 0, 90}, pivot}, {24, {0, 0, 180}, pivot},
                 {36, {0, 0, 270}, pivot}, {48, {0, 0, 360}, pivot}};
    return model;
}

const assetgen::MeshEntry mag("Data/Mesh/mag.x", makeMag);

} // namespace
