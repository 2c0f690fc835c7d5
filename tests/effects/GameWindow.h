#pragma once
// The game in a real OpenGL window, started as the program starts it at a
// chosen graphics detail, in a working folder of its own that sees the
// repository's data. Frames are drawn as the main loop draws them and read
// back before they end (the driver's own screenshot is black here).
#include <filesystem>
#include <string>
#include <vector>
#include <irrlicht.h>
#include "common/TempFolder.h"

struct Frame {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;  // top row first

    const unsigned char* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
    // 0..1, as the bloom's bright pass weighs colours.
    double luma(int x, int y) const;
};

class GameWindow {
public:
    static constexpr irr::u32 W = 800;
    static constexpr irr::u32 H = 600;

    GameWindow();
    ~GameWindow();

    // False when no OpenGL window opens (no DISPLAY).
    bool open(int graphicsDetail);
    // A catalogue level by id, started as the level choice starts it, with
    // the camera set straight to its home view and the engine clock
    // stopped, so that only the water's own clock moves.
    bool startLevel(int catalogueId);
    Frame frame();
    bool save(const Frame& frame, const std::string& name) const;

    irr::IrrlichtDevice* dev = nullptr;

private:
    TempFolder work;
    std::filesystem::path repository;
};
