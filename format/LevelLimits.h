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
// Scene items, each kind by what one costs. Our levels hold at most three
// lands and five balloons. A land is a globe of some 2,000 triangles drawn
// every frame (now and then with a ball beside it) and a floor body in the
// physics world, whose broadphase holds 32,768 bodies for everything of the
// level: a toy has at most seven, so toys, balls and lands at their limits
// take some 8,100. A hundred lands draw some 200,000 triangles a frame.
// Every balloon, tutorial or tip, has its own text and picture and is
// walked every frame. The game draws no clouds, but the editor keeps and
// lists each one. A level has one sky, one water and one camera area: a
// later one replaces the earlier, so a file that names more than a few is
// no level of ours.
const int MaxLandsPerLevel = 100;
const int MaxBalloonsPerLevel = 100;  // tutorials and tips together
const int MaxCloudsPerLevel = 100;
const int MaxBackgroundsPerLevel = 10;
const int MaxWatersPerLevel = 10;
const int MaxAreasPerLevel = 10;

// A texture path goes to the engine's texture loader as it stands: it must
// stay inside the game's folder (relative, no "..", no control characters)
// and within MaxTexturePathBytes. The empty path (no texture) is usable.
bool isUsableTexturePath(const std::string& path);

}  // namespace tolvar
