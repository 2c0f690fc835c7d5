#pragma once
// Images a player may be sent inside a shared level, made byte by byte
// here: headers that claim far more pixels than the file holds, as the
// engine's image loaders would trust them.
#include <string>

namespace hostile {

// A PNG of 1-bit grey pixels, every row zero, compressed as PNG compresses
// (a 60000 x 60000 one is about 440 KB).
std::string greyPng(unsigned width, unsigned height);

// A PNG chunk: its length, type, data and checksum.
std::string pngChunk(const std::string& type, const std::string& data);

// A small real JPEG of 3 colour components, written by the engine's own
// JPEG writer.
std::string engineJpeg();

// The JPEG with the size its frame header claims set to width x height
// (the pixels stay as they were). Unchanged when it has no frame header.
std::string withFrameSize(const std::string& jpeg, unsigned width, unsigned height);

// Where the JPEG's frame header (the segment after SOFn's marker) starts,
// or std::string::npos.
size_t frameHeaderAt(const std::string& jpeg);

}  // namespace hostile
