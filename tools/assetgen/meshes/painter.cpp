// The painter: a spray gun on the left whose nozzle tip is at (-7, 0, 0),
// spraying along +x through a vertical chute at x = 0 onto a splash board
// at x = +8.4 (the spray lives about a second at 15 units a second). Balls
// fall in through the mouth on top (within 3 of x = 0), down the chute and
// out of its bottom at y = -4, straight down; the game takes a leaving
// ball's sideways speed, so the next piece goes under the exit like under a
// join's. The chute's side walls leave a window at the spray's height
// (|y| < 0.9, narrower than a ball) so the spray shows passing through; a
// back wall and two thin front bars keep the ball at z = 0 and in view.
//
// The add mesh is the mixer on top of the paint tank, turning round once in
// 32 frames and looping.
#include "Fittings.h"
#include "kit/Materials.h"
#include "kit/Registry.h"

#include <cmath>

namespace {

using assetgen::Mesh;
using assetgen::Vec3;

const double ZInner = 1.3;
const double ZWall = 0.3;
const double ChuteHalf = 1.25;
const double Wall = 0.35;
const double ChuteBottom = -4.0;
const double ChuteTop = 3.0;
const double MouthTop = 4.5;
const double MouthHalf = 3.0;
const double WindowHalf = 0.9;
const double NozzleX = -7.0;
const double GunBack = -9.8;
const double TankX = -8.7;
const double TankTop = 2.2;
const double BoardX = 8.4;
const double RailY = -3.9;         // the base rail behind the play plane

Mesh chute()
{
    Mesh m;
    for (double side : {-1.0, 1.0}) {
        const double x0 = side * ChuteHalf, x1 = side * (ChuteHalf + Wall);
        m.append(fittings::slab(x0, x1, ChuteBottom, -WindowHalf, -ZInner - ZWall, ZInner + ZWall));
        m.append(fittings::slab(x0, x1, WindowHalf, ChuteTop, -ZInner - ZWall, ZInner + ZWall));
        // A front bar beside the ball's way.
        m.append(fittings::slab(side * 0.4, side * 0.6, ChuteBottom, ChuteTop, -ZInner - ZWall, -ZInner));
    }
    m.append(fittings::slab(-ChuteHalf, ChuteHalf, ChuteBottom, ChuteTop, ZInner, ZInner + ZWall));
    m.append(fittings::slab(-ChuteHalf, ChuteHalf, ChuteTop - 0.4, ChuteTop, -ZInner - ZWall, -ZInner));
    return m;
}

Mesh mouth()
{
    Mesh m = fittings::hopperPlate(-1, ChuteHalf, MouthHalf, ChuteTop, MouthTop, Wall, ZInner + ZWall);
    m.append(fittings::hopperPlate(1, ChuteHalf, MouthHalf, ChuteTop, MouthTop, Wall, ZInner + ZWall));
    for (double z : {-1.0, 1.0})
        m.append(fittings::slab(-MouthHalf, MouthHalf, ChuteTop, MouthTop, z * ZInner, z * (ZInner + ZWall)));
    return m;
}

// The gun: a body along x ending in a cone whose tip is the nozzle, and the
// rail that carries gun, chute and splash board.
Mesh gun()
{
    Mesh m = assetgen::translated(fittings::rodAlongX(0.55, NozzleX - 0.6 - GunBack, 32), {GunBack, 0, 0});
    Mesh tip = assetgen::revolve(assetgen::polylineProfile({{0, 0.6}, {0.15, 0.6}, {0.45, 0}, {0, 0}}, 30), 32);
    m.append(assetgen::translated(assetgen::rotated(tip, {0, 0, -90}), {NozzleX - 0.6, 0, 0}));
    // Grip down to the rail.
    m.append(fittings::slab(GunBack + 0.5, GunBack + 1.0, RailY, -0.4, -0.25, 0.25));
    m.append(fittings::slab(GunBack + 0.4, BoardX + 0.6, RailY - 0.4, RailY, ZInner + ZWall, ZInner + ZWall + 0.4));
    // The board's post.
    m.append(fittings::slab(BoardX + 0.1, BoardX + 0.5, RailY, -1.6, ZInner + ZWall - 0.2, ZInner + ZWall + 0.2));
    return m;
}

Mesh tank()
{
    Mesh m = assetgen::translated(fittings::rod(0.62, TankTop - 0.45, 32), {TankX, 0.45, 0});
    m.append(assetgen::translated(fittings::rod(0.7, 0.2, 32), {TankX, TankTop, 0}));
    return m;
}

Mesh splashBoard()
{
    Mesh m = fittings::slab(BoardX, BoardX + 0.4, -1.6, 1.6, -1.2, 1.2);
    m.append(fittings::slab(BoardX - 0.8, BoardX + 0.4, -2.0, -1.6, -1.2, 1.2));
    return m;
}

assetgen::Model makePainter()
{
    assetgen::Model model;
    model.addPart("PainterChute", chute(), assetgen::lacqueredWood("Data/Texture/toy-cherry-wood.png"));
    model.addPart("PainterMouth", mouth(), assetgen::glossyPlastic("Data/Texture/track-plastic.png"));
    model.addPart("PainterGun", gun(), assetgen::brushedMetal("Data/Texture/track-metal.png", fittings::MetalTint));
    model.addPart("PainterTank", tank(), assetgen::glossyPlastic("Data/Texture/join-plastic.png"));
    model.addPart("PainterBoard", splashBoard(), assetgen::glossyPlastic("Data/Texture/track-trim.png"));
    return model;
}

assetgen::Model makePainterAdd()
{
    Mesh mixer = fittings::rod(0.12, 0.6, 12);
    mixer.append(assetgen::box({-0.6, 0.45, -0.08}, {0.6, 0.6, 0.08}));
    mixer.append(assetgen::box({-0.08, 0.45, -0.6}, {0.08, 0.6, 0.6}));
    assetgen::Model model;
    assetgen::Part& part = model.addPart("PainterMixer", mixer, assetgen::glossyPlastic("Data/Texture/track-trim.png"));
    const Vec3 pivot(TankX, TankTop + 0.2, 0);
    for (int k = 0; k <= 4; ++k)
        part.keys.push_back({8 * k, {0, 90.0 * k, 0}, pivot});
    return model;
}

const assetgen::MeshEntry painter("Data/Mesh/painter.x", makePainter);
const assetgen::MeshEntry painterAdd("Data/Mesh/painter_add.x", makePainterAdd);

} // namespace
