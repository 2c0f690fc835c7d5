#pragma once
// Every texture either program loads by name is loaded here. The engine's
// image loaders trust the sizes a file claims (a PNG or JPEG claiming
// 60000 x 60000 pixels wraps their size arithmetic and is decoded far past
// a small buffer), and they pick their decoder by the file's name before
// its bytes (a PNG named .tga would reach the TGA reader). So the bytes are
// read once, their header checked (platform/ImageHeader.h), and only the
// engine's decoder of the format the header shows reads those very bytes.
// A texture that is refused is a missing texture: the caller goes on
// without it, as it does when the file is not there.
#include <cstddef>
#include <string>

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

// The largest image the editor imports: a bigger file is no texture of ours.
const size_t MaxImageFileBytes = 64u << 20;

// The texture at `path` as the engine's getTexture(path) names it: the one
// the driver holds already under that name; else the file (a data file in
// any letter case, a regular file only) read, checked and decoded, and the
// texture kept by the driver under the name the engine would have given it,
// so that later loads of the same path find it. Null with `why` when the
// file is missing or unreadable, its header is refused, or the engine's
// decoder fails on it.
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
