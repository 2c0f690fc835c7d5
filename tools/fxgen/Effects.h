#pragma once
#include "Canvas.h"

namespace fxgen {

// The particle atlas, `size` pixels square.
Canvas makeParticleAtlas(int size);

// A laser strip of the given tint with `pulses` faint bands along its length.
Canvas makeLaserStrip(int width, int height, irr::video::SColor tint, float pulses);

// A thread of light of the given tint: a thin white-hot core in a soft
// halo that fades out well inside the strip, even along its length, so
// the quad it lies on reads as light rather than as a solid rod.
Canvas makeGlowLine(int width, int height, irr::video::SColor tint);

// The lightning bolt's ribbon: additive, black where it is clear.
Canvas makeBoltGlow(int width, int height);

}  // namespace fxgen
