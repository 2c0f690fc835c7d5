// The tilting flippers: the dual separator and the troy (a see-saw). A deck
// turning about its middle (the origin) sits under a drop; tilted down to
// one side it rolls the ball off that end into a metal chute, out of whose
// bottom the ball falls straight down. Each flip tilts it the other way,
// so balls go to alternate sides.
//
// Under the deck a wooden roof reaches up to just under its sweep, so no
// ball ever gets beneath it: a ball the deck is thrown against in a
// reversed flip rolls down the roof into the chute on its own side. The
// deck keeps 0.3 or more from every static part and never closes a gap a
// ball could sit in. Placement numbers: README.md.
//
//   separator  deck 8 long tilting 18 degrees; pose A (frames 0, 60) rolls
//              to -x, pose B (30) to +x; chutes at x = +-5 down to y = -5
//   troy       a railed beam 12 long tilting 12 degrees, chutes at +-7;
//              troy.X starts towards +x, troy_mirror.X towards -x
#include "MachineParts.h"
#include "kit/Animation.h"
#include "kit/Prisms.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"

#include <cmath>
#include <string>

namespace {

using assetgen::Mesh;
using assetgen::Vec3;
using machine::Wall;

struct Deck {
    double halfLength;
    double tiltDegrees;    // pose A tilts down towards -x
    double chuteX;         // chute centres at +-chuteX
    double railHeight;     // 0: a bare flap (the toy keeps balls in the plane)
    double backZ;          // the back wall's front face
};

const double Pi = 3.14159265358979323846;
const double Bottom = -5;       // chute bottoms: the exits
const double WallTop = 2;
const double DeckThickness = 0.3;
const double RoofApex = -0.6;

// The roof under the deck, whose sides are the chutes' inner walls. Its
// slope keeps it 0.3 under the deck's low end, as it is at the pivot.
Mesh roof(const Deck& d)
{
    const double inner = d.chuteX - machine::ChuteHalf;
    const double t = d.tiltDegrees * Pi / 180;
    const double endX = d.halfLength * std::cos(t) + DeckThickness * std::sin(t);
    const double endY = -d.halfLength * std::sin(t) - DeckThickness * std::cos(t) - 0.3;
    const double edge = RoofApex + (endY - RoofApex) * inner / endX;
    return assetgen::prismZ({{-inner, Bottom}, {inner, Bottom}, {inner, edge}, {0, RoofApex}, {-inner, edge}},
                            -machine::ZInner, machine::ZInner);
}

assetgen::Model makeDeck(const Deck& d, const char* name)
{
    const double outer = d.chuteX + machine::ChuteHalf;
    Mesh frame = roof(d);
    frame.append(assetgen::box({-outer - Wall, Bottom, d.backZ}, {outer + Wall, WallTop + 1.5, d.backZ + Wall}));
    Mesh chutes;
    Mesh trim;
    for (double side : {-1.0, 1.0}) {
        const double x0 = side < 0 ? -outer - Wall : outer, x1 = x0 + Wall;
        chutes.append(machine::xWall(x0, x1, Bottom, WallTop));
        const double inner = d.chuteX - machine::ChuteHalf;
        chutes.append(side < 0 ? machine::zWalls(-outer - Wall, -inner, Bottom, Bottom + 3)
                               : machine::zWalls(inner, outer + Wall, Bottom, Bottom + 3));
        trim.append(machine::xWall(x0 - 0.02, x1 + 0.02, WallTop, WallTop + machine::TrimHeight));
    }

    const double zHalf = d.railHeight > 0 ? machine::ZInner + 0.25 : machine::ZInner - 0.05;
    Mesh deck = assetgen::box({-d.halfLength, -DeckThickness, -zHalf}, {d.halfLength, 0, zHalf});
    if (d.railHeight > 0)
        for (double z : {-1.0, 1.0})
            deck.append(assetgen::box({-d.halfLength, 0, z > 0 ? machine::ZInner : -zHalf},
                                      {d.halfLength, d.railHeight, z > 0 ? zHalf : -machine::ZInner}));

    assetgen::Model model;
    model.addPart(std::string(name) + "Frame", frame, machine::frame());
    model.addPart(std::string(name) + "Chutes", chutes, machine::metal());
    model.addPart(std::string(name) + "Trim", trim, machine::trim());
    assetgen::Part& moving = model.addPart(std::string(name) + "Deck", deck, machine::mover());
    const Vec3 a(0, 0, d.tiltDegrees), b(0, 0, -d.tiltDegrees);
    moving.keys = assetgen::easedKeys({{0, a, {}}, {30, b, {}}, {60, a, {}}});
    return model;
}

const Deck SeparatorDeck{4, 18, 5, 0, machine::ZInner};
const Deck TroyDeck{6, 12, 7, 0.8, machine::ZInner + 0.3};

assetgen::Model separator() { return makeDeck(SeparatorDeck, "Separator"); }

// An arrow on the back wall over the pivot, pointing down the deck.
assetgen::Model separatorAdd()
{
    Mesh arrow = assetgen::box({0, -0.12, 1.0}, {0.8, 0.12, 1.28});
    arrow.append(assetgen::prismZ({{0.8, -0.4}, {1.4, 0}, {0.8, 0.4}}, 1.0, 1.28));
    assetgen::Model model;
    assetgen::Part& part = model.addPart("SeparatorArrow", arrow, machine::trim());
    const Vec3 pivot(0, 2.4, 0);
    const double tilt = SeparatorDeck.tiltDegrees;
    part.keys = assetgen::easedKeys({{0, {0, 0, 180 + tilt}, pivot}, {30, {0, 0, -tilt}, pivot},
                                     {60, {0, 0, 180 + tilt}, pivot}});
    return model;
}

// The mesh starts towards +x; the mirror (orientation left) towards -x.
assetgen::Model troy() { return assetgen::mirroredX(makeDeck(TroyDeck, "Troy")); }
assetgen::Model troyMirror() { return makeDeck(TroyDeck, "Troy"); }

// A brass nut on the pivot that rocks a sixth of a turn and back: the same
// for both hands of the troy.
assetgen::Model troyAdd()
{
    Mesh nut = assetgen::rotated(assetgen::revolve(assetgen::polylineProfile(
                                     {{0, 0.35}, {0.7, 0.35}, {0.7, 0}, {0, 0}}, 30), 6),
                                 {-90, 0, 0});
    nut = assetgen::translated(nut, {0, 0, -machine::ZInner - 0.25 - 0.36});
    assetgen::Model model;
    assetgen::Part& part = model.addPart("TroyNut", nut, machine::trim());
    const Vec3 pivot(0, -0.15, 0);
    part.keys = assetgen::easedKeys({{0, {}, pivot}, {30, {0, 0, 60}, pivot}, {60, {}, pivot}});
    return model;
}

const assetgen::MeshEntry separatorEntry("Data/Mesh/separator.x", separator);
const assetgen::MeshEntry separatorAddEntry("Data/Mesh/separator_add.x", separatorAdd);
const assetgen::MeshEntry troyEntry("Data/Mesh/troy.X", troy);
const assetgen::MeshEntry troyMirrorEntry("Data/Mesh/troy_mirror.X", troyMirror);
const assetgen::MeshEntry troyAddEntry("Data/Mesh/troy_add.x", troyAdd);

} // namespace
