#pragma once
// A headless engine device whose clock moves only when a test moves it:
// the null driver, the engine handles set, the timer stopped at 1000 ms.
#include <irrlicht.h>
#include "extensions/EngineHandles.h"
#include "platform/ImageLoader.h"

inline irr::IrrlichtDevice* startSteppedDevice(irr::u32 width = 800, irr::u32 height = 600)
{
    irr::SIrrlichtCreationParameters params;
    params.DriverType = irr::video::EDT_NULL;
    params.WindowSize = irr::core::dimension2du(width, height);
    params.LoggingLevel = irr::ELL_NONE;
    setEngineHandles(irr::createDeviceEx(params));
    tolvar::installImageDecoder(device);
    if (timer) {
        timer->stop();
        timer->setTime(1000);
    }
    return device;
}
