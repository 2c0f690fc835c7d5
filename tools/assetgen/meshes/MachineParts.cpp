/*
 * Builds the machine pieces shared by several meshes from axis-aligned boxes and from sweeps of
 * channel profiles. All walls use the header's ZInner, Wall and ChuteHalf, so pieces from
 * different meshes line up. The finish functions return kit materials with fixed texture paths.
 */
#include "MachineParts.h"

#include "kit/Shapes.h"

namespace machine {

namespace {

const double ChannelInner = 1.25;   // the tracks' channel
const double ChannelWallHeight = 1.4;
const double ChannelWall = 0.35;
const double ChannelFloor = 0.3;
const double MetalTone = 0.62;

} // namespace

assetgen::Material mover() { return assetgen::glossyPlastic("Data/Texture/mover-plastic.png"); }
assetgen::Material frame() { return assetgen::lacqueredWood("Data/Texture/toy-cherry-wood.png"); }
assetgen::Material metal()
{
    // The tint is slightly bluer than grey: 0.62, 0.64, 0.7.
    return assetgen::brushedMetal("Data/Texture/track-metal.png", {MetalTone, MetalTone + 0.02, 0.7, 1});
}
assetgen::Material plastic() { return assetgen::glossyPlastic("Data/Texture/track-plastic.png"); }
assetgen::Material trim() { return assetgen::glossyPlastic("Data/Texture/track-trim.png"); }

assetgen::Mesh zWalls(double x0, double x1, double bottom, double top)
{
    // The pair sits mirrored in z with inner faces at ±ZInner. Only the +z one is built by
    // backWall.
    assetgen::Mesh m = assetgen::box({x0, bottom, ZInner}, {x1, top, ZInner + Wall});
    m.append(assetgen::box({x0, bottom, -ZInner - Wall}, {x1, top, -ZInner}));
    return m;
}

assetgen::Mesh backWall(double x0, double x1, double bottom, double top)
{
    return assetgen::box({x0, bottom, ZInner}, {x1, top, ZInner + Wall});
}

assetgen::Mesh xWall(double x0, double x1, double bottom, double top)
{
    // Spans from one z wall's outer face to the other's, so it closes the gap between them.
    return assetgen::box({x0, bottom, -ZInner - Wall}, {x1, top, ZInner + Wall});
}

assetgen::Mesh chute(double x, double bottom, double top)
{
    // The side walls sit outside ±ChuteHalf, leaving an inner width of 2.24.
    assetgen::Mesh m = xWall(x - ChuteHalf - Wall, x - ChuteHalf, bottom, top);
    m.append(xWall(x + ChuteHalf, x + ChuteHalf + Wall, bottom, top));
    m.append(zWalls(x - ChuteHalf, x + ChuteHalf, bottom, top));
    return m;
}

assetgen::Mesh channel(const assetgen::Vec3& high, const assetgen::Vec3& low)
{
    return assetgen::sweep(assetgen::channelProfile(ChannelInner, ChannelWallHeight, ChannelWall, ChannelFloor),
                           assetgen::linePath(high, low), 4.0);
}

assetgen::Mesh channelTrim(const assetgen::Vec3& high, const assetgen::Vec3& low)
{
    assetgen::Mesh caps;
    const assetgen::Path path = assetgen::linePath(high, low);
    for (double side : {-1.0, 1.0}) {
        const double a = side * ChannelInner, b = side * (ChannelInner + ChannelWall);
        // lo and hi sort a and b, since side -1 reverses them, and add 0.02 of overlap on each
        // side. For example, side -1 gives a = -1.25 and b = -1.6, so lo = -1.62 and hi = -1.23.
        const double lo = (a < b ? a : b) - 0.02, hi = (a < b ? b : a) + 0.02;
        const double y0 = ChannelWallHeight, y1 = ChannelWallHeight + TrimHeight;
        caps.append(assetgen::sweep(assetgen::polylineProfile({{lo, y0}, {lo, y1}, {hi, y1}, {hi, y0}, {lo, y0}}, 30),
                                    path, 2.0));
    }
    return caps;
}

assetgen::Mesh channelEndWall(double x, double floorY)
{
    // The wall is 0.4 thick, behind x, and extends 0.01 past the inner wall faces so no gap shows
    // at the joins.
    return assetgen::box({x - 0.4, floorY - ChannelFloor, -ChannelInner - 0.01},
                         {x, floorY + ChannelWallHeight, ChannelInner + 0.01});
}

} // namespace machine
