// The funnel a player drops the offered ball on. Its origin is at rim
// height; a ball counts as over it within 4.0 of the axis, so the inner rim
// half-width of 5.5 lets every such ball fall in clear of the rim. The cone
// narrows to a throat of 2.6 and a straight metal spout, so the ball leaves
// falling vertically, centred on the axis. The walls are steep so that a
// fast ball keeps little speed towards the axis: on a shallow cone it
// crosses the throat, climbs the far side and circles for seconds.
#include "kit/Materials.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"
#include "meshes/FunnelFace.h"

namespace {

using assetgen::Vec2;

const double RimInner = 5.5;
const double RimOuter = 6.2;
const double ThroatInner = 1.3;
const double ThroatOuter = 1.9;
const double ThroatY = -9.0;      // walls 65 degrees steep
const double SpoutBottom = -11.5;
const int Segments = 64;

assetgen::Model makeFunnel()
{
    // Up the spout and the cone inside, over the rim, down the outside.
    assetgen::Mesh cone = assetgen::revolve(
        assetgen::polylineProfile({{ThroatInner, ThroatY}, {RimInner, 0}, {RimOuter, 0},
                                   {RimOuter, -0.5}, {ThroatOuter, ThroatY - 0.2}, {ThroatOuter, ThroatY},
                                   {ThroatInner, ThroatY}}),
        Segments);
    assetgen::Mesh spout = assetgen::revolve(
        assetgen::polylineProfile({{ThroatInner, SpoutBottom}, {ThroatInner, ThroatY}, {ThroatOuter + 0.1, ThroatY},
                                   {ThroatOuter + 0.1, SpoutBottom}, {ThroatInner, SpoutBottom}}),
        Segments);
    // A rounded trim band round the rim, just outside the inner edge.
    assetgen::Mesh rim = assetgen::revolve(
        assetgen::polylineProfile({{RimInner + 0.05, 0}, {RimInner + 0.15, 0.3}, {RimOuter + 0.1, 0.35},
                                   {RimOuter + 0.2, 0}, {RimOuter + 0.1, -0.35}, {RimInner + 0.05, 0}},
                                  50),
        Segments);

    // Cone and rim show the window where a drop is taken (FunnelFace.h).
    using namespace funnelface;
    assetgen::projectUvFromFront(cone, Left, Right, Top, Bottom);
    assetgen::projectUvFromFront(rim, Left, Right, Top, Bottom);

    assetgen::Model model;
    model.addPart("FunnelCone", cone, assetgen::glossyPlastic(ConeTexture));
    model.addPart("FunnelSpout", spout, assetgen::brushedMetal("Data/Texture/track-metal.png"));
    model.addPart("FunnelRim", rim, assetgen::glossyPlastic(RimTexture));
    return model;
}

const assetgen::MeshEntry funnel("Data/Mesh/Funnel.x", makeFunnel);

} // namespace
