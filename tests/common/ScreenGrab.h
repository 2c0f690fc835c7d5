#pragma once
// The game window's picture as the X server holds it, read straight from
// the screen (the driver's own screenshot is black under llvmpipe), with
// the few measures the play-through test judges screens by.
#include <string>
#include <vector>

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;  // top row first

    bool empty() const { return rgb.empty(); }
    const unsigned char* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

// The window's area of the screen; empty when it cannot be read.
Picture grabWindow(unsigned long window);
// As a PNG file (through ImageMagick's convert).
bool savePicture(const Picture& picture, const std::string& path);

// Share (0..1) of pixels that differ clearly from the top left pixel: a
// blank screen has next to none.
double shareUnlikeCorner(const Picture& picture);
// Share of pixels inside the box (the whole picture when the box is empty)
// that differ clearly between two pictures of one size.
double differingShare(const Picture& a, const Picture& b, Box box = Box());
