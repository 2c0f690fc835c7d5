// The distributor: a tall open-fronted column holding one colour of balls,
// ball i waiting at (0, -7 + 2i, 0), and a metal cradle below it where the
// lowest ball, once released, falls and rests at (0, -9.5, 0).
//
// Only the offered ball is ever in the physics world: the column's rails
// keep it straight while it drops, and the cradle (a flat floor at -10.5
// ringed by a 45-degree cone) centres it. The add mesh is the release flag
// on the cap, played once per release.
#include "kit/Materials.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"

namespace {

using assetgen::Vec3;

const double ShaftHalf = 1.25;     // clear shaft 2.5 wide for radius-1 balls
const double RailThickness = 0.5;
const double ShaftDepth = 1.3;     // back wall behind the balls
const double ShaftBottom = -8.6;
const double ShaftTop = 9.4;
const double CradleFloor = -10.5;

assetgen::Model makeDistributor()
{
    const double outer = ShaftHalf + RailThickness;
    assetgen::Mesh rails = assetgen::box({-outer, ShaftBottom, -1.0}, {-ShaftHalf, ShaftTop, ShaftDepth});
    rails.append(assetgen::box({ShaftHalf, ShaftBottom, -1.0}, {outer, ShaftTop, ShaftDepth}));
    rails.append(assetgen::box({-outer, ShaftBottom, ShaftDepth}, {outer, ShaftTop, ShaftDepth + 0.5}));

    assetgen::Mesh cap = assetgen::box({-outer - 0.3, ShaftTop, -1.3}, {outer + 0.3, ShaftTop + 0.9, ShaftDepth + 0.8});

    // Floor disc of radius 0.5 at -10.5, then the cone out to the lip: a
    // ball off the centre rolls back, and at the centre it touches only the floor.
    assetgen::Mesh cradle = assetgen::revolve(
        assetgen::polylineProfile({{0, CradleFloor}, {0.5, CradleFloor}, {2.0, CradleFloor + 1.5},
                                   {2.5, CradleFloor + 1.5}, {2.5, CradleFloor + 1.1}, {1.0, CradleFloor - 0.5},
                                   {0, CradleFloor - 0.5}}),
        40);

    assetgen::Model model;
    model.addPart("DistributorRails", rails, assetgen::lacqueredWood("Data/Texture/toy-cherry-wood.png"));
    model.addPart("DistributorCap", cap, assetgen::glossyPlastic("Data/Texture/toy-trim-yellow.png"));
    model.addPart("DistributorCradle", cradle, assetgen::brushedMetal("Data/Texture/toy-brushed-metal.png"));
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
                                         assetgen::glossyPlastic("Data/Texture/toy-violet-plastic.png"));
    const Vec3 pivot(1.3, ShaftTop + 0.9, -1.0);
    part.keys = {{0, {0, 0, 0}, pivot}, {8, {0, 0, -70}, pivot}, {18, {0, 0, -70}, pivot},
                 {25, {0, 0, 0}, pivot}, {26, {0, 0, 0}, pivot}};
    return model;
}

const assetgen::MeshEntry distributor("Data/Mesh/distributor.x", makeDistributor);
const assetgen::MeshEntry distributorAdd("Data/Mesh/distributor_add.x", makeDistributorAdd);

} // namespace
