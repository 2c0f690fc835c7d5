// Pieces the moving machines share: their finishes, the play-plane walls
// that hold a ball (radius 1, centre at z = 0), sloped channels like the
// tracks', and the metal chutes balls fall out of straight down.
#pragma once

#include "kit/Geometry.h"
#include "kit/Materials.h"

namespace machine {

const double ZInner = 1.3;       // inner faces of the front and back walls
const double Wall = 0.3;
const double ChuteHalf = 1.12;   // a narrow chute, so balls leave it on its line
const double TrimHeight = 0.2;

assetgen::Material mover();      // the moving parts: magenta plastic
assetgen::Material frame();      // static frames: cherry wood
assetgen::Material metal();      // chutes and axles
assetgen::Material plastic();    // channels: the tracks' purple
assetgen::Material trim();       // yellow trim bands

// Walls in front of and behind the play plane between x0 and x1.
assetgen::Mesh zWalls(double x0, double x1, double bottom, double top);
// Only the back one (where the player must see the moving part).
assetgen::Mesh backWall(double x0, double x1, double bottom, double top);
// A wall across the play plane from x0 to x1, as deep as the z walls.
assetgen::Mesh xWall(double x0, double x1, double bottom, double top);

// A vertical chute centred on x: two side walls, front and back walls.
assetgen::Mesh chute(double x, double bottom, double top);

// A U-channel like a track's, floor centre line from `high` to `low`.
assetgen::Mesh channel(const assetgen::Vec3& high, const assetgen::Vec3& low);
// Its yellow wall caps.
assetgen::Mesh channelTrim(const assetgen::Vec3& high, const assetgen::Vec3& low);
// The wall closing the channel's high end at x (floor height floorY), for
// a channel falling towards -x.
assetgen::Mesh channelEndWall(double x, double floorY);

} // namespace machine
