// The viewer is how art gets reviewed, so its pictures must be the real
// rendering: a lit, textured ball in the middle, the clear colour around it
// (not the black frame the driver's own screenshot gives here).
#include "MeshInspection.h"

#include <gtest/gtest.h>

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

} // namespace
