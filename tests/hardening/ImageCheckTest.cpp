// Images loaded the way every texture of the game loads, and the way a
// level's background loads. A level is shared between players, so its
// images come from outside: the engine's image loaders trust the size a
// header claims, so no image whose header is cut short, claims an absurd
// size or is no PNG or JPEG at all may reach them. Each is refused with its
// reason, and the level goes on without it; every generated image loads.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>
#include "common/GameProcess.h"
#include "common/HostileImages.h"
#include "common/SteppedDevice.h"
#include "common/TempFolder.h"
#include "extensions/CImageGUISkin.h"
#include "extensions/GuiSkinSystem.h"
#include "format/ImageFile.h"
#include "level/LevelManager.h"
#include "platform/DataLookup.h"
#include "platform/ImageHeader.h"

using namespace irr;
namespace fs = std::filesystem;

namespace {

std::string pngHeader(unsigned width, unsigned height, unsigned depth, unsigned colourType, unsigned interlace = 0)
{
    std::string data;
    for (unsigned value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            data += static_cast<char>((value >> shift) & 0xFF);
    data += {static_cast<char>(depth), static_cast<char>(colourType), 0, 0, static_cast<char>(interlace)};
    return std::string("\x89PNG\r\n\x1a\n", 8) + hostile::pngChunk("IHDR", data) + hostile::pngChunk("IEND", "");
}

struct Hostile {
    const char* what;
    std::string name;   // in Data/UserLevels/
    std::string bytes;
    const char* reason;  // what the refusal must say
};

// Made once: the large PNG takes a moment to compress.
const std::vector<Hostile>& hostileImages()
{
    static const std::vector<Hostile> images = [] {
        const std::string png = readTextFile("Data/Texture/bolt.png");
        const std::string jpeg = hostile::engineJpeg();
        std::string badChecksum = pngHeader(16, 16, 8, 2);
        badChecksum[8 + 8 + 13] ^= 0x55;
        return std::vector<Hostile>{
            {"a PNG claiming 60000 x 60000 pixels", "huge.png", hostile::greyPng(60000, 60000),
             "PNG of 60000 x 60000 pixels, more than the 8192 a side"},
            {"a real JPEG claiming 60000 x 60000 pixels, named .png", "huge-jpeg.png",
             hostile::withFrameSize(jpeg, 60000, 60000), "JPEG of 60000 x 60000 pixels, more than"},
            {"a PNG one pixel wider than the game takes", "wide.png", hostile::greyPng(8193, 2),
             "PNG of 8193 x 2 pixels, more than"},
            {"a PNG of no width", "narrow.png", hostile::greyPng(0, 4), "PNG of 0 x 4 pixels: an image has at least"},
            {"a JPEG of no height", "flat.jpg", hostile::withFrameSize(jpeg, 32, 0), "JPEG of 32 x 0 pixels"},
            {"a generated PNG cut inside its header", "cut.png", png.substr(0, 30), "PNG cut short in its header"},
            // The engine's JPEG reader reads past the file when a table or
            // the pixels run past its end.
            {"a JPEG cut in a table after its frame header", "table.jpg",
             jpeg.substr(0, hostile::frameHeaderAt(jpeg) + 40), "JPEG cut short in a segment after its frame header"},
            {"a JPEG cut inside its pixels", "pixels.jpg", jpeg.substr(0, jpeg.size() - 20),
             "JPEG cut short in its pixel data"},
            {"a file of 25 bytes, a JPEG's start", "jpeg25.jpg", jpeg.substr(0, 25),
             "JPEG cut short before its frame header"},
            {"a file of 10 bytes, a PNG's start", "png10.png", png.substr(0, 10), "PNG cut short in its header"},
            {"a file of 0 bytes", "empty.png", "", "empty"},
            {"a PNG whose header checksum is wrong", "checksum.png", badChecksum, "checksum does not match"},
            {"a PNG of a bit depth its colour type does not allow", "depth.png", pngHeader(16, 16, 4, 2),
             "bit depth 4 in colour type 2"},
            {"a PNG of an unknown interlace method", "interlace.png", pngHeader(16, 16, 8, 6, 2),
             "unknown compression, filter or interlace"},
            {"a BMP", "picture.bmp", "BM" + std::string(60, '\0'), "not a PNG or JPEG image"},
            {"text under an image's name", "text.png", "<level>not an image</level>\n", "not a PNG or JPEG image"},
            // The header is whole, the pixels are not: the engine's own
            // reader finds that out and gives up.
            {"a generated PNG cut to half its size", "half.png", png.substr(0, png.size() / 2),
             "refused by the engine's loader"},
        };
    }();
    return images;
}

struct LogLines : IEventReceiver {
    bool OnEvent(const SEvent& event) override
    {
        if (event.EventType == EET_LOG_TEXT_EVENT)
            lines.push_back(event.LogEvent.Text);
        return true;
    }
    bool has(const std::string& text) const
    {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> lines;
};

// The game's working folder with the hostile images among the user levels,
// the data folder mounted as the game mounts it.
class ImageCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_GT(readTextFile("Data/Texture/bolt.png").size(), 100u) << "the images are not generated; run the build";
        for (const Hostile& image : hostileImages())
            writeTextFile(game.file("Data/UserLevels/" + image.name), image.bytes);
        fs::create_directories(game.file("Data/UserLevels/folder.png"));
        char cwd[4096];
        ASSERT_TRUE(::getcwd(cwd, sizeof cwd));
        previousFolder = cwd;
        ASSERT_EQ(0, ::chdir(game.folder.path.c_str()));
        ASSERT_NE(nullptr, startSteppedDevice());
        tolvar::mountDataFolder(device->getFileSystem());
        device->getLogger()->setLogLevel(ELL_WARNING);
        device->setEventReceiver(&log);
    }
    void TearDown() override
    {
        if (device) {
            device->setEventReceiver(nullptr);
            device->drop();
        }
        setEngineHandles(nullptr);
        if (!previousFolder.empty()) {
            EXPECT_EQ(0, ::chdir(previousFolder.c_str()));
        }
    }

    video::ITexture* load(const std::string& path, std::string& why)
    {
        return tolvar::loadCheckedTexture(videoDriver, device->getFileSystem(), path.c_str(), why);
    }

    GameFolder game;
    std::string previousFolder;
    LogLines log;
};

TEST_F(ImageCheck, HostileImagesAreRefusedWithTheirReasonAndALevelPlaysWithoutThem)
{
    for (const Hostile& image : hostileImages()) {
        SCOPED_TRACE(image.what);
        const std::string path = "Data/UserLevels/" + image.name;
        std::string why;
        EXPECT_EQ(nullptr, load(path, why));
        EXPECT_NE(std::string::npos, why.find(image.reason)) << why;

        // As the level's background: a sky without a picture, and the log
        // names the file and why.
        LevelManager level;
        level.loadScene({tolvar::LevelBackground{path}});
        ASSERT_NE(nullptr, level.skyDome);
        EXPECT_EQ(nullptr, level.skyDome->getMaterial(0).getTexture(0));
        EXPECT_TRUE(log.has("Image " + path + " not loaded: " + why)) << why;
    }
    const struct {
        const char* path;
        const char* reason;
    } missing[] = {{"Data/UserLevels/missing.png", "not found"}, {"Data/UserLevels/folder.png", "is a folder"}};
    for (const auto& file : missing) {
        SCOPED_TRACE(file.path);
        std::string why;
        EXPECT_EQ(nullptr, load(file.path, why));
        EXPECT_EQ(file.reason, why);
        LevelManager level;
        level.loadScene({tolvar::LevelBackground{file.path}});
        ASSERT_NE(nullptr, level.skyDome);
        EXPECT_EQ(nullptr, level.skyDome->getMaterial(0).getTexture(0));
        EXPECT_TRUE(log.has(std::string("Image ") + file.path + " not loaded"));
    }
}

// Every image the generators write loads, under the name the engine's own
// getTexture gives it, so that a later load of the same path finds it; so
// do images whose name is not their format's.
TEST_F(ImageCheck, GeneratedImagesLoadUnderTheEnginesNames)
{
    std::vector<std::string> generated;
    for (const auto& entry : fs::recursive_directory_iterator("Data"))
        if (entry.path().extension() == ".png" && entry.path().parent_path() != "Data/UserLevels")
            generated.push_back(entry.path().string());
    ASSERT_GT(generated.size(), 50u);
    for (const std::string& path : generated) {
        SCOPED_TRACE(path);
        std::string why;
        video::ITexture* texture = load(path, why);
        ASSERT_NE(nullptr, texture) << why;
        EXPECT_EQ(texture, videoDriver->getTexture(path.c_str()));
        EXPECT_EQ(texture, load(path, why));
    }
    const std::string png = readTextFile("Data/Texture/bolt.png");
    const std::string jpeg = hostile::engineJpeg();
    const struct {
        const char* what;
        const char* name;
        std::string bytes;
    } renamed[] = {
        {"a JPEG", "Data/Texture/photo.jpg", jpeg},
        {"a JPEG named .png", "Data/Texture/photo.png", jpeg},
        {"a PNG named .tga", "Data/Texture/bolt-copy.tga", png},
        {"a PNG named .jpg", "Data/Texture/bolt-copy.jpg", png},
        {"a PNG of the largest size the game takes", "Data/Texture/widest.png", hostile::greyPng(8192, 3)},
    };
    for (const auto& image : renamed) {
        SCOPED_TRACE(image.what);
        writeTextFile(image.name, image.bytes);
        std::string why;
        EXPECT_NE(nullptr, tolvar::loadCheckedTextureBytes(videoDriver, device->getFileSystem(), image.name,
                                                           image.bytes.data(), image.bytes.size(), why))
            << why;
    }
    // A level's sky of a generated image, named in another letter case.
    LevelManager level;
    level.loadScene({tolvar::LevelBackground{"data/texture/SKY-TWO.PNG"}});
    ASSERT_NE(nullptr, level.skyDome);
    EXPECT_EQ(videoDriver->getTexture("Data/Texture/sky-two.png"), level.skyDome->getMaterial(0).getTexture(0));
    EXPECT_NE(nullptr, level.skyDome->getMaterial(0).getTexture(0));
}

// The skin names its images from its own folder, with the working folder
// moved there, while the data folder's index names files from where the
// game started: the game's own folder, mounted as the game mounts it.
TEST(SkinImages, LoadWhileTheWorkingFolderIsTheSkinsOwn)
{
    ASSERT_NE(nullptr, startSteppedDevice());
    tolvar::mountDataFolder(device->getFileSystem());
    {
        GuiSkinSystem skins(device, "Data/Gui/");
        ASSERT_TRUE(skins.applySkin());
        auto* skin = dynamic_cast<gui::CImageGUISkin*>(guiEnvironment->getSkin());
        ASSERT_NE(nullptr, skin);
        const ImageSkinConfig config = skin->getConfig();
        for (video::ITexture* texture : {config.button.texture, config.window.texture, config.checkBox.texture})
            EXPECT_NE(nullptr, texture);
    }
    device->drop();
    setEngineHandles(nullptr);
}

// What the data folder asks before it hands a file to the engine.
TEST(ImageHeader, WhatLooksLikeAnImage)
{
    const std::string png = pngHeader(4, 4, 8, 6);
    EXPECT_TRUE(tolvar::looksLikeImage("Data/Texture/a.PNG", nullptr, 0));
    EXPECT_TRUE(tolvar::looksLikeImage("skin.Tga", "", 0));
    EXPECT_TRUE(tolvar::looksLikeImage("a.jpeg", "", 0));
    EXPECT_TRUE(tolvar::looksLikeImage("Data/Mesh/funnel.dat", png.data(), png.size()));
    EXPECT_TRUE(tolvar::looksLikeImage("noname", "\xFF\xD8\xFF\xE0", 4));
    EXPECT_TRUE(tolvar::looksLikeImage("noname", "BM\x36\x00", 4));
    EXPECT_FALSE(tolvar::looksLikeImage("Data/Mesh/funnel.x", "xof 0303txt 0032", 16));
    EXPECT_FALSE(tolvar::looksLikeImage("Data/Levels/level_01.xml", "<?xml", 5));
    EXPECT_FALSE(tolvar::looksLikeImage("Data/png/readme", "hello", 5));
}

}  // namespace
