// Every catalogue level from the home camera while the two lights go once
// round their circles, with sky, water and land left out so that only toys
// and balls are measured. A lit surface must keep its colour: next to none
// of it may burn to white, and with nothing moving no pixel may flash from
// one frame to the next (a highlight that lands on a big flat face's corner
// lights the whole face at once).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "LevelStage.h"
#include "level/UserProgress.h"
#include "platform/DataLookup.h"

namespace {

const int Width = 640, Height = 480;
const int Frames = 50;
const unsigned OrbitMs = 6283;   // one turn of the lights at 0.001 rad/ms
// A toy pixel is burnt white when no channel keeps any colour.
const int WhiteLevel = 250;
const double MostWhiteShare = 0.002;
// Between two frames 1/50 of a turn apart a pixel's brightness may change
// by this much (of 255): a highlight glides, it does not switch.
const int LargestStep = 48;

bool isToy(const unsigned char* p)
{
    return !(p[0] == lookbook::Backdrop[0] && p[1] == lookbook::Backdrop[1] && p[2] == lookbook::Backdrop[2]);
}

// A toy pixel whose eight neighbours are toy pixels as well: the outline,
// blended with the backdrop by anti-aliasing, is left out.
bool insideToy(const lookbook::Picture& picture, int x, int y)
{
    if (x < 1 || y < 1 || x + 1 >= picture.width || y + 1 >= picture.height)
        return false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (!isToy(picture.at(x + dx, y + dy)))
                return false;
    return true;
}

int brightness(const unsigned char* p) { return (p[0] * 30 + p[1] * 59 + p[2] * 11) / 100; }

struct OrbitMeasure {
    double whiteShare = 0;   // worst frame
    int largestStep = 0;
    int stepX = 0, stepY = 0, stepFrame = 0;
    long toyPixels = 0;
};

OrbitMeasure measureOrbit(const std::string& level)
{
    OrbitMeasure m;
    lookbook::LevelStage stage(Width, Height);
    if (!stage.load(level))
        return m;
    stage.run(2000);   // the waiting balls settle in their distributors
    stage.freeze();
    stage.showScenery(false);
    lookbook::Picture previous;
    for (int f = 0; f < Frames; ++f) {
        const lookbook::Picture now = stage.draw();
        if (now.rgb.empty())
            return OrbitMeasure();
        long toy = 0, white = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const unsigned char* p = now.at(x, y);
                if (!isToy(p))
                    continue;
                ++toy;
                if (std::min({p[0], p[1], p[2]}) >= WhiteLevel)
                    ++white;
                if (f == 0 || !insideToy(now, x, y) || !insideToy(previous, x, y))
                    continue;
                const int step = std::abs(brightness(p) - brightness(previous.at(x, y)));
                if (step > m.largestStep) {
                    m.largestStep = step;
                    m.stepX = x;
                    m.stepY = y;
                    m.stepFrame = f;
                }
            }
        m.toyPixels = std::max(m.toyPixels, toy);
        if (toy > 0)
            m.whiteShare = std::max(m.whiteShare, double(white) / toy);
        previous = now;
        stage.advanceClock(OrbitMs / Frames);
    }
    return m;
}

}  // namespace

TEST(LightOrbit, ToysKeepTheirColourRoundTheWholeOrbitInEveryCatalogueLevel)
{
    UserProgress catalogue(tolvar::quietLog());
    ASSERT_TRUE(catalogue.loadCatalogue("Data/Levels/Levels.xml"));
    ASSERT_FALSE(catalogue.levels.empty());
    for (const LevelEntry& entry : catalogue.levels) {
        SCOPED_TRACE(entry.filename);
        const OrbitMeasure m = measureOrbit(entry.filename);
        ASSERT_GT(m.toyPixels, Width * Height / 100) << "the level did not show (no window, or it did not load)";
        EXPECT_LT(m.whiteShare, MostWhiteShare) << "share of toy pixels burnt white in the worst frame";
        EXPECT_LE(m.largestStep, LargestStep)
            << "a toy pixel at (" << m.stepX << ", " << m.stepY << ") of a " << Width << " x " << Height
            << " home view jumps in brightness at frame " << m.stepFrame << " of " << Frames;
    }
}
