#pragma once
// Our decoder (platform/ImageDecoder.h) put in front of the engine's image
// readers on a driver: asked first for every image the engine opens, it
// claims every name and every file, so no file reaches a reader of the
// engine's. A file it refuses is told in the device's log once, with its
// name and why, and handed back withdrawn: how a refused file is kept from
// the engine's other readers, and how the data folder carries its reason
// for a file it would not read, is told in platform/SafeReadFile.h.

namespace irr {
class IrrlichtDevice;
}  // namespace irr

namespace tolvar {

// Puts the decoder in front of the engine's image readers on the device's
// driver. Once per driver: a second call does nothing.
void installImageDecoder(irr::IrrlichtDevice* device);

}  // namespace tolvar
