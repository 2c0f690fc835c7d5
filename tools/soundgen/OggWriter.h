#pragma once
#include <string>

#include "Synth.h"

// Encodes a buffer to Ogg Vorbis (VBR at `quality`, -0.1 .. 1.0) and writes
// it to `path` through a temporary file, so an interrupted build never
// leaves half a file. The encoder's serial number is fixed, which keeps the
// output byte for byte the same from one build to the next.
bool writeOgg(const std::string& path, const synth::Buffer& buffer, float quality);
