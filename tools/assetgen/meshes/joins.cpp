// The joins: catchers where a track ends. A ball rolls off a track into a
// join's mouth, the mouth's sloped floor leads it to a square metal chute,
// and it falls out of the chute's bottom straight down; once it is clear of
// the join the game takes its sideways speed, so the next piece is placed
// under the exit. Mouths are deep and their far walls high, so the fastest
// ball off a long track is still caught. Drawn for orientation left (a ball
// arriving from +x, rolling -x); placement numbers: README.md.
//
//   mirror  catches from both sides, drops in the middle (symmetric)
//   back    catches from +x, drops right under its high back wall
//   edge    catches from +x, carries the ball along and drops it 4 to -x
//   block   a compact metal catcher for drops from above (symmetric)
//   cone    catches from +x in a round funnel with guide fins and a back shield
//   sopo    a wide catcher for both sides and from above (symmetric)
#include "kit/Materials.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"

#include <cmath>

namespace {

using assetgen::Mesh;
using assetgen::Vec3;

const double Pi = 3.14159265358979323846;

const double ZInner = 1.3;         // the ball rolls in at z = 0; radius 1
const double Wall = 0.4;
const double ZWall = 0.3;
// A narrow chute (0.12 of play) kills a ball's sideways bouncing before it
// drops out, so it leaves the join close to the exit's line.
const double ChuteHalf = 1.12;
const double ChuteWall = 0.3;
const double SlabThickness = 0.3;
const double TrimHeight = 0.2;

const char* const PlasticTexture = "Data/Texture/join-plastic.png";
const char* const MetalTexture = "Data/Texture/track-metal.png";
const assetgen::Colour MetalTint = assetgen::SteelTint;
const char* const TrimTexture = "Data/Texture/track-trim.png";

// A plank whose top runs from (x0, y0) to (x1, y1), across the mouth in z.
Mesh plank(double x0, double y0, double x1, double y1)
{
    const double length = std::hypot(x1 - x0, y1 - y0);
    const double degrees = std::atan2(y1 - y0, x1 - x0) * 180.0 / Pi;
    Mesh m = assetgen::box({-0.05, -SlabThickness, -ZInner}, {length + 0.05, 0, ZInner});
    return assetgen::translated(assetgen::rotated(m, {0, 0, degrees}), {x0, y0, 0});
}

// A wall from x0 to x1 across the whole depth of the join.
Mesh xWall(double x0, double x1, double bottom, double top)
{
    return assetgen::box({x0, bottom, -ZInner - ZWall}, {x1, top, ZInner + ZWall});
}

// The front and back walls between x0 and x1.
Mesh zWalls(double x0, double x1, double bottom, double top)
{
    Mesh m = assetgen::box({x0, bottom, ZInner}, {x1, top, ZInner + ZWall});
    m.append(assetgen::box({x0, bottom, -ZInner - ZWall}, {x1, top, -ZInner}));
    return m;
}

struct Hopper {
    double left, right;          // inner faces of the mouth's end walls
    double leftTop, rightTop;    // their tops
    double floorY;               // height of the floor where it meets an end wall
    double chuteCentre;
    double chuteTop, chuteBottom;
    double zTop;                 // top of the front and back walls
};

assetgen::Model makeHopper(const Hopper& h, bool metalMouth)
{
    const double chuteLeft = h.chuteCentre - ChuteHalf, chuteRight = h.chuteCentre + ChuteHalf;
    const double base = h.chuteTop - SlabThickness;
    Mesh mouth, chute, trim;

    // End walls: a side whose wall is the chute's own (back, edge) rises
    // from the chute; the others stand on the floor's outer edge.
    const double leftBottom = h.left >= chuteLeft - 1e-9 ? h.chuteBottom : base;
    const double rightBottom = h.right <= chuteRight + 1e-9 ? h.chuteBottom : base;
    mouth.append(xWall(h.left - Wall, h.left, leftBottom, h.leftTop));
    mouth.append(xWall(h.right, h.right + Wall, rightBottom, h.rightTop));
    trim.append(xWall(h.left - Wall - 0.02, h.left + 0.02, h.leftTop, h.leftTop + TrimHeight));
    trim.append(xWall(h.right - 0.02, h.right + Wall + 0.02, h.rightTop, h.rightTop + TrimHeight));

    // Front and back: tall over the mouth; where a track comes in low over
    // an end wall they stop at its inner face so the track's end fits.
    mouth.append(zWalls(h.left, h.right, base, h.zTop));
    Mesh zTrim = assetgen::box({h.left, h.zTop, ZInner - 0.02}, {h.right, h.zTop + TrimHeight, ZInner + ZWall + 0.02});
    trim.append(zTrim);
    trim.append(assetgen::scaled(zTrim, {1, 1, -1}));

    // Sloped floors from the end walls down to the chute.
    if (h.left < chuteLeft - 1e-9)
        mouth.append(plank(h.left, h.floorY, chuteLeft, h.chuteTop));
    if (h.right > chuteRight + 1e-9)
        mouth.append(plank(chuteRight, h.chuteTop, h.right, h.floorY));

    // The chute: four metal walls, open at both ends.
    if (h.left < chuteLeft - 1e-9)
        chute.append(xWall(chuteLeft - ChuteWall, chuteLeft, h.chuteBottom, h.chuteTop));
    if (h.right > chuteRight + 1e-9)
        chute.append(xWall(chuteRight, chuteRight + ChuteWall, h.chuteBottom, h.chuteTop));
    chute.append(zWalls(chuteLeft - ChuteWall, chuteRight + ChuteWall, h.chuteBottom, h.chuteTop));

    assetgen::Model model;
    model.addPart("Mouth", mouth,
                  metalMouth ? assetgen::brushedMetal(MetalTexture, MetalTint) : assetgen::glossyPlastic(PlasticTexture));
    model.addPart("Chute", chute, assetgen::brushedMetal(MetalTexture, MetalTint));
    model.addPart("Trim", trim, assetgen::glossyPlastic(TrimTexture));
    return model;
}

assetgen::Model mirrored(assetgen::Model model)
{
    for (assetgen::Part& part : model.parts)
        part.mesh = assetgen::mirroredX(part.mesh);
    return model;
}

assetgen::Model mirror() { return makeHopper({-4, 4, 3, 3, 0, 0, -1.2, -4, 3}, false); }
assetgen::Model back() { return makeHopper({-ChuteHalf, 3, 3, 0.1, 0, 0, -1.0, -4, 3}, false); }
assetgen::Model edge() { return makeHopper({-4 - ChuteHalf, 3, 3, 0.1, 0, -4, -1.2, -4, 3}, false); }
assetgen::Model edgeMirror() { return mirrored(edge()); }
assetgen::Model block() { return makeHopper({-2.6, 2.6, 2, 2, 0, 0, -1.0, -3, 2}, true); }
assetgen::Model sopo() { return makeHopper({-5.5, 5.5, 4, 4, 0, 0, -1.8, -5, 4}, false); }

// A round funnel (rim radius 3.5 at y = 0, throat at y = -2.2) over a
// metal spout down to y = -4, with a shield behind it against fast balls.
assetgen::Model cone()
{
    Mesh funnel = assetgen::revolve(
        assetgen::polylineProfile({{3.9, 0}, {ChuteHalf + 0.45, -2.2}, {ChuteHalf, -2.2}, {3.5, 0}, {3.9, 0}}, 30), 48);
    funnel.append(xWall(-4.5, -4.1, -0.5, 3));
    // Guide fins inside the bowl keep the ball in the play plane: without
    // them a fast ball circles round the throat like a coin in a funnel.
    // Stepped so they stay inside the bowl.
    struct Band { double bottom, top, halfX; };
    for (const Band& b : {Band{-1.6, -0.8, 1.2}, Band{-0.8, 0.0, 2.28}, Band{0.0, 2.0, 3.25}})
        funnel.append(zWalls(-b.halfX, b.halfX, b.bottom, b.top));
    Mesh spout = assetgen::tube(ChuteHalf, ChuteHalf + ChuteWall, 2.0, 32);
    spout = assetgen::translated(spout, {0, -4, 0});
    Mesh trim = xWall(-4.52, -4.08, 3, 3 + TrimHeight);
    trim.append(assetgen::revolve(
        assetgen::polylineProfile({{3.5, TrimHeight}, {3.95, TrimHeight}, {3.95, 0}, {3.5, 0}, {3.5, TrimHeight}},
                                  30),
        48));

    assetgen::Model model;
    model.addPart("Funnel", funnel, assetgen::glossyPlastic(PlasticTexture));
    model.addPart("Spout", spout, assetgen::brushedMetal(MetalTexture, MetalTint));
    model.addPart("Trim", trim, assetgen::glossyPlastic(TrimTexture));
    return model;
}
assetgen::Model coneMirror() { return mirrored(cone()); }

const assetgen::MeshEntry joinMirror("Data/Mesh/join_mirror.X", mirror);
const assetgen::MeshEntry joinBack("Data/Mesh/join_back.X", back);
const assetgen::MeshEntry joinEdge("Data/Mesh/join_edge.X", edge);
const assetgen::MeshEntry joinEdgeMirror("Data/Mesh/join_edge_mirror.X", edgeMirror);
const assetgen::MeshEntry joinBlock("Data/Mesh/join_block.X", block);
const assetgen::MeshEntry joinCone("Data/Mesh/join_cone.X", cone);
const assetgen::MeshEntry joinConeMirror("Data/Mesh/join_cone_mirror.X", coneMirror);
const assetgen::MeshEntry joinSopo("Data/Mesh/join_sopo.X", sopo);

} // namespace
