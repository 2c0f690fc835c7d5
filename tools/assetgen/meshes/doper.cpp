// The doper: an upright chute that holds two balls one on the other and
// kicks them apart. Its origin is the first ball's trigger height: the first
// ball rests on the floor at (0, -1, 0), the second on top of it at
// (0, 1, 0). Front bars and a back wall keep both in the play plane.
//
//   frames  0..15  the lid flaps tip up from wide open to upright
//   frames 15..30  the flaps close over the top (above the second ball)
//                  and both doors swing open outward into ramps: the
//                  right one level with the floor, for the first ball, the
//                  left one under the second ball, sloping down to -x
//   frames 30..45  flaps and doors return; pose 45 is pose 0
//
// The doors hinge at their inner bottom corners and swing away from the
// balls, so no moving piece ever pinches one. Side rails on each door
// stand up along the ramp once it is open.
#include "kit/Materials.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"

namespace {

using assetgen::Key;
using assetgen::Mesh;
using assetgen::Vec3;

const double Inner = 1.2;           // chute inner half-width: a ball of radius 1 in 2.4
const double Wall = 0.3;
const double Outer = Inner + Wall;
const double ZInner = 1.45;         // doors and walls between the front bars and the back wall
const double ZOuter = ZInner + Wall;
const double FloorY = -2.0;         // first ball rests 1 above it
const double TopY = 3.3;            // over the second ball's top (3.0)
const double KerbTop = -1.2;        // the fixed lower left wall, and the left door's hinge
const double RightDoorTop = 0.2;    // above the first ball's top (0.0)
const double FlapLength = Outer;
const double FlapThickness = 0.25;
const double RailHeight = 0.3;
const double RailInner = 1.2;       // rails lie at |z| 1.2..1.45, out of a ball's reach

const double DoorOpen = 100;        // degrees: a ramp falling 1 in 6 away from the chute
const double FlapWide = 135;

const char* const WoodTexture = "Data/Texture/toy-cherry-wood.png";
const char* const MetalTexture = "Data/Texture/track-metal.png";
const assetgen::Colour MetalTint = assetgen::SteelTint;
const char* const DoorTexture = "Data/Texture/join-plastic.png";
const char* const TrimTexture = "Data/Texture/track-trim.png";

Mesh zBox(double x0, double x1, double y0, double y1) { return assetgen::box({x0, y0, -ZInner}, {x1, y1, ZInner}); }

// A door plate of the given height in its own space, hinge at the origin:
// the plate on the outer side (outward = +1 or -1 in x), the rails on the
// chute's side.
Mesh door(double height, double outward)
{
    const double plate0 = outward > 0 ? 0 : -Wall, plate1 = outward > 0 ? Wall : 0;
    const double rail0 = outward > 0 ? -RailHeight : 0, rail1 = outward > 0 ? 0 : RailHeight;
    Mesh m = assetgen::box({plate0, 0, -ZInner}, {plate1, height, ZInner});
    m.append(assetgen::box({rail0, 0, RailInner}, {rail1, height, ZInner}));
    m.append(assetgen::box({rail0, 0, -ZInner}, {rail1, height, -RailInner}));
    return m;
}

// A flap of the lid, closed: lying inward from its hinge at the origin.
Mesh flap(double inward)
{
    const double x0 = inward > 0 ? 0 : -FlapLength, x1 = inward > 0 ? FlapLength : 0;
    return assetgen::box({x0, 0, -ZInner}, {x1, FlapThickness, ZInner});
}

// Keys for a piece whose angle runs rest -> first -> second -> rest over
// the three clips; the returns get a key halfway so no two keys are more
// than 90 degrees apart.
std::vector<Key> threeClips(const Vec3& pivot, double rest, double first, double second)
{
    auto at = [&](int frame, double degrees) { return Key{frame, {0, 0, degrees}, pivot}; };
    return {at(0, rest),   at(15, first), at(22, (first + second) / 2), at(30, second),
            at(38, (second + rest) / 2), at(45, rest), at(46, rest)};
}

assetgen::Model makeDoper()
{
    Mesh frame = assetgen::box({-Outer, FloorY - Wall, ZInner}, {Outer, TopY, ZOuter});  // back wall
    frame.append(zBox(-Outer, -Inner, FloorY, KerbTop));                                // kerb
    frame.append(zBox(Inner, Outer, RightDoorTop, TopY));                                // upper right wall
    Mesh floor = assetgen::box({-Outer, FloorY - Wall, -ZOuter}, {Inner, FloorY, ZOuter});
    // Front bars across the two balls' middles, clear of both doors' swing.
    Mesh trim;
    for (double y : {-1.0, 1.0})
        trim.append(assetgen::box({-Outer, y - 0.15, -ZOuter}, {Outer, y + 0.15, -ZInner}));
    trim.append(assetgen::box({-Outer, TopY - 0.2, ZInner}, {Outer, TopY, ZOuter + 0.05}));

    assetgen::Model model;
    model.addPart("DoperFrame", frame, assetgen::lacqueredWood(WoodTexture));
    model.addPart("DoperFloor", floor, assetgen::brushedMetal(MetalTexture, MetalTint));
    model.addPart("DoperBars", trim, assetgen::glossyPlastic(TrimTexture));
    assetgen::Part& left = model.addPart("DoperLeftDoor", door(TopY - KerbTop, -1),
                                         assetgen::glossyPlastic(DoorTexture));
    left.keys = threeClips({-Inner, KerbTop, 0}, 0, 0, DoorOpen);
    assetgen::Part& right = model.addPart("DoperRightDoor", door(RightDoorTop - FloorY, 1),
                                          assetgen::glossyPlastic(DoorTexture));
    right.keys = threeClips({Inner, FloorY, 0}, 0, 0, -DoorOpen);
    assetgen::Part& leftFlap = model.addPart("DoperLeftFlap", flap(1), assetgen::glossyPlastic(TrimTexture));
    leftFlap.keys = threeClips({-Outer, TopY, 0}, FlapWide, 90, 0);
    assetgen::Part& rightFlap = model.addPart("DoperRightFlap", flap(-1), assetgen::glossyPlastic(TrimTexture));
    rightFlap.keys = threeClips({Outer, TopY, 0}, -FlapWide, -90, 0);
    return model;
}

// A gear on the back wall's top that turns once while the doper kicks.
assetgen::Model makeDoperAdd()
{
    Mesh gear = assetgen::box({-0.35, -0.35, -0.15}, {0.35, 0.35, 0.15});
    for (int tooth = 0; tooth < 4; ++tooth)
        gear.append(assetgen::rotated(assetgen::box({-0.15, -0.9, -0.12}, {0.15, 0.9, 0.12}), {0, 0, 45.0 * tooth}));
    assetgen::Model model;
    assetgen::Part& part = model.addPart("DoperGear", gear, assetgen::glossyPlastic(TrimTexture));
    const Vec3 pivot(0, TopY + 1.1, ZInner + 0.3);
    for (int i = 0; i <= 4; ++i)
        part.keys.push_back({i * 45 / 4, {0, 0, -90.0 * i}, pivot});
    part.keys.push_back({46, {0, 0, -360}, pivot});
    return model;
}

const assetgen::MeshEntry doper("Data/Mesh/doper.x", makeDoper);
const assetgen::MeshEntry doperAdd("Data/Mesh/doper_add.x", makeDoperAdd);

} // namespace
