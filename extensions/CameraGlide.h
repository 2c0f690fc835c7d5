#pragma once
// A camera that glides toward where it is sent: each frame it covers a
// share of the way left, in proportion to the frame's length. The share is
// clamped at the whole way, so a long frame (a load, a stall, a window
// left in the background) lands on the destination instead of throwing
// the camera past it.
#include <irrlicht.h>

namespace tolvar {

// The share of the remaining way that a frame of `elapsedMs` covers.
irr::f32 glideShare(irr::u32 elapsedMs, irr::f32 sharePerMs);

// Moves `value` by `share` of the way to `destination`; false (nothing
// moved) when it is already there within a millionth.
bool glideStep(irr::core::vector3df& value, const irr::core::vector3df& destination, irr::f32 share);

}  // namespace tolvar
