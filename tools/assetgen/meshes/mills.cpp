// The mills: wheels that turn all the time and lift balls. Drawn turning
// anticlockwise (the mirror meshes turn clockwise). A ball rolls down the
// entry ramp on the left into the trough under the wheel; a blade picks it
// up and pushes it along the guard round the right side. The blades lean
// back, so the ball stays pressed into the guard until, where the guard
// ends, it rolls off the blade's tip onto the exit ledge on the right and
// rolls away to the right. The blade tips pass 0.55 inside the guard, less
// than a ball's radius: a tip coming down on a ball rolling into the trough
// meets it below its centre and pushes it along the guard, never into it.
//
//   up    (millup*.x)  one turn in 200 frames
//   skew  (Mill*.x)    the same wheel, its loop half a turn in 100 frames
// Each add mesh is a hub star turning with the wheel. Placement: README.md.
#include "MachineParts.h"
#include "kit/Animation.h"
#include "kit/Prisms.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"

#include <cmath>
#include <string>

namespace {

using assetgen::Mesh;
using assetgen::Vec2;
using assetgen::Vec3;
using machine::Wall;

const double Pi = 3.14159265358979323846;
const double GuardFrom = -100;    // degrees: where the entry ramp meets the guard
const double GuardTo = 10;        // where the ball leaves it, onto the exit ledge
// The blades' lean back from the radius, degrees. A ball against the guard
// has its centre 6.05 from the axle; leaning back this little, a blade's
// face comes that near the axle part way along the blade, so a ball
// pressed into the guard rests on the face there and is pushed on, never
// squeezed, and where the guard ends it rolls out along the face to the
// tip, whose end holds a ball's centre 7.15 out, past the lip (7.05).
// Leaning back 50 degrees or so, no point of the face comes within 6.05: a ball
// that lands on a face near the ramp's foot is pressed into the ramp or
// the guard, and through them, and one carried at a blade's inner end is
// let go under the lip and falls back into the wheel.
const double Lean = 30;
const double BladeLength = 3.0;
const double BladeHalf = 0.15;
const double GuardRadius = 7.05;  // inner face of the guard
const double RampLength = 8.7;    // from the guard's foot up to the left

struct Wheel {
    double reach;     // radius of the blade tips: 0.55 inside the guard
    int blades;
    int frames;       // one loop of the animation
    double turn;      // degrees per loop: a whole turn, or a part that maps the wheel onto itself
};

const Wheel Up{6.5, 8, 200, 360};
// The same wheel at the same pace; its loop is half a turn, after which the
// eight blades stand where they started. (A quicker wheel knocks balls
// back up its entry ramp at long frames.)
const Wheel Skew{6.5, 8, 100, 180};

Vec2 polar(double radius, double degrees)
{
    const double a = degrees * Pi / 180;
    return {radius * std::cos(a), radius * std::sin(a)};
}

// A plank whose top face runs from a to b (the ball side on the left of
// the direction a -> b, seen by the player). Its end under a is square to
// the top, or runs from a along aEnd (a unit direction) when one is given.
Mesh plank(const Vec2& a, const Vec2& b, double thickness, const Vec2* aEnd = nullptr)
{
    const double dx = b.u - a.u, dy = b.v - a.v, l = std::hypot(dx, dy);
    const Vec2 down{dy / l * thickness, -dx / l * thickness};
    const Vec2 aFoot = aEnd ? Vec2{a.u + aEnd->u * thickness, a.v + aEnd->v * thickness}
                            : Vec2{a.u + down.u, a.v + down.v};
    std::vector<Vec2> outline = {a, aFoot, {b.u + down.u, b.v + down.v}, b};
    double area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 &p = outline[i], &q = outline[(i + 1) % outline.size()];
        area += p.u * q.v - q.u * p.v;
    }
    if (area < 0)
        outline = {a, b, {b.u + down.u, b.v + down.v}, {a.u + down.u, a.v + down.v}};
    return assetgen::prismZ(outline, -machine::ZInner, machine::ZInner);
}

assetgen::Model makeMill(const Wheel& w, const char* name)
{
    const double guard = GuardRadius;   // inner face of the guard

    Mesh frame;
    std::vector<Vec2> back;
    for (int i = 0; i < 48; ++i)
        back.push_back(polar(guard + Wall + 0.4, 360.0 * i / 48));
    frame.append(assetgen::prismZ(back, machine::ZInner + 0.3, machine::ZInner + 0.6));

    Mesh metal = assetgen::ringSector({}, guard, guard + Wall, GuardFrom, GuardTo, 40, -machine::ZInner,
                                      machine::ZInner);
    // Entry ramp: tangent to the guard where it starts, rising to the left
    // far enough that a ball dropped on its end is clear of the blades.
    const Vec2 foot = polar(guard, GuardFrom);
    const double from = GuardFrom * Pi / 180;
    const Vec2 rampEnd{foot.u + RampLength * std::sin(from), foot.v - RampLength * std::cos(from)};
    metal.append(plank(rampEnd, foot, 0.3));
    metal.append(assetgen::prismZ({{rampEnd.u - 0.4, rampEnd.v - 0.3}, {rampEnd.u, rampEnd.v - 0.3},
                                   {rampEnd.u, rampEnd.v + 1.2}, {rampEnd.u - 0.4, rampEnd.v + 1.2}},
                                  -machine::ZInner, machine::ZInner));
    // Exit ledge: from the guard's end on out, 1 in 8 down to the right.
    // The blade pushes the ball up over its inner edge. Under the lip the
    // ledge's end runs on down the guard's face: cut square to the ledge,
    // its lower corner would stand inside the guard, a step that knocks a
    // ball rising along the guard back into the wheel.
    const Vec2 lip = polar(guard, GuardTo);
    const Vec2 downTheGuard{std::sin(GuardTo * Pi / 180), -std::cos(GuardTo * Pi / 180)};
    metal.append(plank(lip, {lip.u + 4, lip.v - 0.5}, 0.3, &downTheGuard));

    // The wheel: a hub, spokes and the leaning blades.
    Mesh wheel = assetgen::rotated(
        assetgen::revolve(assetgen::polylineProfile({{0, 1.25}, {0.8, 1.25}, {0.8, -1.25}, {0, -1.25}}, 30), 24),
        {90, 0, 0});
    for (int b = 0; b < w.blades; ++b) {
        const double tipAngle = 360.0 * b / w.blades;
        Mesh blade = assetgen::box({-BladeLength, -BladeHalf, -1.25}, {0, BladeHalf, machine::ZInner});
        // Along +x to the tip at the origin, then turned to lean back and
        // moved out to the rim.
        blade = assetgen::rotated(blade, {0, 0, tipAngle - Lean});
        const Vec2 tip = polar(w.reach, tipAngle);
        wheel.append(assetgen::translated(blade, {tip.u, tip.v, 0}));
        // A spoke from the hub to the blade's inner end.
        const Vec2 inner{tip.u - BladeLength * std::cos((tipAngle - Lean) * Pi / 180),
                         tip.v - BladeLength * std::sin((tipAngle - Lean) * Pi / 180)};
        const double spokeAngle = std::atan2(inner.v, inner.u) * 180 / Pi;
        wheel.append(assetgen::rotated(
            assetgen::box({0.5, -0.12, machine::ZInner - 0.2}, {std::hypot(inner.u, inner.v), 0.12, machine::ZInner}),
            {0, 0, spokeAngle}));
    }

    assetgen::Model model;
    model.addPart(std::string(name) + "Frame", frame, machine::frame());
    model.addPart(std::string(name) + "Guide", metal, machine::metal());
    assetgen::Part& turning = model.addPart(std::string(name) + "Wheel", wheel, machine::mover());
    turning.keys = assetgen::steadyKeys({{0, {}, {}}, {w.frames, {0, 0, w.turn}, {}}});
    return model;
}

// A star on the hub in front of the wheel, turning with it.
assetgen::Model makeMillAdd(const Wheel& w, const char* name)
{
    const double z0 = -machine::ZInner - 0.3, z1 = -machine::ZInner - 0.02;
    Mesh star;
    for (int i = 0; i < 3; ++i)
        star.append(assetgen::rotated(assetgen::box({-1.3, -0.16, z0}, {1.3, 0.16, z1}), {0, 0, 60.0 * i}));
    assetgen::Model model;
    assetgen::Part& part = model.addPart(std::string(name) + "Star", star, machine::trim());
    part.keys = assetgen::steadyKeys({{0, {}, {}}, {w.frames, {0, 0, w.turn}, {}}});
    return model;
}

assetgen::Model millUp() { return assetgen::mirroredX(makeMill(Up, "MillUp")); }
assetgen::Model millUpAdd() { return assetgen::mirroredX(makeMillAdd(Up, "MillUp")); }
assetgen::Model millUpMirror() { return makeMill(Up, "MillUp"); }
assetgen::Model millUpMirrorAdd() { return makeMillAdd(Up, "MillUp"); }
assetgen::Model millSkew() { return assetgen::mirroredX(makeMill(Skew, "Mill")); }
assetgen::Model millSkewAdd() { return assetgen::mirroredX(makeMillAdd(Skew, "Mill")); }
assetgen::Model millSkewMirror() { return makeMill(Skew, "Mill"); }
assetgen::Model millSkewMirrorAdd() { return makeMillAdd(Skew, "Mill"); }

const assetgen::MeshEntry millUpEntry("Data/Mesh/millup.x", millUp);
const assetgen::MeshEntry millUpAddEntry("Data/Mesh/millup_add.x", millUpAdd);
const assetgen::MeshEntry millUpMirrorEntry("Data/Mesh/millup_mirror.x", millUpMirror);
const assetgen::MeshEntry millUpMirrorAddEntry("Data/Mesh/millup_mirror_add.x", millUpMirrorAdd);
const assetgen::MeshEntry millSkewEntry("Data/Mesh/Mill.x", millSkew);
const assetgen::MeshEntry millSkewAddEntry("Data/Mesh/Mill_add.x", millSkewAdd);
const assetgen::MeshEntry millSkewMirrorEntry("Data/Mesh/Mill_mirror.x", millSkewMirror);
const assetgen::MeshEntry millSkewMirrorAddEntry("Data/Mesh/Mill_mirror_add.x", millSkewMirrorAdd);

} // namespace
