// The clone: a ball falls in through the mouth on top and down a short
// chute at x = 0; once its centre is below the origin the game puts it at
// (+3, -2.5) and a copy at (-3, -2.5), both at rest. Those two spots are
// free space (a radius-1 ball fits with room to spare) over floors sloping
// outward at 1 in 2, so each ball rolls away from its spot at once and is
// clear of it (2 away) within about 1.1 s of simulation, less than a funnel
// above lets pass between two balls. Each floor ends at x = +-5 over a drop
// slot against an outer wall: the balls fall out straight down at x = +-6.05,
// below y = -7.5. A ball that comes down the chute unsplit lands on a cap
// over the ridge between the floors and rolls out to the right. A back panel and low
// front rails keep the balls in the play plane; the front stays open so
// both spots show.
//
// The add mesh, two stars on the roof, spins half round in frames 0..35
// each time the clone splits a ball (key 36).
#include "Fittings.h"
#include "kit/Materials.h"
#include "kit/Registry.h"

#include <cmath>

namespace {

using assetgen::Mesh;
using assetgen::Vec3;

const double Pi = 3.14159265358979323846;

const double SpotX = 3.0;          // where the game puts the two balls
const double SpotY = -2.5;
const double ZInner = 1.3;
const double ZWall = 0.3;
const double ChuteHalf = 1.25;
const double Wall = 0.35;
const double ChuteBottom = 0.0;
const double MouthBottom = 2.0;
const double MouthTop = 4.0;
const double MouthHalf = 3.0;
// Floor tops: y = RidgeY - Slope * |x|, so the floor lies 1.12 below the
// spot's centre along its normal, and the spawned ball settles 0.17 lower.
const double Slope = 0.5;
const double RidgeY = -2.2;
const double FloorEnd = 5.0;
const double FloorThickness = 0.35;
const double OuterWall = 7.1;      // inner face of the drop slot's outer wall
const double SlotBottom = -7.5;
const double PanelTop = MouthBottom;
const double RailHeight = 0.45;    // front rails over the floor

// A plank whose top runs from (x0, y0) to (x1, y1), across the depth.
Mesh plank(double x0, double y0, double x1, double y1, double thickness = FloorThickness)
{
    const double length = std::hypot(x1 - x0, y1 - y0);
    const double degrees = std::atan2(y1 - y0, x1 - x0) * 180.0 / Pi;
    Mesh m = assetgen::box({-0.05, -thickness, -ZInner}, {length + 0.05, 0, ZInner});
    return assetgen::translated(assetgen::rotated(m, {0, 0, degrees}), {x0, y0, 0});
}

assetgen::Model makeClone()
{
    const double floorEndY = RidgeY - Slope * FloorEnd;
    Mesh body;
    Mesh floors;
    Mesh hopper;
    Mesh trim;
    for (double side : {-1.0, 1.0}) {
        // Chute wall, mouth plate, floor, outer wall of the drop slot.
        hopper.append(fittings::slab(side * ChuteHalf, side * (ChuteHalf + Wall), ChuteBottom, MouthBottom, -ZInner - ZWall,
                           ZInner + ZWall));
        hopper.append(fittings::hopperPlate(side, ChuteHalf, MouthHalf, MouthBottom, MouthTop, Wall, ZInner + ZWall));
        floors.append(side > 0 ? plank(0, RidgeY, FloorEnd, floorEndY) : plank(-FloorEnd, floorEndY, 0, RidgeY));
        body.append(fittings::slab(side * OuterWall, side * (OuterWall + Wall), SlotBottom, PanelTop, -ZInner - ZWall,
                         ZInner + ZWall));
        // Front and back walls of the drop slot.
        for (double z : {-1.0, 1.0})
            body.append(fittings::slab(side * FloorEnd, side * OuterWall, SlotBottom, floorEndY + RailHeight, z * ZInner,
                             z * (ZInner + ZWall)));
        // Low front rail along the floor, its top following the slope.
        const double railTop = RidgeY + RailHeight, railEnd = floorEndY + RailHeight, railThick = RailHeight + FloorThickness;
        Mesh rail = side > 0 ? plank(0, railTop, FloorEnd, railEnd, railThick)
                             : plank(-FloorEnd, railEnd, 0, railTop, railThick);
        rail = assetgen::warped(rail, [](const Vec3& p) {
            return Vec3(p.x, p.y, p.z < 0 ? -ZInner - ZWall : -ZInner);
        });
        trim.append(rail);
    }
    // The mouth's front and back walls.
    for (double z : {-1.0, 1.0})
        hopper.append(fittings::slab(-MouthHalf, MouthHalf, MouthBottom, MouthTop, z * ZInner, z * (ZInner + ZWall)));
    // The back panel behind both spots and the ridge cap.
    body.append(fittings::slab(-OuterWall, OuterWall, SlotBottom, PanelTop, ZInner, ZInner + ZWall));
    // A cap tilted to the right over the ridge: a ball that comes down the
    // chute unsplit cannot come to rest balanced on the ridge.
    trim.append(plank(-0.6, RidgeY + 0.3, 0.6, RidgeY - 0.3, 0.3));
    // Rings on the back panel round the two spots where the balls appear.
    for (double side : {-1.0, 1.0})
        trim.append(assetgen::translated(fittings::ring(1.15, 0.1), {side * SpotX, SpotY, ZInner - 0.05}));
    for (double z : {-1.0, 1.0})
        trim.append(fittings::slab(-MouthHalf - 0.05, MouthHalf + 0.05, MouthTop, MouthTop + 0.2, z * (ZInner - 0.05),
                         z * (ZInner + ZWall + 0.05)));

    assetgen::Model model;
    model.addPart("CloneBody", body, assetgen::lacqueredWood("Data/Texture/toy-cherry-wood.png"));
    model.addPart("CloneFloors", floors, assetgen::brushedMetal("Data/Texture/track-metal.png", fittings::MetalTint));
    model.addPart("CloneHopper", hopper, assetgen::glossyPlastic("Data/Texture/track-plastic.png"));
    model.addPart("CloneTrim", trim, assetgen::glossyPlastic("Data/Texture/track-trim.png"));
    return model;
}

// A four-pointed star lying in the x-y plane, facing the player.
Mesh star(double radius)
{
    Mesh m = assetgen::box({-radius, -0.18, -0.12}, {radius, 0.18, 0.12});
    m.append(assetgen::box({-0.18, -radius, -0.12}, {0.18, radius, 0.12}));
    m.append(assetgen::rotated(assetgen::box({-radius * 0.6, -0.14, -0.1}, {radius * 0.6, 0.14, 0.1}), {0, 0, 45}));
    m.append(assetgen::rotated(assetgen::box({-radius * 0.6, -0.14, -0.1}, {radius * 0.6, 0.14, 0.1}), {0, 0, -45}));
    return m;
}

assetgen::Model makeCloneAdd()
{
    assetgen::Model model;
    const double starY = PanelTop + 1.2;
    for (double side : {-1.0, 1.0}) {
        assetgen::Part& part = model.addPart(side < 0 ? "CloneStarLeft" : "CloneStarRight", star(0.9),
                                             assetgen::glossyPlastic("Data/Texture/join-plastic.png"));
        const Vec3 pivot(side * 5.2, starY, -0.4);
        const double turn = side * 90.0;
        part.keys = {{0, {0, 0, 0}, pivot}, {18, {0, 0, turn}, pivot}, {35, {0, 0, 2 * turn}, pivot},
                     {36, {0, 0, 2 * turn}, pivot}};
    }
    // The posts the stars turn on, standing on the back panel's top.
    Mesh posts;
    for (double side : {-1.0, 1.0})
        posts.append(fittings::slab(side * 5.0, side * 5.4, PanelTop, starY, ZInner - 0.1, ZInner + ZWall));
    model.addPart("ClonePosts", posts, assetgen::brushedMetal("Data/Texture/track-metal.png", fittings::MetalTint));
    return model;
}

const assetgen::MeshEntry clone("Data/Mesh/clone.x", makeClone);
const assetgen::MeshEntry cloneAdd("Data/Mesh/clone_add.x", makeCloneAdd);

} // namespace
