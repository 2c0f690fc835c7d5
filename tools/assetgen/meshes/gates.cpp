// The hinged flippers: the block separator and the trap. A flap hinged at
// one edge closes the way (pose A, frames 0 and 50 or 60) and swings down
// a quarter turn to open it (pose B), hanging in a recess of the wall
// beside the hinge so the opening stays a ball wide. Balls fall out of
// metal spouts straight down. Placement numbers: README.md.
//
//   sepblock  a chute with a mouth on top; the flap at y = -3 holds a ball
//             at (0, -2) in pose A and lets it fall out at (0, -6) in B.
//             On its own it never lets go of a ball: give it a subtoy.
//   trap      a track falling 1 in 8 towards -x with a trap door: closed
//             (A), a ball rolls over it into the end chute (exit x -7.12);
//             open (B), it drops through into the spout (exit x -1.68).
//             A yellow shutter on the door fills the front window under it
//             while it is shut and swings into the wall when it opens.
//             trap_mirror.X is the same, mirrored.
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
const double FlapThickness = 0.3;
const double FlapHalfDepth = 1.2;

// A flap hinged at its top -x edge, in its own space from x 0 to length.
Mesh flap(double length)
{
    return assetgen::box({0, -FlapThickness, -FlapHalfDepth}, {length, 0, FlapHalfDepth});
}

// A short arm on a round boss, drawn pointing +x round its pivot, for the
// add meshes that show a flap's pose from the front.
Mesh lever(double length, double z)
{
    Mesh m = assetgen::translated(
        assetgen::rotated(assetgen::revolve(assetgen::polylineProfile({{0, 0.3}, {0.35, 0.3}, {0.35, 0}, {0, 0}}, 30), 16),
                          {-90, 0, 0}),
        {0, 0, z});
    m.append(assetgen::box({0, -0.12, z - 0.25}, {length, 0.12, z}));
    return m;
}

// --- Block separator ---

const double BlockHingeY = -3;
const double BlockBottom = -6;
const double MouthTop = 1;

assetgen::Model sepblock()
{
    const double in = ChuteHalf;
    Mesh frame = assetgen::box({-3.6, BlockBottom, machine::ZInner}, {3.6, MouthTop + 1.5, machine::ZInner + Wall});
    // The mouth: two planks leading into the chute.
    for (double side : {-1.0, 1.0}) {
        std::vector<assetgen::Vec2> plank = {{in, -0.85}, {3.3, MouthTop - 0.35}, {3.3, MouthTop}, {in, -0.5}};
        if (side < 0)
            plank = {{-in, -0.5}, {-3.3, MouthTop}, {-3.3, MouthTop - 0.35}, {-in, -0.85}};
        frame.append(assetgen::prismZ(plank, -machine::ZInner, machine::ZInner));
    }
    // The chute. Under the hinge the left wall steps back by the flap's
    // thickness, where the open flap hangs.
    Mesh chute = machine::xWall(in, in + Wall, BlockBottom, -0.5);
    chute.append(machine::xWall(-in - Wall, -in, BlockHingeY, -0.5));
    chute.append(machine::xWall(-in - FlapThickness - Wall, -in - FlapThickness, BlockBottom, BlockHingeY));

    assetgen::Model model;
    model.addPart("SepblockFrame", frame, machine::frame());
    model.addPart("SepblockChute", chute, machine::metal());
    assetgen::Part& gate = model.addPart("SepblockFlap", flap(2 * in), machine::mover());
    const Vec3 hinge(-in, BlockHingeY, 0);
    gate.keys = assetgen::easedKeys({{0, {}, hinge}, {30, {0, 0, -90}, hinge}, {60, {}, hinge}});
    return model;
}

// A lever on the back board that stands up while the way is open.
assetgen::Model sepblockAdd()
{
    assetgen::Model model;
    assetgen::Part& part = model.addPart("SepblockLever", lever(1.2, machine::ZInner), machine::trim());
    const Vec3 pivot(2.2, 1.6, 0);
    part.keys = assetgen::easedKeys({{0, {}, pivot}, {30, {0, 0, 90}, pivot}, {60, {}, pivot}});
    return model;
}

// --- Trap ---

const double Slope = 1.0 / 8.0;
const double HighX = 6, LowX = -6;
const double HoleLow = -2.5, HoleHigh = 0.5;   // the hinge is at the low edge
const double TrapBottom = -6.2;
const double SpoutTop = -4.2;
const double EndChuteX = LowX - ChuteHalf;
const double ChannelWallTop = 1.4;
const double ChannelUnderside = 0.3;   // the channel's floor is this thick
const double WindowHeight = 1.8;
const double ClosedDegrees = std::atan(Slope) * 180 / Pi;
// The side walls round the drop, and the slot in the front one in which the
// door's shutter turns: inside the wall wherever it is solid, so the shutter
// shows only in the window and no ball (at most 1.25 off the play plane)
// can reach it.
const double SideInner = 1.25, SideOuter = 1.6;
const double SlotFront = -1.55, SlotBack = -1.3;
// How far the shut shutter reaches into the wall past the window's low and
// far edges, so no gap shows round it.
const double ShutterLap = 0.15;

double floorAt(double x) { return x * Slope; }

// The door's texture: the left half yellow (the door and its shutter), the
// right half the channel's purple (the inner plate, which hangs in the
// window while the door is open and so must look like the empty drop).
void paintFromDoorTexture(Mesh& mesh, bool yellow)
{
    const double u0 = yellow ? 0.04 : 0.54;
    for (assetgen::Vertex& v : mesh.vertices)
        v.uv.u = u0 + 0.42 * std::fmin(std::fmax(v.uv.u, 0.0), 1.0);
}

// The shutter as it stands with the door shut, in the trap's space: the
// window under the door, lapped into the wall at its low and far edges.
// Its top edge is the door's own line and its near edge drops straight
// down from the hinge, so the opening door swings it wholly into the wall
// at the hinge's low side.
Mesh shutterWhenShut()
{
    const double farX = HoleHigh + ShutterLap, depth = WindowHeight + ShutterLap;
    Mesh m = assetgen::prismZ({{HoleLow, floorAt(HoleLow)},
                               {HoleLow, floorAt(HoleLow) - depth},
                               {farX, floorAt(farX) - depth},
                               {farX, floorAt(farX)}},
                              SlotFront, SlotBack);
    assetgen::projectUvFromFront(m, HoleLow, farX, floorAt(farX), floorAt(HoleLow) - depth);
    return m;
}

assetgen::Model trap()
{
    Mesh channel = machine::channel({HighX, floorAt(HighX), 0}, {HoleHigh, floorAt(HoleHigh), 0});
    channel.append(machine::channel({HoleLow, floorAt(HoleLow), 0}, {LowX, floorAt(LowX), 0}));
    channel.append(machine::channelEndWall(HighX, floorAt(HighX)));
    // Side walls over the hole, down round the drop. The back one is whole;
    // the front one has a window just under the door, as wide as the hole:
    // shut, the door's yellow shutter fills it; open, it shows the empty
    // drop. The window is lower than a ball, and above it the wall stands
    // as high as the channel's.
    const double z0 = SideInner, z1 = SideOuter;
    const double x0 = HoleLow - FlapThickness, x1 = HoleHigh + 0.3, top = floorAt(HoleHigh) + ChannelWallTop;
    channel.append(assetgen::box({x0, SpoutTop, z0}, {x1, top, z1}));
    channel.append(assetgen::box({HoleHigh, SpoutTop, -z1}, {x1, top, -z0}));
    channel.append(assetgen::prismZ({{x0, floorAt(x0)}, {HoleHigh, floorAt(HoleHigh)}, {HoleHigh, top}, {x0, top}},
                                    -z1, -z0));
    channel.append(assetgen::prismZ({{x0, SpoutTop}, {HoleHigh, SpoutTop}, {HoleHigh, floorAt(HoleHigh) - WindowHeight},
                                     {x0, floorAt(x0) - WindowHeight}},
                                    -z1, -z0));
    // Closed over the recess where the open door hangs, which the shutter
    // swings through.
    channel.append(assetgen::prismZ({{x0, floorAt(x0) - WindowHeight}, {HoleLow, floorAt(HoleLow) - WindowHeight},
                                     {HoleLow, floorAt(HoleLow)}, {x0, floorAt(x0)}},
                                    -z1, -z0));
    // A panel under the low channel, between the end chute and the spout,
    // that the open door's shutter hangs behind. No ball comes here.
    const double panelLeft = LowX + Wall, panelRight = x0 - Wall;
    channel.append(assetgen::prismZ({{panelLeft, SpoutTop}, {panelRight, SpoutTop},
                                     {panelRight, floorAt(panelRight) - ChannelUnderside},
                                     {panelLeft, floorAt(panelLeft) - ChannelUnderside}},
                                    -z1, -z0));
    Mesh trim = machine::channelTrim({HighX, floorAt(HighX), 0}, {HoleHigh, floorAt(HoleHigh), 0});
    trim.append(machine::channelTrim({HoleLow, floorAt(HoleLow), 0}, {LowX, floorAt(LowX), 0}));

    // Under the door: the drop narrows into a spout centred on spoutX; the
    // open door hangs against its low wall.
    const double spoutX = HoleLow - FlapThickness + ChuteHalf;
    Mesh metal = machine::xWall(HoleLow - FlapThickness - Wall, HoleLow - FlapThickness, TrapBottom,
                                floorAt(HoleLow) - 0.3);
    metal.append(machine::xWall(HoleHigh, HoleHigh + Wall, SpoutTop + 1.6, floorAt(HoleHigh) - 0.3));
    // A sloped plank from the high wall down into the spout.
    metal.append(assetgen::prismZ({{spoutX + ChuteHalf, SpoutTop}, {spoutX + ChuteHalf + Wall, SpoutTop},
                                   {HoleHigh + Wall, SpoutTop + 1.6}, {HoleHigh, SpoutTop + 1.6}},
                                  -machine::ZInner, machine::ZInner));
    metal.append(machine::xWall(spoutX + ChuteHalf, spoutX + ChuteHalf + Wall, TrapBottom, SpoutTop));
    metal.append(machine::zWalls(spoutX - ChuteHalf, spoutX + ChuteHalf, TrapBottom, SpoutTop));
    // The end chute the closed door leads into.
    metal.append(machine::xWall(EndChuteX - ChuteHalf - Wall, EndChuteX - ChuteHalf, TrapBottom, 1.0));
    metal.append(machine::xWall(LowX, LowX + Wall, TrapBottom, floorAt(LowX) - 0.3));
    metal.append(machine::zWalls(EndChuteX - ChuteHalf - Wall, LowX, TrapBottom, floorAt(LowX) + 0.6));

    assetgen::Model model;
    model.addPart("TrapChannel", channel, machine::plastic());
    model.addPart("TrapTrim", trim, machine::trim());
    model.addPart("TrapMetal", metal, machine::metal());
    // Seen from the front the door itself is only its thin edge; its face
    // is the shutter in the front wall's slot. The plate along the door's
    // front edge, just inside the wall, is what balls rolling over the
    // door meet beside them; it is painted like the drop behind it, so
    // the open window reads as empty.
    const Vec3 hinge(HoleLow, floorAt(HoleLow), 0);
    Mesh doorMesh = flap(HoleHigh - HoleLow);
    paintFromDoorTexture(doorMesh, true);
    Mesh innerPlate = assetgen::box({0, -0.6, -1.24}, {HoleHigh - HoleLow, 0.6, -1.1});
    paintFromDoorTexture(innerPlate, false);
    doorMesh.append(innerPlate);
    Mesh shutter = assetgen::rotated(assetgen::translated(shutterWhenShut(), -hinge), {0, 0, -ClosedDegrees});
    paintFromDoorTexture(shutter, true);
    doorMesh.append(shutter);
    assetgen::Part& door = model.addPart("TrapDoor", doorMesh, assetgen::glossyPlastic("Data/Texture/trap-door.png"));
    const Vec3 closed(0, 0, ClosedDegrees), open(0, 0, -90);
    door.keys = assetgen::easedKeys({{0, closed, hinge}, {25, open, hinge}, {50, closed, hinge}});
    return model;
}

// A lever on the hinge, in front of the channel, that turns with the door.
assetgen::Model trapAdd()
{
    assetgen::Model model;
    assetgen::Part& part = model.addPart("TrapLever", lever(1.4, -1.62), machine::trim());
    const Vec3 hinge(HoleLow, floorAt(HoleLow), 0);
    const Vec3 closed(0, 0, ClosedDegrees), open(0, 0, -90);
    part.keys = assetgen::easedKeys({{0, closed, hinge}, {25, open, hinge}, {50, closed, hinge}});
    return model;
}

assetgen::Model trapMirror() { return assetgen::mirroredX(trap()); }
assetgen::Model trapMirrorAdd() { return assetgen::mirroredX(trapAdd()); }

const assetgen::MeshEntry sepblockEntry("Data/Mesh/sepblock.x", sepblock);
const assetgen::MeshEntry sepblockAddEntry("Data/Mesh/sepblock_add.x", sepblockAdd);
const assetgen::MeshEntry trapEntry("Data/Mesh/Trap.x", trap);
const assetgen::MeshEntry trapAddEntry("Data/Mesh/Trap_add.x", trapAdd);
const assetgen::MeshEntry trapMirrorEntry("Data/Mesh/trap_mirror.X", trapMirror);
const assetgen::MeshEntry trapMirrorAddEntry("Data/Mesh/trap_mirror_add.X", trapMirrorAdd);

} // namespace
