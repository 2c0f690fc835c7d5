// Images loaded the way every texture of the game loads, and the way a
// level's background loads. A level is shared between players, so its
// images come from outside: the engine's image loaders trust the size a
// header claims, so no image whose header is cut short, claims an absurd
// size or is no PNG or JPEG at all may reach them. Each is refused with its
// reason, and the level goes on without it; every generated image loads.
#include <gtest/gtest.h>

#include <unistd.h>
#include <sys/types.h>
#include <chrono>
#include <cstdlib>
#include <new>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>
#include "common/EngineLogLines.h"
#include "common/FailingAllocations.h"
#include "common/GameProcess.h"
#include "common/HostileImages.h"
#include "common/ReadSoFar.h"
#include "common/SteppedDevice.h"
#include "common/TempFolder.h"
#include "extensions/CImageGUISkin.h"
#include "extensions/GuiSkinSystem.h"
#include "format/ImageFile.h"
#include "level/LevelManager.h"
#include "platform/DataLookup.h"
#include "platform/ImageDecoder.h"
#include "platform/ImageLoader.h"
#include "platform/ImageHeader.h"
#include "platform/SafeReadFile.h"

using namespace irr;
namespace fs = std::filesystem;

namespace {

// How many files the process holds open.
size_t openDescriptors()
{
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++count;
    }
    return count;
}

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
            // The header is whole, the pixels are not: the decoder finds
            // that out and gives up.
            {"a generated PNG cut to half its size", "half.png", png.substr(0, png.size() / 2),
             "PNG damaged: cut short"},
        };
    }();
    return images;
}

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
        tolvar::installImageDecoder(device);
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
    EngineLogLines log;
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
    tolvar::installImageDecoder(device);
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

// The PNG with `chunk` put in just before its IEND chunk, after the rows.
std::string beforePngEnd(const std::string& png, const std::string& chunk)
{
    return png.substr(0, png.size() - 12) + chunk + png.substr(png.size() - 12);
}

// The chunk with its checksum wrong.
std::string damaged(std::string chunk)
{
    chunk.back() ^= 0x55;
    return chunk;
}

// The progressive JPEG with its scans stopped after the first, as a file
// cut short and closed again.
std::string firstScanOnly(const std::string& jpeg)
{
    const size_t first = jpeg.find("\xFF\xDA");
    const size_t second = jpeg.find("\xFF\xDA", first + 2);
    return jpeg.substr(0, second) + std::string("\xFF\xD9", 2);
}

// The engine's own image reader of a format, as a driver without ours has it.
video::IImageLoader* engineLoader(video::IVideoDriver* driver, const char* probeName)
{
    for (u32 i = driver->getImageLoaderCount(); i-- > 0;)
        if (driver->getImageLoader(i)->isALoadableFileExtension(probeName))
            return driver->getImageLoader(i);
    return nullptr;
}

// Images whose header is sound but that break inside the decoder, after
// the pixels were allocated, or find no memory for their pixels or their
// bytes: each is refused with libpng's or libjpeg's reason (or ours) and
// frees what it took (the sanitized run checks for leaks), or loads as far
// as its data goes. So as a level's background, and so as a texture the
// engine opens through the data folder, where it is told once.
TEST_F(ImageCheck, ImagesThatBreakInsideTheDecoderAreRefusedAndFreed)
{
    const std::string jpeg = hostile::engineJpeg();
    const std::string png = readTextFile("Data/Texture/bolt.png");
    // The frame claims more than the data holds, so the whole picture is
    // allocated and decoded before the damage after the scan is reached.
    const std::string large = hostile::withFrameSize(jpeg, 2048, 2048);
    const struct {
        const char* what;
        const char* name;
        std::string bytes;
        const char* reason;  // null: it loads
        size_t noMemoryFrom = 0;  // while it loads, an allocation of this many bytes fails
    } broken[] = {
        {"a JPEG claiming 8192 x 8192 with a table of index 5 after the scan", "lost.jpg", hostile::lostFrameJpeg(),
         "JPEG damaged: Bogus DQT index 5"},
        {"the same of a smaller frame, named .png", "lost.png",
         hostile::beforeEnd(large, hostile::jpegSegment(0xDB, hostile::quantizationTable(5))),
         "JPEG damaged: Bogus DQT index 5"},
        {"a JPEG with a Huffman table of index 4 after the scan", "huffman.jpg",
         hostile::beforeEnd(large, hostile::jpegSegment(0xC4, std::string(1, '\x04') + std::string(16, '\0'))),
         "JPEG damaged: Bogus DHT index 4"},
        {"a JPEG with one more scan after its scan", "scans.jpg", hostile::beforeEnd(large, hostile::firstScan(large)),
         "JPEG damaged: Didn't expect more than one scan"},
        {"a progressive JPEG of more scans than any picture needs", "empty-scans.jpg",
         hostile::emptyScansJpeg(64, 64, tolvar::MaxJpegScans + 1), "JPEG damaged: more than 64 scans"},
        {"a progressive JPEG whose scans stop after the first", "first-scan.jpg",
         firstScanOnly(hostile::progressiveJpeg(40, 30)), nullptr},
        {"a progressive JPEG of as many scans as the game takes", "most-scans.jpg",
         hostile::emptyScansJpeg(64, 64, tolvar::MaxJpegScans), nullptr},
        {"a PNG cut after its rows", "rows-only.png", png.substr(0, png.size() - 12), "PNG damaged: cut short"},
        {"a PNG with a damaged chunk it must understand after its rows", "critical.png",
         beforePngEnd(png, damaged(hostile::pngChunk("QUUX", "after"))), "PNG damaged: QUUX: CRC error"},
        {"a PNG whose end chunk claims more bytes than follow", "long-end.png",
         png.substr(0, png.size() - 12) + std::string("\0\x10\0\0IEND", 8), "PNG damaged: cut short"},
        {"a PNG whose end chunk's checksum is wrong", "end.png", damaged(png),
         "PNG damaged: IEND: CRC error"},
        // libjpeg holds the whole progressive frame when the engine is asked
        // for the picture's pixels.
        {"a progressive JPEG whose pixels find no memory", "no-memory.jpg", hostile::progressiveJpeg(1024, 1024),
         "JPEG damaged: no memory for its pixels", 2u << 20},
        {"a PNG whose pixels find no memory", "no-memory.png", hostile::greyPng(1024, 1024),
         "PNG damaged: no memory for its pixels", 2u << 20},
        // Its pixels take 24 KiB, the pointers to its rows 64.
        {"a PNG of 8192 rows whose list of rows finds no memory", "no-rows.png", hostile::greyPng(1, 8192),
         "PNG damaged: no memory for its rows", 48u << 10},
        // A sound picture with 3 MiB after its end, which no reader looks at.
        {"a picture whose bytes find no memory to be read into", "no-copy.png", png + std::string(3u << 20, '\0'),
         "no memory to read it", 2u << 20},
    };
    for (const auto& image : broken)
        writeTextFile(game.file(std::string("Data/UserLevels/") + image.name), image.bytes);
    // The data folder listed again, with the new files; the device of the
    // engine's JPEG writer above took the log, so it is given back.
    tolvar::mountDataFolder(nullptr);
    device->getLogger()->setLogLevel(ELL_WARNING);
    device->setEventReceiver(&log);
    const size_t descriptors = openDescriptors();
    for (const auto& image : broken) {
        SCOPED_TRACE(image.what);
        const std::string path = std::string("Data/UserLevels/") + image.name;
        LevelManager level;
        {
            FailingAllocations noMemory(image.noMemoryFrom);
            level.loadScene({tolvar::LevelBackground{path}});
        }
        ASSERT_NE(nullptr, level.skyDome);
        video::ITexture* sky = level.skyDome->getMaterial(0).getTexture(0);

        const size_t told = log.lines.size();
        video::ITexture* opened = nullptr;
        {
            FailingAllocations noMemory(image.noMemoryFrom);
            opened = videoDriver->getTexture(path.c_str());
        }
        if (!image.reason) {
            EXPECT_NE(nullptr, sky);
            EXPECT_NE(nullptr, opened);
            continue;
        }
        EXPECT_EQ(nullptr, sky);
        EXPECT_TRUE(log.has("Image " + path + " not loaded: " + image.reason))
            << (log.lines.empty() ? std::string("nothing logged") : log.lines.back());
        EXPECT_EQ(nullptr, opened);
        // Once, though the engine asks for it by its name and by its bytes.
        EXPECT_EQ(1, log.count({path + " not loaded: " + image.reason}, told));
        EXPECT_EQ(1, log.count({image.name, " not loaded"}, told))
            << (log.lines.empty() ? std::string("nothing logged") : log.lines.back());
    }
    // A read that found no memory closed its file all the same.
    EXPECT_EQ(descriptors, openDescriptors());
}

// Our decoder gives what the engine's readers gave: every image the
// generators write, PNGs of the colour types and depths the engine
// expands, and JPEGs, baseline and progressive, decode to the same colour
// format, size and bytes (so to the same mipmaps).
TEST_F(ImageCheck, TheDecoderGivesTheEnginesPixelsForEveryImage)
{
    struct Case {
        std::string what;
        std::string bytes;
    };
    std::vector<Case> images;
    for (const auto& entry : fs::recursive_directory_iterator(previousFolder + "/Data"))
        if (entry.path().extension() == ".png")
            images.push_back({entry.path().string(), readTextFile(entry.path().string())});
    ASSERT_GT(images.size(), 50u);
    images.push_back({"a 1-bit grey PNG", hostile::greyPng(37, 5)});
    images.push_back({"a JPEG of the engine's writer", hostile::engineJpeg(45, 29)});
    images.push_back({"a progressive JPEG", hostile::progressiveJpeg(70, 41)});
    images.push_back({"a grey JPEG of empty scans", hostile::emptyScansJpeg(24, 16, 3)});

    IrrlichtDevice* plain = createDevice(video::EDT_NULL);
    ASSERT_NE(nullptr, plain);
    plain->getLogger()->setLogLevel(ELL_NONE);
    video::IVideoDriver* engine = plain->getVideoDriver();
    for (const Case& image : images) {
        SCOPED_TRACE(image.what);
        const bool isPng = image.bytes.compare(0, 4, "\x89PNG") == 0;
        video::IImageLoader* loader = engineLoader(engine, isPng ? "image.png" : "image.jpg");
        ASSERT_NE(nullptr, loader);
        io::IReadFile* file = plain->getFileSystem()->createMemoryReadFile(
            const_cast<char*>(image.bytes.data()), static_cast<s32>(image.bytes.size()), "image", false);
        video::IImage* theirs = loader->loadImage(file);
        file->drop();
        ASSERT_NE(nullptr, theirs);
        std::string why;
        video::IImage* ours = tolvar::decodeImage(videoDriver, image.bytes.data(), image.bytes.size(), why);
        ASSERT_NE(nullptr, ours) << why;
        EXPECT_EQ(theirs->getColorFormat(), ours->getColorFormat());
        EXPECT_EQ(theirs->getDimension(), ours->getDimension());
        ASSERT_EQ(theirs->getImageDataSizeInBytes(), ours->getImageDataSizeInBytes());
        EXPECT_EQ(0, std::memcmp(theirs->lock(), ours->lock(), ours->getImageDataSizeInBytes()))
            << "the pixels differ";
        theirs->drop();
        ours->drop();
    }
    plain->drop();
}

// A file the decoder refuses is emptied and renamed: then none of the
// engine's other readers claims it, by name or by contents, and the
// engine's texture load of it ends with no texture.
TEST_F(ImageCheck, ARefusedFileReachesNoOtherReaderOfTheEngine)
{
    const u32 count = videoDriver->getImageLoaderCount();
    ASSERT_GT(count, 10u);
    video::IImageLoader* ours = videoDriver->getImageLoader(count - 1);
    const std::string pcx = "\x0A\x05\x01\x08" + std::string("\0\0\0\0\xFF\xFF\0\0", 8) + std::string(116, '\0');
    for (const char* name :
         {"a.wal", "a.wal2", "a.bmp", "a.tga", "a.pcx", "a.lmp", "a.psd", "a.ppm", "a.rgb", "a.bin"}) {
        SCOPED_TRACE(name);
        tolvar::SafeReadFile* file = new tolvar::SafeReadFile(pcx, name);
        EXPECT_EQ(nullptr, ours->loadImage(file));
        EXPECT_TRUE(file->withdrawn());
        EXPECT_EQ(0, file->getSize());
        for (u32 i = 0; i + 1 < count; ++i) {
            video::IImageLoader* theirs = videoDriver->getImageLoader(i);
            EXPECT_FALSE(theirs->isALoadableFileExtension(file->getFileName())) << "reader " << i;
            file->seek(0);
            EXPECT_FALSE(theirs->isALoadableFileFormat(file)) << "reader " << i;
        }
        EXPECT_EQ(nullptr, videoDriver->getTexture(file));
        file->drop();
    }
}

// A file the engine opens without the data folder (its own data at start,
// a program that mounts none) is held to the same limit, told the same
// way, and one without the memory for its copy is refused too.
TEST_F(ImageCheck, AFileNotOfTheDataFolderIsHeldToTheImageLimit)
{
    const u32 count = videoDriver->getImageLoaderCount();
    video::IImageLoader* ours = videoDriver->getImageLoader(count - 1);
    // A sound picture with nothing after its end up to one byte over the limit.
    std::string png = readTextFile("Data/Texture/bolt.png");
    png.resize(tolvar::MaxImageFileBytes + 1);
    const struct {
        const char* what;
        const char* name;
        size_t size;           // the file's first bytes of `png`
        size_t noMemoryFrom;   // while it loads, an allocation of this many bytes fails
        const char* reason;
    } files[] = {
        // Refused before its bytes are copied: a copy would find no memory.
        {"a file larger than the limit", "outside-huge.png", png.size(), 32u << 20, "larger than 64 MiB"},
        {"a file whose copy finds no memory", "outside-copy.png", 3u << 20, 2u << 20, "no memory to read it"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        io::IReadFile* file = device->getFileSystem()->createMemoryReadFile(
            const_cast<char*>(png.data()), static_cast<s32>(f.size), f.name, false);
        video::IImage* image = nullptr;
        {
            FailingAllocations noMemory(f.noMemoryFrom);
            image = ours->loadImage(file);
        }
        file->drop();
        EXPECT_EQ(nullptr, image);
        EXPECT_TRUE(log.has(std::string("Image ") + f.name + " not loaded: " + f.reason))
            << (log.lines.empty() ? std::string("nothing logged") : log.lines.back());
    }
}

// A mesh and a font that name their textures with the extensions of the
// engine's other readers: a PNG or JPEG becomes the texture whatever its
// name, any other bytes are refused, and none reaches the reader its name
// or its first bytes would have chosen.
TEST_F(ImageCheck, TexturesNamedForOtherReadersLoadOnlyAsPngOrJpeg)
{
    const std::string png = readTextFile("Data/Texture/funnel-cone.png");
    ASSERT_GT(png.size(), 100u);
    // A PCX of 65536 x 17 pixels, run-length coded.
    std::string pcx = "\x0A\x05\x01\x08" + std::string("\0\0\0\0\xFF\xFF\x10\0", 8) + std::string(116, '\0');
    pcx += std::string(4096, '\xC1');
    // A BMP of 65535 x 2 pixels and a TGA of 65535 x 65535, far more than their bytes.
    const std::string bmp =
        "BM" + std::string("\x46\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\xFF\xFF\0\0\x02\0\0\0\x01\0\x18\0", 28)
        + std::string(64, '\x7F');
    const std::string tga =
        std::string("\0\0\x02\0\0\0\0\0\0\0\0\0\xFF\xFF\xFF\xFF\x20\x08", 18) + std::string(64, '\x40');
    const std::string larger = "larger than 64 MiB";
    const struct {
        const char* name;
        std::string bytes;
        bool shown;
        std::string reason = "";  // what the log tells, when given
        size_t size = 0;        // the file made this long with zeros after the bytes, when given
        bool readWhole = true;  // false: refused before it is read
    } textures[] = {
        {"cone.wal", png, true},          {"cone.wal2", png, true},     {"cone.bmp", png, true},
        {"cone.tga", png, true},          {"cone.pcx", png, true},      {"cone.lmp", png, true},
        {"cone-jpeg.wal", hostile::engineJpeg(), true},
        // Neither its name nor its bytes are an image's: the loader checks it.
        {"pcx.bin", pcx, false, "not a PNG or JPEG image"},
        {"pcx.pcx", pcx, false},          {"real.bmp", bmp, false, "not a PNG or JPEG image"},
        {"real.tga", tga, false},
        {"wal.wal", std::string(200, '\x20'), false},                   {"wal.wal2", std::string(2000, '\x03'), false},
        // A sound picture with 70 MiB of nothing after its end.
        {"huge-cone.png", png, false, larger, 70u << 20, false},
        {"huge-cone.bin", png, false, larger, 70u << 20},
    };
    const std::string mesh = readTextFile(previousFolder + "/tests/hardening/fixtures/textured-triangle.x");
    ASSERT_NE(std::string::npos, mesh.find("TEXTURE"));
    int id = 0;
    for (const auto& texture : textures) {
        writeTextFile(game.file(std::string("Data/Texture/") + texture.name), texture.bytes);
        if (texture.size) {
            ASSERT_EQ(0, ::truncate(game.file(std::string("Data/Texture/") + texture.name).c_str(),
                                    static_cast<off_t>(texture.size)));
        }
        // The mesh names its texture from the working folder, the font
        // next to itself.
        std::string text = mesh;
        text.replace(text.find("TEXTURE"), 7, std::string("Data/Texture/") + texture.name);
        writeTextFile(game.file("Data/Mesh/named-" + std::to_string(++id) + ".x"), text);
        writeTextFile(game.file("Data/Texture/font-" + std::to_string(id) + ".xml"),
                      std::string("<?xml version=\"1.0\"?>\n<font type=\"bitmap\">\n<Texture index=\"0\" filename=\"")
                          + texture.name + "\" hasAlpha=\"true\"/>\n<c c=\"A\" r=\"0, 0, 4, 4\"/>\n</font>\n");
    }
    tolvar::mountDataFolder(nullptr);
    // The device of the engine's JPEG writer above took the log.
    device->getLogger()->setLogLevel(ELL_WARNING);
    device->setEventReceiver(&log);
    id = 0;
    for (const auto& texture : textures) {
        SCOPED_TRACE(texture.name);
        const std::string meshPath = "Data/Mesh/named-" + std::to_string(++id) + ".x";
        std::string why;
        const long long before = bytesReadSoFar();
        scene::IAnimatedMesh* loaded = tolvar::loadCheckedMesh(sceneManager, meshPath.c_str(), why);
        const long long read = bytesReadSoFar() - before;
        ASSERT_NE(nullptr, loaded) << why;
        ASSERT_GT(loaded->getMeshBufferCount(), 0u);
        EXPECT_EQ(texture.shown, loaded->getMeshBuffer(0)->getMaterial().getTexture(0) != nullptr);
        if (!texture.reason.empty()) {
            EXPECT_TRUE(log.has(std::string("Data/Texture/") + texture.name + " not loaded: " + texture.reason))
                << (log.lines.empty() ? std::string("nothing logged") : log.lines.back());
        }
        if (!texture.readWhole) {
            EXPECT_LT(read, 1 << 20) << "read before it was refused";
        }

        // The font loaded by the engine itself, as the skin's font is.
        const std::string fontPath = "Data/Texture/font-" + std::to_string(id) + ".xml";
        gui::IGUIFont* font = guiEnvironment->getFont(fontPath.c_str());
        if (font) {
            auto* bitmap = static_cast<gui::IGUIFontBitmap*>(font);
            EXPECT_EQ(texture.shown, bitmap->getSpriteBank()->getTexture(0) != nullptr);
        } else {
            EXPECT_FALSE(texture.shown);
        }
    }
}

// A progressive JPEG whose frame claims 8192 x 8192 pixels and that holds
// thousands of empty scans (about 50 KB) took libjpeg a walk of the whole
// frame for every scan, over a minute; now it stops at the scan bound,
// within the time of a valid PNG of that size, give or take.
TEST_F(ImageCheck, AJpegOfThousandsOfEmptyScansIsRefusedInAboutTheTimeOfAValidImage)
{
    const std::string scans = hostile::emptyScansJpeg(8192, 8192, 5000);
    EXPECT_LT(scans.size(), 60000u);
    const std::string valid = hostile::greyPng(8192, 8192);
    const auto seconds = [&](const std::string& bytes, const char* path) {
        const auto start = std::chrono::steady_clock::now();
        std::string why;
        video::ITexture* texture = tolvar::loadCheckedTextureBytes(videoDriver, device->getFileSystem(), path,
                                                                   bytes.data(), bytes.size(), why);
        if (texture)
            videoDriver->removeTexture(texture);
        return std::make_pair(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                              why);
    };
    const auto png = seconds(valid, "Data/UserLevels/valid.png");
    ASSERT_EQ("", png.second);
    const auto jpeg = seconds(scans, "Data/UserLevels/scans.jpg");
    EXPECT_NE(std::string::npos, jpeg.second.find("more than 64 scans")) << jpeg.second;
    EXPECT_LT(jpeg.first, 5 * png.first + 2.0) << "the valid PNG took " << png.first << " s";
}

}  // namespace
