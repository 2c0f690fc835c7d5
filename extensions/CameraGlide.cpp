/*
 * Turns a frame's length into a share of the remaining way, capped at the whole way, and moves a
 * point by that share.
 */
#include "extensions/CameraGlide.h"

using namespace irr;

namespace tolvar {

f32 glideShare(u32 elapsedMs, f32 sharePerMs)
{
    const f32 share = static_cast<f32>(elapsedMs) * sharePerMs;
    // E.g. 40 ms at 0.01 per ms gives 0.4; 150 ms gives 1.5, clamped to 1, so the step lands
    // exactly on the destination.
    return share > 1.f ? 1.f : share;
}

bool glideStep(core::vector3df& value, const core::vector3df& destination, f32 share)
{
    if (core::equals(value.X, destination.X, 1e-6f) && core::equals(value.Y, destination.Y, 1e-6f) &&
        core::equals(value.Z, destination.Z, 1e-6f))
        return false;
    value += (destination - value) * share;
    return true;
}

}  // namespace tolvar
