// The distributor: a tall open-fronted column holding one colour of balls,
// ball i waiting at (0, -7 + 2i, 0), and a metal cradle below it where the
// lowest ball, once released, falls and rests at (0, -9.5, 0).
//
// Only the offered ball is ever in the physics world: the column's rails
// keep it straight while it drops, and the cradle, a cone, centres it. The
// waiting balls are placed by code, so the column needs no front: the rails
// are thin and stop just short of the balls' centres, leaving the front half
// of every ball in plain view from the home camera. The add mesh is the
// release flag on the cap, played once per release.
#include "kit/Materials.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"

#include <cmath>

namespace {

using assetgen::Vec3;

const double ShaftHalf = 1.25;     // clear shaft 2.5 wide for radius-1 balls
const double RailThickness = 0.4;
const double RailFront = -0.2;     // balls (radius 1, at z = 0) stand out 0.8 in front
const double ShaftDepth = 1.3;     // back wall behind the balls
const double ShaftBottom = -8.6;
const double ShaftTop = 10.2;    // nine waiting balls fit below the cap
const double RestY = -9.5;
const double CradleRadius = 1.9;

assetgen::Model makeDistributor()
{
    const double outer = ShaftHalf + RailThickness;
    assetgen::Mesh rails = assetgen::box({-outer, ShaftBottom, RailFront}, {-ShaftHalf, ShaftTop, ShaftDepth});
    rails.append(assetgen::box({ShaftHalf, ShaftBottom, RailFront}, {outer, ShaftTop, ShaftDepth}));
    // The back plate is steel, not wood: every ball colour stands out
    // against its neutral grey, so the waiting balls are counted at a glance.
    assetgen::Mesh plate = assetgen::box({-outer, ShaftBottom, ShaftDepth}, {outer, ShaftTop, ShaftDepth + 0.5});

    assetgen::Mesh cap = assetgen::box({-outer - 0.3, ShaftTop, -1.3}, {outer + 0.3, ShaftTop + 0.9, ShaftDepth + 0.8});

    // A shallow cone, 30 degrees: the ball touches it on a ring and rests
    // exactly on the axis with its centre 1 / cos 30 above the apex, at
    // -9.5. (A flat floor would let it rest anywhere on the flat.) The lip
    // beyond the cone falls away outwards, out of any ball's reach, so from
    // the home camera below it hides no more of the offered ball than the
    // cone's own edge does.
    const double apex = RestY - 1.0 / std::cos(30.0 * 3.14159265358979323846 / 180.0);
    const double lipY = apex + CradleRadius * std::tan(30.0 * 3.14159265358979323846 / 180.0);
    assetgen::Mesh cradle = assetgen::revolve(
        assetgen::polylineProfile({{0, apex}, {CradleRadius, lipY}, {CradleRadius + 0.5, lipY - 0.35},
                                   {CradleRadius + 0.5, lipY - 0.6}, {1.0, apex - 0.6}, {0, apex - 0.6}}),
        48);
    cradle.append(plate);

    assetgen::Model model;
    model.addPart("DistributorRails", rails, assetgen::lacqueredWood("Data/Texture/toy-cherry-wood.png"));
    model.addPart("DistributorCap", cap, assetgen::glossyPlastic("Data/Texture/track-trim.png"));
    model.addPart("DistributorCradle", cradle, assetgen::brushedMetal("Data/Texture/track-metal.png"));
    return model;
}

// A small flag on the cap's front that dips and comes back up once each
// time a ball is released (frames 0..25, held at 26).
assetgen::Model makeDistributorAdd()
{
    assetgen::Mesh flag = assetgen::box({-0.15, 0, -0.15}, {0.15, 2.2, 0.15});
    flag.append(assetgen::box({0.15, 1.4, -0.1}, {1.4, 2.2, 0.1}));
    assetgen::Model model;
    assetgen::Part& part = model.addPart("DistributorFlag", flag,
                                         assetgen::glossyPlastic("Data/Texture/track-plastic.png"));
    const Vec3 pivot(1.3, ShaftTop + 0.9, -1.0);
    part.keys = {{0, {0, 0, 0}, pivot}, {8, {0, 0, -70}, pivot}, {18, {0, 0, -70}, pivot},
                 {25, {0, 0, 0}, pivot}, {26, {0, 0, 0}, pivot}};
    return model;
}

const assetgen::MeshEntry distributor("Data/Mesh/distributor.x", makeDistributor);
const assetgen::MeshEntry distributorAdd("Data/Mesh/distributor_add.x", makeDistributorAdd);

} // namespace
