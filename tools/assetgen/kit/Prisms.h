// Solids made by pushing a flat outline in the x-y plane (the play plane)
// through a range of z: the shapes of machine parts that balls meet side on.
#pragma once

#include "Geometry.h"

#include <vector>

namespace assetgen {

// A prism over an outline given counter-clockwise as seen by the player
// (x right, y up), from zFront (towards the player) to zBack. The outline
// must be star-shaped around its mean point (convex shapes are): the caps
// are fans from there. Every side edge is hard.
Mesh prismZ(const std::vector<Vec2>& outline, double zFront, double zBack);

// A thick arc in the x-y plane around centre, from fromDegrees to
// toDegrees counter-clockwise, radii inner to outer, spanning zFront..zBack.
// Its inner face is made of long strips along the arc, so a ball rolls on
// it smoothly.
Mesh ringSector(const Vec3& centre, double inner, double outer, double fromDegrees, double toDegrees,
                int steps, double zFront, double zBack);

} // namespace assetgen
