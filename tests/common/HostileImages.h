#pragma once
// Images a player may be sent inside a shared level, made byte by byte
// here: headers that claim far more pixels than the file holds, as the
// engine's image loaders would trust them.
#include <string>

namespace hostile {

// A PNG of 1-bit grey pixels, every row zero, compressed as PNG compresses
// (a 60000 x 60000 one is about 440 KB).
std::string greyPng(unsigned width, unsigned height);

// A PNG of 16-bit RGB pixels (6 bytes each, 3 once decoded), every row
// zero, compressed the same way.
std::string rgb16Png(unsigned width, unsigned height);

// A PNG chunk: its length, type, data and checksum.
std::string pngChunk(const std::string& type, const std::string& data);

// A small real JPEG of 3 colour components, written by the engine's own
// JPEG writer.
std::string engineJpeg(unsigned width = 32, unsigned height = 24);

// A real progressive JPEG of 3 colour components (libjpeg's usual
// progression of ten scans), of a colour pattern.
std::string progressiveJpeg(unsigned width, unsigned height);

// A baseline JPEG of 3 colour components as small as libjpeg writes it
// (Huffman tables of its own, no JFIF header), of a colour pattern.
std::string smallJpeg(unsigned width, unsigned height);

// A progressive grey JPEG whose frame claims width x height, with its
// tables and then `scans` scans that hold no data at all (ten bytes each).
std::string emptyScansJpeg(unsigned width, unsigned height, unsigned scans);

// The JPEG with `segment` put in just before its end marker, after the scan.
std::string beforeEnd(const std::string& jpeg, const std::string& segment);

// A JPEG segment: its marker, its length and `data`.
std::string jpegSegment(unsigned char marker, const std::string& data);

// A JPEG quantization table of ones, its first byte (precision and index) given.
std::string quantizationTable(unsigned char precisionAndIndex);

// A small 8 x 8 JPEG whose frame claims 8192 x 8192 pixels, with one more
// quantization table after its scan, of an index no table may have (5):
// under 400 bytes that once made the engine's reader take the whole frame's
// buffer and lose it when libjpeg gave up on that table.
std::string lostFrameJpeg();

// The JPEG's first scan: its SOS segment and the data that follows it.
std::string firstScan(const std::string& jpeg);

// The JPEG with the size its frame header claims set to width x height
// (the pixels stay as they were). Unchanged when it has no frame header.
std::string withFrameSize(const std::string& jpeg, unsigned width, unsigned height);

// Where the JPEG's frame header (the segment after SOFn's marker) starts,
// or std::string::npos.
size_t frameHeaderAt(const std::string& jpeg);

}  // namespace hostile
