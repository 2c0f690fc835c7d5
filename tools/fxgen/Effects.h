#pragma once
#include "Canvas.h"

namespace fxgen {

// The particle atlas, `size` pixels square.
Canvas makeParticleAtlas(int size);

// A laser strip of the given tint with `pulses` faint bands along its length.
Canvas makeLaserStrip(int width, int height, irr::video::SColor tint, float pulses);

// The lightning bolt's ribbon: additive, black where it is clear.
Canvas makeBoltGlow(int width, int height);

}  // namespace fxgen
