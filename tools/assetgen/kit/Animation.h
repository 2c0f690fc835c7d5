// Keys for rigid moving parts, and mirroring whole animated models.
#pragma once

#include "Geometry.h"

#include <vector>

namespace assetgen {

// A pose of a moving part at a frame: its turn in degrees about its own
// axes (as setRotationDegrees) and where its pivot is.
struct Pose {
    int frame = 0;
    Vec3 rotationDegrees;
    Vec3 position;
};

// Keys through the given poses, easing in and out between each pair with
// an extra key every `step` frames (so no two keys are more than a few
// degrees apart), and a last key one frame after the last pose holding it:
// the engine plays frames 0..count-1.
std::vector<Key> easedKeys(const std::vector<Pose>& poses, int step = 5);

// Keys through the given poses at a steady pace (a wheel that turns all the
// time), a key every `step` frames, and the hold key one frame after.
std::vector<Key> steadyKeys(const std::vector<Pose>& poses, int step = 5);

// The model mirrored in x: vertices, pivots and turns, so a mirrored
// machine also moves the mirrored way.
Model mirroredX(Model model);

} // namespace assetgen
