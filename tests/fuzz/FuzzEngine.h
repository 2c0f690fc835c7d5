#pragma once
// What the targets that drive the engine's own loaders share.
#include <cstdlib>
#include <irrlicht.h>

namespace fuzzing {

// Stops the run as a crash would, so the fuzzer keeps the input.
inline void check(bool ok)
{
    if (!ok)
        std::abort();
}

// A quiet device of the null driver.
inline irr::IrrlichtDevice* createNullDevice()
{
    irr::SIrrlichtCreationParameters params;
    params.DriverType = irr::video::EDT_NULL;
    params.LoggingLevel = irr::ELL_NONE;
    irr::IrrlichtDevice* device = irr::createDeviceEx(params);
    check(device != nullptr);
    return device;
}

// One such device for the whole process.
inline irr::IrrlichtDevice* nullDevice()
{
    static irr::IrrlichtDevice* device = createNullDevice();
    return device;
}

}  // namespace fuzzing
