// The painter's spray in a real OpenGL window: a green painter seen from the
// front shows green mist along its spray's way, from the nozzle through the
// chute to the splash board; switched off, only a thin drift is left. The
// pictures stay in tests/screenshots/ for a person to judge.
#include <gtest/gtest.h>
#include <GL/gl.h>

#include <string>
#include <vector>

#include "Types.h"
#include "extensions/EngineHandles.h"
#include "toys/Painter.h"
#include "platform/DataLookup.h"
#include "platform/ImageLoader.h"

using namespace irr;

namespace {

const u32 Width = 640, Height = 480;
const video::SColor Background(255, 24, 28, 40);

class PainterWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SIrrlichtCreationParameters params;
        params.DriverType = video::EDT_OPENGL;
        params.WindowSize = core::dimension2du(Width, Height);
        params.LoggingLevel = ELL_ERROR;
        window = createDeviceEx(params);
        ASSERT_NE(nullptr, window) << "no OpenGL window (is DISPLAY set?)";
        setEngineHandles(window);
        // The game's folder lookups ignore letter case.
        tolvar::mountDataFolder(device->getFileSystem());
        tolvar::installImageDecoder(device);
        timer->stop();
        timer->setTime(1000);
        sceneManager->addCameraSceneNode(nullptr, core::vector3df(0, 3, -30), core::vector3df(0, 0, 0));
        sceneManager->addLightSceneNode(nullptr, core::vector3df(20, 40, -40), video::SColorf(1, 1, 1), 200.f);
        sceneManager->setAmbientLight(video::SColorf(0.5f, 0.5f, 0.5f));
    }
    void TearDown() override
    {
        delete painter;
        if (window)
            window->drop();
        setEngineHandles(nullptr);
    }

    // Runs 20 ms frames for durationMs and reads the last frame's back buffer
    // before it is shown (the engine's own screenshot is black on llvmpipe).
    std::vector<unsigned char> runAndCapture(u32 durationMs)
    {
        std::vector<unsigned char> rgba(Width * Height * 4);
        const u32 start = timer->getTime();
        for (u32 t = 0; t <= durationMs && window->run(); t += 20) {
            timer->setTime(start + t);
            videoDriver->beginScene(true, true, Background);
            sceneManager->drawAll();
            if (t + 20 > durationMs) {
                glPixelStorei(GL_PACK_ALIGNMENT, 1);
                glReadBuffer(GL_BACK);
                glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
            }
            videoDriver->endScene();
        }
        return rgba;
    }

    // Clearly green pixels in the screen band from world x0 to x1 around the
    // spray's height; GL rows run bottom up.
    u32 greenPixels(const std::vector<unsigned char>& rgba, f32 x0, f32 x1)
    {
        scene::ISceneCollisionManager* collision = sceneManager->getSceneCollisionManager();
        const core::position2di a = collision->getScreenCoordinatesFrom3DPosition(core::vector3df(x0, 1.5f, 0));
        const core::position2di b = collision->getScreenCoordinatesFrom3DPosition(core::vector3df(x1, -1.5f, 0));
        u32 count = 0;
        for (s32 y = std::max(0, a.Y); y < std::min<s32>(Height, b.Y); ++y)
            for (s32 x = std::max(0, a.X); x < std::min<s32>(Width, b.X); ++x) {
                const unsigned char* p = &rgba[((Height - 1 - y) * Width + x) * 4];
                if (p[1] > p[0] + 60 && p[1] > p[2] + 60)
                    ++count;
            }
        return count;
    }

    void save(const std::vector<unsigned char>& rgba, const std::string& path)
    {
        video::IImage* image = videoDriver->createImage(video::ECF_A8R8G8B8, core::dimension2du(Width, Height));
        for (u32 y = 0; y < Height; ++y)
            for (u32 x = 0; x < Width; ++x) {
                const unsigned char* p = &rgba[((Height - 1 - y) * Width + x) * 4];
                image->setPixel(x, y, video::SColor(255, p[0], p[1], p[2]));
            }
        EXPECT_TRUE(videoDriver->writeImageToFile(image, path.c_str())) << path;
        image->drop();
    }

    IrrlichtDevice* window = nullptr;
    Painter* painter = nullptr;
};

}  // namespace

TEST_F(PainterWindowTest, TheSprayShowsAcrossTheChuteAndThinsWhenSwitchedOff)
{
    painter = new Painter(ToyContext());
    ASSERT_TRUE(painter->create(BallGreen)) << "painter meshes missing: run the asset generator";
    painter->setPosition(core::vector3df(0, 0, 0), true);
    painter->createParticles();
    painter->signalControlled = 1;

    const std::vector<unsigned char> on = runAndCapture(1500);
    save(on, "tests/screenshots/painter_spray_on.png");
    const u32 nearNozzle = greenPixels(on, -6.5f, -2.f), pastChute = greenPixels(on, 2.f, 7.5f);
    EXPECT_GT(nearNozzle, 150u) << "no spray between the nozzle and the chute; see tests/screenshots/painter_spray_on.png";
    EXPECT_GT(pastChute, 150u) << "the spray does not reach past the chute; see tests/screenshots/painter_spray_on.png";

    painter->onSignal("1", 0);
    const std::vector<unsigned char> off = runAndCapture(2500);
    save(off, "tests/screenshots/painter_spray_off.png");
    EXPECT_LT(greenPixels(off, 2.f, 7.5f), pastChute / 4) << "switched off, the spray still crosses the chute";
}
