#pragma once
// Where a level's balls and funnels appear in the game window: the level
// file read as the game reads it, seen through the game's home camera
// (at (0, 15, -100), looking at the origin, 50 degrees of vertical field),
// projected the way the engine projects a scene point to the screen.
#include <string>
#include <vector>
#include <irrlicht.h>

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

class LevelView {
public:
    LevelView(int screenWidth, int screenHeight);

    // False when the file cannot be read.
    bool load(const std::string& levelFile);
    ScreenPoint project(const irr::core::vector3df& point) const;

    // The offered ball of the first distributor of that colour, resting
    // under it; false when the level has none.
    bool offeredBall(int colour, ScreenPoint& at) const;
    // Where to let go of a ball for funnel number n (1 = first in the file):
    // over its mouth, as the cursor is read on the plane z = 1.
    bool funnelDrop(int n, ScreenPoint& at) const;

private:
    int width;
    int height;
    irr::core::matrix4 viewProjection;
    std::vector<std::pair<int, irr::core::vector3df>> distributors;  // colour, position
    std::vector<irr::core::vector3df> funnels;
};
