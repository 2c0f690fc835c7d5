// A level's picture that our decoder could hold but the OpenGL driver's
// texture of it could not: the driver keeps a 32-bit copy of the picture,
// a third more than the decoded 24-bit pixels, and allocates it inside the
// engine, which is built without exceptions. The picture is refused as a
// picture the decoder found no memory for, the level goes on without it
// and the log says why; with the memory there, the same picture loads.
// With OpenGL, as the null driver makes no copy.
#include <gtest/gtest.h>

#include <unistd.h>
#include <string>
#include <vector>
#include <irrlicht.h>
#include "common/EngineLogLines.h"
#include "common/FailingAllocations.h"
#include "common/GameProcess.h"
#include "common/HostileImages.h"
#include "common/TempFolder.h"
#include "extensions/EngineHandles.h"
#include "format/ImageFile.h"
#include "level/LevelManager.h"
#include "platform/DataLookup.h"
#include "platform/ImageLoader.h"

using namespace irr;

namespace {

// Large enough that its copies stand well apart, small enough to be quick.
const unsigned Side = 2048;
// Lets the decoded pixels through (3 bytes a pixel, 12 MiB), not the
// driver's copy (4 bytes a pixel, 16 MiB).
const size_t NoMemoryFrom = 14u << 20;

TEST(TextureMemory, APictureWhoseDriverCopyFindsNoMemoryIsRefusedAndLoadsWhenTheMemoryIsThere)
{
    const struct {
        const char* what;
        const char* name;  // in Data/UserLevels/
        std::string bytes;
    } pictures[] = {
        {"a 16-bit RGB PNG", "deep.png", hostile::rgb16Png(Side, Side)},
        {"a progressive JPEG", "progressive.jpg", hostile::progressiveJpeg(Side, Side)},
    };
    GameFolder game;
    for (const auto& picture : pictures)
        writeTextFile(game.file(std::string("Data/UserLevels/") + picture.name), picture.bytes);
    char cwd[4096];
    ASSERT_TRUE(::getcwd(cwd, sizeof cwd));
    const std::string previousFolder = cwd;
    ASSERT_EQ(0, ::chdir(game.folder.path.c_str()));

    SIrrlichtCreationParameters params;
    params.DriverType = video::EDT_OPENGL;
    params.WindowSize = core::dimension2du(320, 240);
    params.LoggingLevel = ELL_WARNING;
    setEngineHandles(createDeviceEx(params));
    ASSERT_NE(nullptr, device);
    ASSERT_EQ(video::EDT_OPENGL, videoDriver->getDriverType());
    tolvar::mountDataFolder(device->getFileSystem());
    tolvar::installImageDecoder(device);
    EngineLogLines log;
    device->setEventReceiver(&log);
    io::IFileSystem* files = device->getFileSystem();

    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.what);
        const std::string path = std::string("Data/UserLevels/") + picture.name;
        std::string why;
        video::ITexture* texture = nullptr;
        {
            const FailingAllocations noMemory(NoMemoryFrom);
            texture = tolvar::loadCheckedTextureBytes(videoDriver, files, path.c_str(), picture.bytes.data(),
                                                      picture.bytes.size(), why);
        }
        EXPECT_EQ(nullptr, texture);
        EXPECT_EQ("no memory for its texture", why);

        // As the level's background: a sky without a picture, and the log
        // names the file and why.
        {
            LevelManager level;
            {
                const FailingAllocations noMemory(NoMemoryFrom);
                level.loadScene({tolvar::LevelBackground{path}});
            }
            ASSERT_NE(nullptr, level.skyDome);
            EXPECT_EQ(nullptr, level.skyDome->getMaterial(0).getTexture(0));
            EXPECT_TRUE(log.has("Image " + path + " not loaded: no memory for its texture"))
                << (log.lines.empty() ? std::string("nothing logged") : log.lines.back());
        }

        // Nothing of the refusal stays in the way: with the memory there
        // the same picture becomes the texture, and the level's sky.
        texture = tolvar::loadCheckedTextureBytes(videoDriver, files, path.c_str(), picture.bytes.data(),
                                                  picture.bytes.size(), why);
        ASSERT_NE(nullptr, texture) << why;
        EXPECT_EQ(core::dimension2du(Side, Side), texture->getOriginalSize());
        videoDriver->removeTexture(texture);
        LevelManager level;
        level.loadScene({tolvar::LevelBackground{path}});
        ASSERT_NE(nullptr, level.skyDome);
        EXPECT_NE(nullptr, level.skyDome->getMaterial(0).getTexture(0));
    }

    device->setEventReceiver(nullptr);
    device->drop();
    setEngineHandles(nullptr);
    EXPECT_EQ(0, ::chdir(previousFolder.c_str()));
}

}  // namespace
