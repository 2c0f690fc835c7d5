#pragma once
// The game's own PNG and JPEG decoder, and the only image reader the engine
// is left to use. The engine's readers leak a JPEG's whole pixel buffer when
// libjpeg gives up after the scan, walk a progressive JPEG's whole frame once
// for every one of thousands of empty scans, and pick a reader by the file's
// name before its bytes (a PNG named .wal reaches the WAL reader, which
// crashes). Here libpng and libjpeg decode into the engine's own image with
// the engine's settings (the same pixels, colour format and so the same
// mipmaps), every failure frees what it took (a picture too large for the
// memory left included), and the work is bounded.
//
// The header is checked once on each route an image takes, where the route
// begins: decodeImage checks it for a caller holding bytes of its own (a
// level's background, the editor's import), the data folder's archive for
// the files the engine opens (the decoder's place in front of the engine's
// readers is platform/ImageLoader.h).
#include <cstddef>
#include <string>

namespace irr {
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

// decodeImage of bytes whose header checkImageHeader has passed already:
// only for a route that checked them where it began.
irr::video::IImage* decodeCheckedImage(irr::video::IVideoDriver* driver, const char* bytes, size_t size,
                                       std::string& why);

}  // namespace tolvar
