// Every catalogue level in a real OpenGL window from the game's home camera,
// a few seconds after its start, kept in tests/screenshots/ for a person to
// judge (home_level_NN.png); the test itself only holds that something of
// the level shows.
#include <gtest/gtest.h>
#include <GL/gl.h>

#include <string>
#include <vector>

#include "app/Config.h"
#include "app/Globals.h"
#include "level/LevelFile.h"
#include "level/LevelManager.h"
#include "level/UserProgress.h"
#include "play/GameLogic.h"
#include "Types.h"
#include "platform/DataLookup.h"

using namespace irr;

namespace {

const u32 Width = 800, Height = 600;

// One level loaded and shown; the picture of its last frame, rows top first.
std::vector<unsigned char> showLevel(const std::string& file)
{
    SIrrlichtCreationParameters params;
    params.DriverType = video::EDT_OPENGL;
    params.WindowSize = core::dimension2du(Width, Height);
    params.LoggingLevel = ELL_ERROR;
    setEngineHandles(createDeviceEx(params));
    std::vector<unsigned char> rgb;
    if (!device)
        return rgb;
    tolvar::mountDataFolder(device->getFileSystem());
    timer->stop();
    timer->setTime(1000);
    config = new Config();
    levelManager = new LevelManager();
    levelManager->init();
    if (levelManager->loadLevel(file.c_str())) {
        gameLogic->start(0);
        levelManager->state = LevelPlaying;
        scene::ICameraSceneNode* camera =
            sceneManager->addCameraSceneNode(nullptr, core::vector3df(0.f, 15.f, -100.f), core::vector3df(0.f));
        camera->setFOV(50.f * core::DEGTORAD);
        camera->setAspectRatio(float(Width) / Height);
        std::vector<unsigned char> rgba(Width * Height * 4);
        for (u32 t = 0; t <= 2000 && device->run(); t += 20) {
            timer->setTime(timer->getTime() + 20);
            levelManager->update(20, timer->getTime());
            videoDriver->beginScene(true, true, video::SColor(255, 0, 0, 0));
            sceneManager->drawAll();
            if (t + 20 > 2000) {
                glPixelStorei(GL_PACK_ALIGNMENT, 1);
                glReadBuffer(GL_BACK);
                glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
            }
            videoDriver->endScene();
        }
        for (u32 y = 0; y < Height; ++y)
            for (u32 x = 0; x < Width; ++x)
                for (u32 c = 0; c < 3; ++c)
                    rgb.push_back(rgba[((Height - 1 - y) * Width + x) * 4 + c]);
    }
    delete levelManager;
    levelManager = nullptr;
    delete config;
    config = nullptr;
    device->drop();
    setEngineHandles(nullptr);
    return rgb;
}

}  // namespace

TEST(HomeView, EveryCatalogueLevelShowsFromTheHomeCamera)
{
    UserProgress catalogue(tolvar::quietLog());
    ASSERT_TRUE(catalogue.loadCatalogue("Data/Levels/Levels.xml"));
    for (const LevelEntry& entry : catalogue.levels) {
        SCOPED_TRACE(entry.filename);
        const std::vector<unsigned char> rgb = showLevel(entry.filename);
        ASSERT_EQ(rgb.size(), size_t(Width) * Height * 3) << "the level did not load or show";
        // Write the picture with a null device of its own.
        IrrlichtDevice* writer = createDevice(video::EDT_NULL);
        video::IImage* image = writer->getVideoDriver()->createImage(video::ECF_R8G8B8, core::dimension2du(Width, Height));
        u32 unlikeSky = 0;
        for (u32 y = 0; y < Height; ++y)
            for (u32 x = 0; x < Width; ++x) {
                const unsigned char* p = &rgb[(size_t(y) * Width + x) * 3];
                image->setPixel(x, y, video::SColor(255, p[0], p[1], p[2]));
                // The sky is blue or white; toys, balls and land are not.
                if (!(p[2] > p[0] + 20) && !(p[0] > 200 && p[1] > 200 && p[2] > 200))
                    ++unlikeSky;
            }
        const std::string file = entry.filename;
        const std::string name = file.substr(file.rfind('/') + 1, file.rfind('.') - file.rfind('/') - 1);
        const std::string path = "tests/screenshots/home_" + name + ".png";
        EXPECT_TRUE(writer->getVideoDriver()->writeImageToFile(image, path.c_str())) << path;
        image->drop();
        writer->drop();
        EXPECT_GT(unlikeSky, Width * Height / 50) << "hardly anything but sky; see " << path;
    }
}
