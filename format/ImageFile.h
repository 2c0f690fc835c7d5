#pragma once
// Every texture either program loads by name is loaded here: the bytes are
// read once and decoded by the game's own decoder (platform/ImageDecoder.h),
// which checks the header first (platform/ImageHeader.h) and decodes only a
// PNG or JPEG within the game's limits, whatever the file's name.
// A texture that is refused is a missing texture: the caller goes on
// without it, as it does when the file is not there.
#include <cstddef>
#include <string>
#include "platform/ImageHeader.h"

namespace irr {
class IrrlichtDevice;
namespace io {
class IFileSystem;
}
namespace video {
class ITexture;
class IVideoDriver;
}  // namespace video
}  // namespace irr

namespace tolvar {

// The texture at `path` as the engine's getTexture(path) names it: the one
// the driver holds already under that name; else the file (a data file in
// any letter case, a regular file only) read, checked and decoded, and the
// texture kept by the driver under the name the engine would have given it,
// so that later loads of the same path find it. Null with `why` when the
// file is missing or unreadable, its header is refused, its decode fails,
// or the driver finds no memory for its texture.
irr::video::ITexture* loadCheckedTexture(irr::video::IVideoDriver* driver, irr::io::IFileSystem* fileSystem,
                                         const char* path, std::string& why);

// The same for bytes already read, kept under `path`'s name.
irr::video::ITexture* loadCheckedTextureBytes(irr::video::IVideoDriver* driver, irr::io::IFileSystem* fileSystem,
                                              const char* path, const char* bytes, size_t size, std::string& why);

// loadCheckedTexture with the device's driver and file system; a texture
// not loaded is told in the device's log with the file and why. Null
// without a device or a path.
irr::video::ITexture* loadCheckedTexture(irr::IrrlichtDevice* device, const char* path);

}  // namespace tolvar
