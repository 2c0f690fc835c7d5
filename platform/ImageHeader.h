#pragma once
// An image's header, read before anything decodes it: a width times height
// that wraps 32-bit arithmetic gets a small buffer that a decoder then
// writes far past, and a size within the limits bounds the decoder's work.
// Only a PNG or JPEG whose header is whole and whose size is sane is handed
// to our decoder (platform/ImageDecoder.h).
#include <cstddef>
#include <string>

namespace tolvar {

// Far above any image the generators write, far below where the engine's
// sizes wrap.
const unsigned MaxImageSide = 8192;
const unsigned long long MaxImagePixels = 8192ull * 8192ull;
// The largest image file any of our readers takes (the editor's import, a
// level's texture, a mesh's, the skin's or a font's picture, any file the
// engine opens as an image): far beyond any texture the game draws, so a
// bigger file is no image of ours. A reader that knows a file for an image
// by its name refuses it on its size before reading it.
const size_t MaxImageFileBytes = 64u << 20;

// Whether the bytes hold a PNG or JPEG of at most MaxImageFileBytes whose
// header is complete and readable, with a width and height of at least 1
// and at most MaxImageSide each. False with `why` otherwise ("larger than
// 64 MiB" for a file over the limit, as the readers say it).
bool checkImageHeader(const char* bytes, size_t size, std::string& why);

// Whether a file of this name (by its extension) or starting with these
// bytes would be taken by one of the engine's image loaders.
bool looksLikeImage(const std::string& name, const char* bytes, size_t size);

}  // namespace tolvar
