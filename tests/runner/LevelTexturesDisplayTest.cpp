// Shared levels with large pictures, tried one after another in one game
// with OpenGL, as a player tries the levels others made: each level's sky
// is given back as it ends, so the memory the game holds after three levels
// is what it held after one; a replay of the first level shows its own sky
// again, and the menu still draws with its own.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include "BackBuffer.h"
#include "GameSession.h"
#include "LevelTextureChecks.h"
#include "app/Globals.h"
#include "common/GameProcess.h"
#include "common/StepFrame.h"
#include "common/TempFolder.h"
#include "gui/GuiManager.h"
#include "level/LevelManager.h"
#include "Types.h"

using namespace irr;

namespace {

// The largest picture the game takes: about 630 MB of the game's memory
// once it is a texture.
const unsigned Side = 8192;
// Far less than one such picture: what levels that kept theirs would add.
const long GrowthBoundKb = 300 * 1024;

struct Sky {
    const char* level;
    unsigned char red, green, blue;
};
const Sky Skies[] = {{"large-a", 200, 40, 40}, {"large-b", 40, 200, 40}, {"large-c", 40, 40, 200}};

// The most memory the process has held so far, in KB.
long peakKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// The colour of the top left corner of the level's view, where its sky shows.
video::SColor cornerColour()
{
    const core::dimension2du size = videoDriver->getScreenSize();
    videoDriver->beginScene(true, true, video::SColor(0xFFFFFFFF));
    sceneManager->drawAll();
    const std::vector<unsigned char> rgb = readBackBuffer(static_cast<int>(size.Width), static_cast<int>(size.Height));
    videoDriver->endScene();
    const size_t at = (8 * static_cast<size_t>(size.Width) + 8) * 3;
    return video::SColor(255, rgb[at], rgb[at + 1], rgb[at + 2]);
}

std::string describe(video::SColor c)
{
    char text[40];
    std::snprintf(text, sizeof text, "(%u, %u, %u)", c.getRed(), c.getGreen(), c.getBlue());
    return text;
}

bool near(video::SColor c, const Sky& sky)
{
    return std::abs(static_cast<int>(c.getRed()) - sky.red) < 30 &&
           std::abs(static_cast<int>(c.getGreen()) - sky.green) < 30 &&
           std::abs(static_cast<int>(c.getBlue()) - sky.blue) < 30;
}

TEST(LevelTexturesWithOpenGl, ThreeLevelsOfLargeSkiesCostWhatOneDoesAndEachDrawsItsOwn)
{
    GameFolder game;
    for (const Sky& sky : Skies) {
        const std::string picture = std::string("Data/UserLevels/") + sky.level + ".png";
        writeTextFile(game.file(picture), textures::colourPng(Side, sky.red, sky.green, sky.blue));
        writeTextFile(game.file(std::string("Data/UserLevels/") + sky.level + ".xml"),
                      textures::levelWithSky(picture));
    }
    char cwd[4096];
    ASSERT_TRUE(::getcwd(cwd, sizeof cwd));
    ASSERT_EQ(0, ::chdir(game.folder.path.c_str()));
    TempFolder scratch;
    // The display tests draw with Mesa's software renderer, which gives a
    // deleted texture's storage back only when the batch of drawing that
    // last used it is taken again for a later one. With its drawing
    // threads, it takes a fresh batch whenever the last one is still being
    // drawn (on a busy machine, often), and a batch left over that way
    // keeps its textures until it is needed again: often to the end of the
    // game. What the game gave back would then still count as held. Drawn
    // on the calling thread, each batch is done before the next begins, and
    // a texture's storage goes with the next frame on every machine. Read
    // when the window opens; other drivers ignore it.
    ASSERT_EQ(0, ::setenv("LP_NUM_THREADS", "0", 1));
    {
        runner::GameSession session(scratch.path, true);
        ASSERT_TRUE(session.ready()) << "no OpenGL window";
        ASSERT_EQ(video::EDT_OPENGL, videoDriver->getDriverType());
        video::SColor seen;
        session.whilePlaying = [&] { seen = cornerColour(); };
        runner::Script idle;
        idle.settleMs = 200;
        std::vector<long> peaks;
        // The three levels, then the first again.
        for (const Sky& sky : {Skies[0], Skies[1], Skies[2], Skies[0]}) {
            SCOPED_TRACE(sky.level);
            const runner::Outcome outcome =
                session.play("", -1, std::string("Data/UserLevels/") + sky.level + ".xml", idle, 16);
            ASSERT_EQ("", outcome.refused);
            EXPECT_TRUE(near(seen, sky)) << "the sky drew " << describe(seen);
            EXPECT_EQ(0, textures::texturesNamed(std::string(sky.level) + ".png")) << "its sky is still held";
            EXPECT_EQ("", textures::textureGivenBackButDrawn());
            peaks.push_back(peakKb());
            // The player sees a frame or more before the next level starts
            // (its result, the fade); OpenGL frees a deleted texture's
            // storage only as it draws the next one.
            for (int frame = 0; frame < 3; ++frame)
                stepFrame(16);

        }
        std::printf("peak memory after each level (KB): %ld %ld %ld %ld\n", peaks[0], peaks[1], peaks[2], peaks[3]);
        EXPECT_LT(peaks[2], peaks[0] + GrowthBoundKb) << "the levels' skies add up: " << peaks[0] << " KB after one, "
                                                       << peaks[2] << " KB after three";

        // The menu after them, with its own sky.
        guiManager->setPanel(PanelMainMenuId);
        for (int frame = 0; frame < 120; ++frame)
            stepFrame(16);
        EXPECT_EQ(1, textures::texturesNamed("sky-two.png"));
        EXPECT_EQ("", textures::textureGivenBackButDrawn());
    }
    EXPECT_EQ(0, ::chdir(cwd));
}

}  // namespace
