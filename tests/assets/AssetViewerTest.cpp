// The viewer is how art gets reviewed, so its pictures must be the real
// rendering: a lit, textured ball in the middle, the clear colour around it
// (not the black frame the driver's own screenshot gives here).
#include "MeshInspection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace irr;

namespace {

bool runViewer(const std::string& arguments)
{
    const std::string command = std::string("'") + ASSETVIEWER_PROGRAM + "' " + arguments + " > /dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

video::IImage* loadPicture(const std::string& path)
{
    return meshtest::nullDevice()->getVideoDriver()->createImageFromFile(path.c_str());
}

class AssetViewer : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove(output); }
    std::string output = (std::filesystem::temp_directory_path() /
                          ("tolvar-viewer-" + std::to_string(::getpid()) + ".png")).string();
};

TEST_F(AssetViewer, RendersTheRedBallLitInTheMiddle)
{
    ASSERT_TRUE(runViewer("Data/Mesh/ball.x '" + output + "' --no-sky --size 200x150"));
    video::IImage* picture = loadPicture(output);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getDimension(), core::dimension2du(200, 150));
    // Just below the centre lies the red skin (the band runs round the middle).
    const video::SColor ball = picture->getPixel(100, 100);
    EXPECT_GT(ball.getRed(), 120u) << "ball not drawn";
    EXPECT_LT(ball.getGreen(), ball.getRed() / 2) << "ball not red";
    const video::SColor corner = picture->getPixel(2, 2);
    EXPECT_EQ(corner.getRed(), 128u) << "background is not the clear colour";
    picture->drop();
}

TEST_F(AssetViewer, ShowsATextureAndRefusesMissingFiles)
{
    ASSERT_TRUE(runViewer("Data/Texture/tolvar-blue.png '" + output + "' --size 128x64"));
    video::IImage* picture = loadPicture(output);
    ASSERT_NE(picture, nullptr);
    // Near the top of the skin (above the band, below the cap) is the blue.
    const video::SColor skin = picture->getPixel(64, 16);
    EXPECT_GT(skin.getBlue(), 150u);
    EXPECT_LT(skin.getRed(), 80u);
    picture->drop();

    EXPECT_FALSE(runViewer("Data/Mesh/no-such-mesh.x '" + output + "'"));
    EXPECT_FALSE(runViewer("Data/Mesh/ball.x"));
}

// Level 17's timing rests on whether the trap's door is shut, and the
// player sees it only from the home view: there the two poses must differ
// over more than a ball covers, not in a thin edge.
TEST_F(AssetViewer, TheTrapShowsFromTheHomeViewWhetherItsDoorIsShut)
{
    const std::string open = output + ".open.png";
    const struct {
        const char* mesh;
        core::dimension2du size;
    } cases[] = {{"Data/Mesh/Trap.x", {1024, 768}}, {"Data/Mesh/Trap.x", {800, 600}},
                 {"Data/Mesh/trap_mirror.X", {800, 600}}};
    for (const auto& [mesh, size] : cases) {
        const std::string sizeArgument = std::to_string(size.Width) + "x" + std::to_string(size.Height);
        SCOPED_TRACE(std::string(mesh) + " at " + sizeArgument);
        const std::string common = std::string(mesh) + " --game-camera --no-sky --size " + sizeArgument;
        ASSERT_TRUE(runViewer(common + " '" + output + "'"));
        ASSERT_TRUE(runViewer(common + " --frame 25 '" + open + "'"));
        video::IImage* shut = loadPicture(output);
        video::IImage* opened = loadPicture(open);
        ASSERT_NE(shut, nullptr);
        ASSERT_NE(opened, nullptr);
        unsigned differing = 0;
        for (u32 y = 0; y < size.Height; ++y)
            for (u32 x = 0; x < size.Width; ++x) {
                const video::SColor a = shut->getPixel(x, y), b = opened->getPixel(x, y);
                const int step = std::abs(int(a.getRed()) - int(b.getRed())) +
                                 std::abs(int(a.getGreen()) - int(b.getGreen())) +
                                 std::abs(int(a.getBlue()) - int(b.getBlue()));
                if (step > 60)
                    ++differing;
            }
        shut->drop();
        opened->drop();
        // A ball (radius 1) at the toy's distance from the home camera,
        // 50 degrees high.
        const double pixelsPerUnit = size.Height / 2.0 / std::tan(25 * 3.14159265358979 / 180) /
                                     std::sqrt(15.0 * 15.0 + 100.0 * 100.0);
        const double ballArea = 3.14159265358979 * pixelsPerUnit * pixelsPerUnit;
        EXPECT_GE(differing, ballArea) << "shut and open look alike from the home view: " << differing
                                       << " pixels differ, a ball covers " << ballArea;
    }
    std::filesystem::remove(open);
}

} // namespace
