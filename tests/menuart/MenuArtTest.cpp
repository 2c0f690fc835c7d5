// The menu pictures exist after the build, at the size the menus draw them,
// with an alpha channel, and with their working parts where the menus
// expect them (cursor tip on the hot spot, balloon text area inside the
// balloon, transparent surroundings).
#include <gtest/gtest.h>
#include <irrlicht.h>
#include "platform/ImageLoader.h"

#include <string>

using namespace irr;

namespace {

struct Point {
    int x, y;
};

struct PictureCase {
    const char* file;
    u32 width, height;
    Point opaque; // must be drawn (alpha 255)
    Point clear;  // must be see-through (alpha 0)
};

// The cursor is drawn 7 pixels left of and above the mouse, so its tip
// must be at (7, 7). Balloon text rectangles lie at (56, 5)-(245, 61) and
// (10, 5)-(200, 61) inside their pictures.
const PictureCase kPictures[] = {
    {"cursor_over.png", 32, 32, {8, 9}, {4, 4}},
    {"cursor_drag.png", 32, 32, {8, 9}, {4, 4}},
    {"logotype-big.png", 512, 256, {256, 110}, {2, 2}},
    {"logotype-small.png", 256, 128, {128, 55}, {1, 1}},
    {"menu-back.png", 512, 512, {452, 300}, {2, 508}},
    {"chestfull.png", 64, 64, {32, 45}, {0, 0}},
    {"chestaval.png", 64, 64, {32, 45}, {0, 0}},
    {"chestnone.png", 64, 64, {32, 45}, {0, 0}},
    {"menu-icon.png", 32, 32, {16, 16}, {0, 0}},
    {"menu-idea.png", 32, 32, {16, 16}, {0, 0}},
    {"buy-tolvar-icon.png", 32, 32, {16, 16}, {0, 0}},
    {"levelcomplete.png", 512, 512, {256, 215}, {2, 509}},
    {"levelfailed.png", 512, 512, {256, 318}, {2, 509}},
    {"gamecomplete.png", 512, 512, {256, 200}, {2, 509}},
    {"comic-lt.png", 256, 64, {150, 33}, {250, 1}},
    {"comic-rd.png", 256, 64, {105, 33}, {5, 62}},
};

class MenuArtTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        device = createDevice(video::EDT_NULL);
        ASSERT_NE(device, nullptr);
        device->getLogger()->setLogLevel(ELL_NONE);
        tolvar::installImageDecoder(device);
    }
    void TearDown() override
    {
        if (device)
            device->drop();
    }
    IrrlichtDevice* device = nullptr;
};

TEST_F(MenuArtTest, EveryPictureHasItsSizeAlphaAndParts)
{
    video::IVideoDriver* driver = device->getVideoDriver();
    for (const PictureCase& pc : kPictures) {
        SCOPED_TRACE(pc.file);
        const std::string path = std::string("Data/Texture/") + pc.file;
        video::IImage* image = driver->createImageFromFile(path.c_str());
        ASSERT_NE(image, nullptr) << "missing " << path;
        EXPECT_EQ(image->getDimension().Width, pc.width);
        EXPECT_EQ(image->getDimension().Height, pc.height);
        EXPECT_EQ(image->getColorFormat(), video::ECF_A8R8G8B8);
        EXPECT_EQ(image->getPixel(pc.opaque.x, pc.opaque.y).getAlpha(), 255u);
        EXPECT_EQ(image->getPixel(pc.clear.x, pc.clear.y).getAlpha(), 0u);
        image->drop();
    }
}

TEST_F(MenuArtTest, ChestStatesLookDifferent)
{
    // The three chest states must tell apart at a glance: compare the
    // average colour of their front.
    video::IVideoDriver* driver = device->getVideoDriver();
    const char* chests[] = {"chestfull.png", "chestaval.png", "chestnone.png"};
    float mean[3][3] = {};
    for (int i = 0; i < 3; ++i) {
        video::IImage* image = driver->createImageFromFile((std::string("Data/Texture/") + chests[i]).c_str());
        ASSERT_NE(image, nullptr) << chests[i];
        for (u32 y = 8; y < 56; ++y)
            for (u32 x = 8; x < 56; ++x) {
                video::SColor c = image->getPixel(x, y);
                mean[i][0] += c.getRed() / 2304.0f;
                mean[i][1] += c.getGreen() / 2304.0f;
                mean[i][2] += c.getBlue() / 2304.0f;
            }
        image->drop();
    }
    auto distance = [&](int a, int b) {
        float d = 0;
        for (int k = 0; k < 3; ++k)
            d += (mean[a][k] - mean[b][k]) * (mean[a][k] - mean[b][k]);
        return d;
    };
    EXPECT_GT(distance(0, 1), 100.0f); // full vs closed
    EXPECT_GT(distance(1, 2), 900.0f); // warm vs dark and grey
    EXPECT_GT(mean[1][0] - mean[1][2], 40.0f) << "an open chest is warm";
    EXPECT_LT(mean[2][0] - mean[2][2], 10.0f) << "a locked chest is cold";
}

} // namespace
