// The tracks: U-channels a ball of radius 1 rolls down, kept at z = 0 by
// their walls. Drawn for orientation left: the ball enters at the high end
// (+x, closed by an end wall) and rolls out of the open low end (-x). The
// game turns the same mesh half round for orientation right, so every
// straight piece is symmetric in z. Placement numbers: README.md.
//
// Straight pieces and rows fall 1 in 8 through their origin, which is the
// middle of the floor's centre line. Rows are brushed-metal troughs with a
// shallow V floor and purple rails; the plain ones purple plastic channels
// with yellow trim. Spirals: a lead-in at z = 0, whole turns of a helix
// round a metal post behind the play plane (+z), and a run-out back at
// z = 0; their origin is where the lead-in meets the helix.
#include "kit/Materials.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"

#include <cmath>

namespace {

using assetgen::Mesh;
using assetgen::Path;
using assetgen::Profile;
using assetgen::Vec3;

const double Pi = 3.14159265358979323846;

const double InnerHalfWidth = 1.25;
const double WallHeight = 1.4;     // above the floor's centre line
const double WallThickness = 0.35;
const double FloorThickness = 0.3;
const double OuterHalfWidth = InnerHalfWidth + WallThickness;
const double TrimHeight = 0.2;
const double EndWallThickness = 0.4;
const double Slope = 1.0 / 8.0;    // straight pieces and rows
const double VDepth = 0.3;         // rise of a row's V floor at its walls

const char* const PlasticTexture = "Data/Texture/track-plastic.png";
const char* const MetalTexture = "Data/Texture/track-metal.png";
const assetgen::Colour MetalTint = assetgen::SteelTint;
const char* const TrimTexture = "Data/Texture/track-trim.png";

Profile vFloorChannel()
{
    return assetgen::polylineProfile({{-OuterHalfWidth, -FloorThickness},
                                      {-OuterHalfWidth, WallHeight},
                                      {-InnerHalfWidth, WallHeight},
                                      {-InnerHalfWidth, VDepth},
                                      {0, 0},
                                      {InnerHalfWidth, VDepth},
                                      {InnerHalfWidth, WallHeight},
                                      {OuterHalfWidth, WallHeight},
                                      {OuterHalfWidth, -FloorThickness},
                                      {-OuterHalfWidth, -FloorThickness}},
                                     10);
}

// The two caps riding on the wall tops, swept along the same path.
Mesh wallCaps(const Path& path)
{
    Mesh caps;
    for (double side : {-1.0, 1.0}) {
        const double a = side * InnerHalfWidth, b = side * OuterHalfWidth;
        const double lo = std::fmin(a, b) - 0.02, hi = std::fmax(a, b) + 0.02;
        Profile rail = assetgen::polylineProfile(
            {{lo, WallHeight}, {lo, WallHeight + TrimHeight}, {hi, WallHeight + TrimHeight}, {hi, WallHeight},
             {lo, WallHeight}},
            30);
        caps.append(assetgen::sweep(rail, path, 2.0));
    }
    return caps;
}

// Closes the channel's cross-section at a path end so the piece reads solid:
// the floor slab and both walls, facing along outward.
// Nothing rises above the floor's centre line, or a ball rolling out would
// meet a lip.
Mesh endCap(const Vec3& at, const Vec3& outward)
{
    const double floorTop = 0.0;
    Mesh cap;
    const Vec3 right = Vec3(0, 1, 0).cross(outward).normalized();
    const Vec3 up = outward.cross(right).normalized();
    struct Rect { double x0, y0, x1, y1; };
    const Rect rects[] = {{-OuterHalfWidth, -FloorThickness, OuterHalfWidth, floorTop},
                          {-OuterHalfWidth, floorTop, -InnerHalfWidth, WallHeight},
                          {InnerHalfWidth, floorTop, OuterHalfWidth, WallHeight}};
    for (const Rect& r : rects) {
        auto corner = [&](double x, double y) { return at + right * x + up * y; };
        unsigned first = cap.addVertex(corner(r.x0, r.y0), outward, {0, 0});
        cap.addVertex(corner(r.x1, r.y0), outward, {1, 0});
        cap.addVertex(corner(r.x1, r.y1), outward, {1, 1});
        cap.addVertex(corner(r.x0, r.y1), outward, {0, 1});
        const Vec3 face = (corner(r.x1, r.y0) - corner(r.x0, r.y0)).cross(corner(r.x1, r.y1) - corner(r.x0, r.y0));
        if (face.dot(outward) > 0)
            cap.addQuad(first, first + 1, first + 2, first + 3);
        else
            cap.addQuad(first, first + 3, first + 2, first + 1);
    }
    return cap;
}

// The wall closing the high end at x = highX (floor height there: floorY).
Mesh endWall(double highX, double floorY)
{
    return assetgen::box({highX - EndWallThickness, floorY - FloorThickness, -InnerHalfWidth - 0.01},
                         {highX, floorY + WallHeight, InnerHalfWidth + 0.01});
}

// A solid round rod standing on y = 0.
Mesh rod(double radius, double height)
{
    return assetgen::revolve(
        assetgen::polylineProfile({{0, height}, {radius, height}, {radius, 0}, {0, 0}}, 30), 24);
}

enum class Form { Plain, Row };

// A straight piece of the given length falling 1 in 8 towards -x.
assetgen::Model makeStraight(double length, Form form)
{
    const double half = length / 2;
    const Vec3 high(half, half * Slope, 0), low(-half, -half * Slope, 0);
    const Path path = assetgen::linePath(high, low);
    const Vec3 along = (low - high).normalized();
    const bool row = form == Form::Row;

    Mesh channel = assetgen::sweep(row ? vFloorChannel() : assetgen::channelProfile(InnerHalfWidth, WallHeight,
                                                                                     WallThickness, FloorThickness),
                                   path, 4.0);
    channel.append(endCap(low, along));
    channel.append(endCap(high, -along));
    channel.append(endWall(half, high.y));

    assetgen::Model model;
    model.addPart(row ? "RowTrough" : "Channel", channel,
                  row ? assetgen::brushedMetal(MetalTexture, MetalTint) : assetgen::glossyPlastic(PlasticTexture));
    model.addPart("Trim", wallCaps(path), row ? assetgen::glossyPlastic(PlasticTexture)
                                              : assetgen::glossyPlastic(TrimTexture));
    return model;
}

// Lead-in along -x to the origin, turns of a helix round an axis at
// z = radius, and a run-out along -x to x = -(radius + 4), all falling at one steady slope so
// the floor has no kink.
assetgen::Model makeSpiral(double radius, int turns, double dropPerTurn, double leadLength)
{
    // The run-out carries the ball well clear of the turns, so the join it
    // rolls into does not reach up to balls still winding down (a join
    // would pull them into the play plane as they pass out of its reach).
    const double runOut = radius + 4.0;
    const double slope = dropPerTurn / (2 * Pi * radius);
    const int stepsPerTurn = 48;
    Path path;
    path.push_back({{leadLength, leadLength * slope, 0}, {0, 1, 0}});
    for (int i = 0; i <= stepsPerTurn * turns; ++i) {
        const double phi = 2 * Pi * i / stepsPerTurn;
        path.push_back({{-radius * std::sin(phi), -slope * radius * phi, radius - radius * std::cos(phi)}, {0, 1, 0}});
    }
    const double endY = -dropPerTurn * turns;
    const Vec3 exit(-runOut, endY - runOut * slope, 0);
    path.push_back({exit, {0, 1, 0}});

    const Vec3 entry = path.front().position;
    Mesh channel = assetgen::sweep(assetgen::channelProfile(InnerHalfWidth, WallHeight, WallThickness, FloorThickness),
                                   path, 4.0);
    const size_t n = path.size();
    channel.append(endCap(exit, (exit - path[n - 2].position).normalized()));
    channel.append(endCap(entry, (entry - path[1].position).normalized()));
    channel.append(endWall(leadLength, entry.y));

    // The post the helix winds round, from under the run-out to over the lead-in.
    const double postBottom = exit.y - 1.5, postTop = entry.y + 2.0;
    Mesh post = assetgen::translated(rod(0.45, postTop - postBottom), {0, postBottom, radius});
    post.append(assetgen::translated(rod(0.8, 0.4), {0, postTop, radius}));
    post.append(wallCaps(path));

    assetgen::Model model;
    model.addPart("Channel", channel, assetgen::glossyPlastic(PlasticTexture));
    model.addPart("Post", post, assetgen::brushedMetal(MetalTexture, MetalTint));
    return model;
}

assetgen::Model tiny() { return makeStraight(6, Form::Plain); }
assetgen::Model shortTrack() { return makeStraight(10, Form::Plain); }
assetgen::Model normal() { return makeStraight(16, Form::Plain); }
assetgen::Model longTrack() { return makeStraight(24, Form::Plain); }
assetgen::Model rowTiny() { return makeStraight(6, Form::Row); }
assetgen::Model rowShort() { return makeStraight(10, Form::Row); }
assetgen::Model rowNormal() { return makeStraight(16, Form::Row); }
assetgen::Model rowLong() { return makeStraight(24, Form::Row); }
assetgen::Model spiralShort() { return makeSpiral(3.0, 1, 4.0, 4.0); }
assetgen::Model spiralBig() { return makeSpiral(4.0, 2, 4.0, 4.0); }

const assetgen::MeshEntry trackTiny("Data/Mesh/track_tiny.X", tiny);
const assetgen::MeshEntry trackShort("Data/Mesh/track_short.x", shortTrack);
const assetgen::MeshEntry trackNormal("Data/Mesh/track_normal.x", normal);
const assetgen::MeshEntry trackLong("Data/Mesh/track_long.x", longTrack);
const assetgen::MeshEntry trackRowTiny("Data/Mesh/track_row_tiny.X", rowTiny);
const assetgen::MeshEntry trackRowShort("Data/Mesh/track_row_short.X", rowShort);
const assetgen::MeshEntry trackRowNormal("Data/Mesh/track_row_normal.X", rowNormal);
const assetgen::MeshEntry trackRowLong("Data/Mesh/track_row_long.X", rowLong);
const assetgen::MeshEntry spiralShortEntry("Data/Mesh/spiral_short.X", spiralShort);
const assetgen::MeshEntry spiralBigEntry("Data/Mesh/spiral_big.X", spiralBig);

} // namespace
