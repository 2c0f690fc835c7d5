#pragma once
// The game's own PNG and JPEG decoder, and the only image reader the engine
// is left to use. The engine's readers leak a JPEG's whole pixel buffer when
// libjpeg gives up after the scan, walk a progressive JPEG's whole frame once
// for every one of thousands of empty scans, and pick a reader by the file's
// name before its bytes (a PNG named .wal reaches the WAL reader, which
// crashes). Here libpng and libjpeg decode into the engine's own image with
// the engine's settings (the same pixels, colour format and so the same
// mipmaps), every failure frees what it took, and the work is bounded.
//
// Installed on a driver, the decoder is asked first for every image the
// engine opens, claims every name and every file, and a file it refuses is
// emptied and renamed (see SafeReadFile::withdraw) so that none of the
// engine's other readers sees its bytes.
#include <cstddef>
#include <string>

namespace irr {
class IrrlichtDevice;
namespace video {
class IImage;
class IVideoDriver;
}  // namespace video
}  // namespace irr

namespace tolvar {

// More scans than any progressive picture needs: a usual progression has
// about ten (a dozen at most), and one scan per component per coefficient
// band of a fine progression stays under this. Each scan walks the whole
// frame, so the bound keeps a file of many empty scans within a few times
// the work of a valid picture of its size.
const int MaxJpegScans = 64;

// The PNG or JPEG in the bytes, decoded as the engine's loaders decode it:
// ECF_A8R8G8B8 for a PNG with alpha, ECF_R8G8B8 otherwise. The header is
// checked first (checkImageHeader). Null with `why` when the header is
// refused or the decode fails; nothing is kept then.
irr::video::IImage* decodeImage(irr::video::IVideoDriver* driver, const char* bytes, size_t size,
                                std::string& why);

// Puts the decoder in front of the engine's image readers on the device's
// driver; a refused file is told in the device's log with the file's name
// and why. Once per driver: a second call does nothing.
void installImageDecoder(irr::IrrlichtDevice* device);

}  // namespace tolvar
