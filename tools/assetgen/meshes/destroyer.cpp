// The destroyer: a gantry over a track with a toothed crusher drum turning
// above the ball's way. Its origin is on the kill line, the drum's axis, at
// the height of a passing ball's centre: a ball that crosses the line in the
// direction of travel bursts. Drawn for orientation left (balls rolling -x);
// the mirror mesh turns the drum the other way and points the chevrons on
// the beam to +x. No bodies: the ball passes under the drum and between the
// legs (which stand clear of a track's walls, |z| >= 1.8), and the game
// takes the toy's box from the node: x +-2.6, y -2.4..3.9, so a ball is held
// from about 4.6 before the line. The drum turns once in 24 frames, looping.
#include "Fittings.h"
#include "kit/Materials.h"
#include "kit/Registry.h"

#include <cmath>

namespace {

using assetgen::Mesh;
using assetgen::Vec3;

const double LegX = 2.2;
const double LegZ = 2.0;
const double LegHalf = 0.2;
const double FootY = -2.4;
const double BeamBottom = 3.2;
const double BeamTop = 3.9;
const double DrumY = 2.1;
const double DrumRadius = 0.75;
const double ToothLength = 0.3;    // the drum reaches down to 1.05, clear of a ball's top
const int Teeth = 8;

// A flat bar from (x0, y0) to (x1, y1) on the beam's front face.
Mesh stroke(double x0, double y0, double x1, double y1, double z)
{
    const double length = std::hypot(x1 - x0, y1 - y0);
    const double degrees = std::atan2(y1 - y0, x1 - x0) * 180.0 / 3.14159265358979323846;
    Mesh m = assetgen::box({0, -0.12, z - 0.06}, {length, 0.12, z});
    return assetgen::translated(assetgen::rotated(m, {0, 0, degrees}), {x0, y0, 0});
}

// direction: -1 for balls rolling -x (orientation left), +1 for +x.
assetgen::Model makeDestroyer(double direction)
{
    Mesh frame;
    for (double sx : {-1.0, 1.0})
        for (double sz : {-1.0, 1.0})
            frame.append(assetgen::box({sx * LegX - LegHalf, FootY, sz * LegZ - LegHalf},
                                       {sx * LegX + LegHalf, BeamBottom, sz * LegZ + LegHalf}));
    Mesh axle = assetgen::translated(fittings::rodAlongZ(0.18, LegZ + LegHalf), {0, DrumY, 0});

    Mesh beam = assetgen::box({-LegX - 0.4, BeamBottom, -LegZ - LegHalf}, {LegX + 0.4, BeamTop, LegZ + LegHalf});

    // Two chevrons on the beam's front, pointing the way the balls go.
    Mesh chevrons;
    const double frontZ = -LegZ - LegHalf;
    const double midY = (BeamBottom + BeamTop) / 2;
    for (double at : {-0.9, 0.9}) {
        const double tip = at + direction * 0.35, tail = at - direction * 0.35;
        chevrons.append(stroke(tail, midY + 0.25, tip, midY, frontZ));
        chevrons.append(stroke(tail, midY - 0.25, tip, midY, frontZ));
    }

    // The drum lives in its own space round its axis; the keys place it.
    Mesh drum = fittings::rodAlongZ(DrumRadius, 1.3, 32);
    for (int i = 0; i < Teeth; ++i) {
        Mesh tooth = assetgen::box({DrumRadius - 0.05, -0.15, -1.2}, {DrumRadius + ToothLength, 0.15, 1.2});
        drum.append(assetgen::rotated(tooth, {0, 0, 360.0 * i / Teeth}));
    }

    assetgen::Model model;
    model.addPart("DestroyerFrame", frame, assetgen::brushedMetal("Data/Texture/track-metal.png", fittings::MetalTint));
    model.addPart("DestroyerAxle", axle, assetgen::brushedMetal("Data/Texture/track-metal.png", fittings::MetalTint));
    model.addPart("DestroyerBeam", beam, assetgen::glossyPlastic("Data/Texture/track-trim.png"));
    model.addPart("DestroyerChevrons", chevrons, assetgen::glossyPlastic("Data/Texture/join-plastic.png"));
    assetgen::Part& turning = model.addPart("DestroyerDrum", drum, assetgen::glossyPlastic("Data/Texture/join-plastic.png"));
    // The drum's underside sweeps the way the balls roll.
    const double turn = -direction * 90.0;
    const Vec3 pivot(0, DrumY, 0);
    for (int k = 0; k <= 4; ++k)
        turning.keys.push_back({6 * k, {0, 0, turn * k}, pivot});
    return model;
}

assetgen::Model destroyerLeft() { return makeDestroyer(-1); }
assetgen::Model destroyerRight() { return makeDestroyer(1); }

const assetgen::MeshEntry destroyer("Data/Mesh/destroyer.x", destroyerLeft);
const assetgen::MeshEntry destroyerMirror("Data/Mesh/destroyer_mirror.x", destroyerRight);

} // namespace
