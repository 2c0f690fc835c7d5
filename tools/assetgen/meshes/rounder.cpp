// The rounder: a four-armed rotor (arms along +x, +y, -x, -y at rest) that
// turns a quarter turn per signal. Frames 0..100 turn it clockwise, 100..200
// back anticlockwise; a quarter turn maps the rotor onto itself, so poses 0,
// 100 and 200 are the same shape and each new step starts where the last
// one ended.
//
// A ball dropped into the upper pocket on the side the rotor turns towards
// (x = -1.6 anticlockwise, +1.6 clockwise) rests in the corner of the arms;
// during the step the arm under it tips down, the ball rolls out against
// the curved guard on that side, slides down it and falls out of the spout
// below (x = -+1.27, y = -6.5), straight down. The guards and spouts keep
// 0.25 or more from the arms' reach, too close for a ball to sit between. The add
// mesh is a hub star that turns without end. Placement: README.md.
#include "MachineParts.h"
#include "kit/Animation.h"
#include "kit/Prisms.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"

#include <cmath>

namespace {

using assetgen::Mesh;
using assetgen::Vec3;
using machine::ChuteHalf;
using machine::Wall;

const double Pi = 3.14159265358979323846;
const double ArmLength = 3.2;
const double ArmHalf = 0.15;
const double Reach = ArmLength + 0.25;   // the guards' inner radius
const double SpoutBottom = -6.5;
const double LipBottom = -4.0, LipTop = -2.6;    // the outer lip, from the spout wall up and out
const double LipOuter = 3.3;

// One step each way: clockwise to frame 100, back to the start at 200.
std::vector<assetgen::Pose> stepPoses()
{
    return {{0, {}, {}}, {100, {0, 0, -90}, {}}, {200, {}, {}}};
}

Mesh disc(double radius, double zFront, double zBack, int segments)
{
    std::vector<assetgen::Vec2> outline;
    for (int i = 0; i < segments; ++i) {
        const double a = 2 * Pi * i / segments;
        outline.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return assetgen::prismZ(outline, zFront, zBack);
}

assetgen::Model rounder()
{
    Mesh frame = disc(Reach + 0.9, machine::ZInner, machine::ZInner + Wall, 48);
    frame.append(assetgen::box({-4.6, SpoutBottom, machine::ZInner}, {4.6, -3, machine::ZInner + Wall}));

    // The guards, and under them one spout each side of a middle wall, with
    // a sloped outer lip that leads a ball sliding off a guard into it. All
    // of it keeps out of the arms' reach.
    Mesh metal = machine::xWall(-Wall / 2, Wall / 2, SpoutBottom, -std::sqrt(Reach * Reach - 0.03) - 0.05);
    for (double side : {-1.0, 1.0}) {
        const double from = side < 0 ? 150 : -35, to = side < 0 ? 215 : 30;
        metal.append(assetgen::ringSector({}, Reach, Reach + Wall, from, to, 24, -machine::ZInner, machine::ZInner));
        const double inner = Wall / 2, outer = inner + 2 * ChuteHalf;
        const double x0 = side * outer, x1 = side * (outer + Wall);
        metal.append(machine::xWall(std::fmin(x0, x1), std::fmax(x0, x1), SpoutBottom, LipBottom));
        std::vector<assetgen::Vec2> lip = {{outer, LipBottom}, {outer + Wall, LipBottom}, {LipOuter + Wall, LipTop},
                                           {LipOuter, LipTop}};
        if (side < 0)
            lip = {{-outer - Wall, LipBottom}, {-outer, LipBottom}, {-LipOuter, LipTop}, {-LipOuter - Wall, LipTop}};
        metal.append(assetgen::prismZ(lip, -machine::ZInner, machine::ZInner));
        metal.append(machine::zWalls(std::fmin(side * inner, side * outer), std::fmax(side * inner, side * outer),
                                     SpoutBottom, -4.2));
    }

    Mesh rotor = assetgen::revolve(assetgen::polylineProfile({{0, 1.25}, {0.55, 1.25}, {0.55, -1.25}, {0, -1.25}}, 30), 24);
    rotor = assetgen::rotated(rotor, {90, 0, 0});
    for (int arm = 0; arm < 4; ++arm)
        rotor.append(assetgen::rotated(assetgen::box({0.3, -ArmHalf, -1.25}, {ArmLength, ArmHalf, 1.25}),
                                       {0, 0, 90.0 * arm}));

    assetgen::Model model;
    model.addPart("RounderFrame", frame, machine::frame());
    model.addPart("RounderGuards", metal, machine::metal());
    assetgen::Part& moving = model.addPart("RounderRotor", rotor, machine::mover());
    moving.keys = assetgen::easedKeys(stepPoses());
    return model;
}

// A four-pointed star on the hub, in front of the rotor.
assetgen::Model rounderAdd()
{
    const double z0 = -machine::ZInner - 0.3, z1 = -machine::ZInner - 0.02;
    Mesh star = assetgen::box({-1.1, -0.18, z0}, {1.1, 0.18, z1});
    star.append(assetgen::box({-0.18, -1.1, z0}, {0.18, 1.1, z1}));
    assetgen::Model model;
    assetgen::Part& part = model.addPart("RounderStar", star, machine::trim());
    part.keys = assetgen::steadyKeys(stepPoses());
    return model;
}

const assetgen::MeshEntry rounderEntry("Data/Mesh/rounder.X", rounder);
const assetgen::MeshEntry rounderAddEntry("Data/Mesh/rounder_add.x", rounderAdd);

} // namespace
