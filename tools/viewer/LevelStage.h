// One level in a real OpenGL window, seen from the game's home camera and
// lit by the game's own orbiting lights, stepped by hand: the look book
// takes its pictures of whole levels here, and the light tests measure
// them. Nothing but the lights and the sky moves unless the level is run.
#pragma once

#include <string>
#include <vector>

namespace lookbook {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;  // top row first

    const unsigned char* at(int x, int y) const { return &rgb[(size_t(y) * width + x) * 3]; }
};

// The clear colour behind a level drawn without its scenery: no toy is
// painted this pure magenta, so every other pixel belongs to a toy or ball.
extern const unsigned char Backdrop[3];

class LevelStage {
public:
    LevelStage(int width, int height);
    ~LevelStage();
    LevelStage(const LevelStage&) = delete;
    LevelStage& operator=(const LevelStage&) = delete;

    // Loads and starts the level; false when there is no window or the
    // level does not load.
    bool load(const std::string& levelFile);
    // Runs the level (physics, toys, sky) for ms of game time, in 20 ms frames.
    void run(unsigned ms);
    // Only the clock: the lights go round their circles, the level stands
    // still (animated meshes frozen, particles hidden).
    void freeze();
    void advanceClock(unsigned ms);
    // Sky, water and land hidden: the toys against the backdrop colour.
    void showScenery(bool shown);
    Picture draw();

private:
    int width, height;
    bool loaded = false;
    bool scenery = true;
};

// Writes a picture as PNG through the engine's null driver, only into a
// regular file or a missing one; false with `why` (told after the path).
bool writePng(const Picture& picture, const std::string& path, std::string& why);
inline bool writePng(const Picture& picture, const std::string& path)
{
    std::string why;
    return writePng(picture, path, why);
}

}  // namespace lookbook
