// Every catalogue level in a real OpenGL window from the game's home camera,
// a few seconds after its start, kept in tests/screenshots/ for a person to
// judge (home_level_NN.png); the test itself only holds that something of
// the level shows.
#include <gtest/gtest.h>

#include <string>

#include "LevelStage.h"
#include "level/UserProgress.h"
#include "platform/DataLookup.h"

namespace {

const int Width = 800, Height = 600;

}  // namespace

TEST(HomeView, EveryCatalogueLevelShowsFromTheHomeCamera)
{
    UserProgress catalogue(tolvar::quietLog());
    ASSERT_TRUE(catalogue.loadCatalogue("Data/Levels/Levels.xml"));
    for (const LevelEntry& entry : catalogue.levels) {
        SCOPED_TRACE(entry.filename);
        lookbook::LevelStage stage(Width, Height);
        ASSERT_TRUE(stage.load(entry.filename)) << "the level did not load, or no window opened";
        stage.run(2000);
        const lookbook::Picture picture = stage.draw();
        ASSERT_EQ(picture.rgb.size(), size_t(Width) * Height * 3) << "the level did not show";
        unsigned unlikeSky = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const unsigned char* p = picture.at(x, y);
                // The sky is blue or white; toys, balls and land are not.
                if (!(p[2] > p[0] + 20) && !(p[0] > 200 && p[1] > 200 && p[2] > 200))
                    ++unlikeSky;
            }
        const std::string file = entry.filename;
        const std::string name = file.substr(file.rfind('/') + 1, file.rfind('.') - file.rfind('/') - 1);
        const std::string path = "tests/screenshots/home_" + name + ".png";
        EXPECT_TRUE(lookbook::writePng(picture, path)) << path;
        EXPECT_GT(unlikeSky, unsigned(Width * Height / 50)) << "hardly anything but sky; see " << path;
    }
}
