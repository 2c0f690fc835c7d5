#pragma once
// What a level file may hold, for the game's reader and the editor alike:
// the editor refuses a value the game would leave out, so a level it saves
// loads in the game with everything the author placed.
#include <cstddef>
#include <string>

namespace tolvar {

// Levels are a few hundred units wide; the sky dome has a radius of 1000.
const float MaxLevelCoordinate = 10000.0f;
const int MaxBallsPerDistributor = 100;
const float MaxClockSeconds = 3600.0f;
const int MaxBalloonSeconds = 86400;
const size_t MaxBalloonTextBytes = 255;
const size_t MaxTexturePathBytes = 255;
// Our largest levels hold some forty toys and a dozen balls; a level far
// beyond these would load for minutes and play at a frame a second. The
// limits leave room for the benchmark's largest machines.
const int MaxToysPerLevel = 1000;     // subtoys count too
const int MaxBallsPerLevel = 1000;    // all distributors together

// A texture path goes to the engine's texture loader as it stands: it must
// stay inside the game's folder (relative, no "..", no control characters)
// and within MaxTexturePathBytes. The empty path (no texture) is usable.
bool isUsableTexturePath(const std::string& path);

}  // namespace tolvar
