// Shows each particle burst, a beam and a lightning bolt in a real OpenGL window and keeps a
// screenshot of each in tests/screenshots/ for a person to judge.
#include <gtest/gtest.h>
#include <GL/gl.h>
#include <functional>
#include <string>
#include "extensions/CBeamNode.h"
#include "extensions/CBoltSceneNode.h"
#include "extensions/EngineHandles.h"
#include "extensions/ParticlePresets.h"
#include "platform/Random.h"

using irr::u32;
using irr::core::vector3df;

namespace {

const irr::video::SColor Background(255, 24, 28, 40);
const u32 Width = 640, Height = 480;

struct Shot
{
    const char* name;
    std::function<void()> create;
    u32 showAfterMs;  // how long the scene runs before the picture is taken
};

class ParticleWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        irr::SIrrlichtCreationParameters params;
        params.DriverType = irr::video::EDT_OPENGL;
        params.WindowSize = irr::core::dimension2d<u32>(Width, Height);
        params.LoggingLevel = irr::ELL_ERROR;
        window = irr::createDeviceEx(params);
        ASSERT_NE(nullptr, window) << "no OpenGL window (is DISPLAY set?)";
        setEngineHandles(window);
        timer->stop();
        timer->setTime(1000);
        sceneManager->addCameraSceneNode(nullptr, vector3df(0, 14, -35), vector3df(0, 0, 0));
    }

    void TearDown() override
    {
        if (window)
            window->drop();
        setEngineHandles(nullptr);
    }

    // Runs the scene in 20 ms frames and, in the last one, reads the back buffer
    // before it is shown (the engine's own screenshot is black on this renderer).
    irr::video::IImage* runAndCapture(u32 durationMs)
    {
        irr::video::IImage* image = nullptr;
        const u32 start = timer->getTime();
        for (u32 t = 0; t <= durationMs && window->run(); t += 20) {
            timer->setTime(start + t);
            videoDriver->beginScene(true, true, Background);
            sceneManager->drawAll();
            if (t + 20 > durationMs)
                image = readBackBuffer();
            videoDriver->endScene();
        }
        return image;
    }

    irr::video::IImage* readBackBuffer()
    {
        std::vector<unsigned char> rgba(Width * Height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        irr::video::IImage* image =
            videoDriver->createImage(irr::video::ECF_A8R8G8B8, irr::core::dimension2d<u32>(Width, Height));
        for (u32 y = 0; y < Height; ++y) {
            const unsigned char* row = &rgba[(Height - 1 - y) * Width * 4];  // GL rows run bottom up
            for (u32 x = 0; x < Width; ++x)
                image->setPixel(x, y, irr::video::SColor(255, row[4 * x], row[4 * x + 1], row[4 * x + 2]));
        }
        return image;
    }

    // Pixels clearly away from the background and not grey: the effect's own colours.
    static u32 colouredPixels(irr::video::IImage* image)
    {
        u32 count = 0;
        for (u32 y = 0; y < Height; ++y) {
            for (u32 x = 0; x < Width; ++x) {
                const irr::video::SColor c = image->getPixel(x, y);
                const int r = c.getRed(), g = c.getGreen(), b = c.getBlue();
                const int distance = std::abs(r - (int)Background.getRed()) +
                                     std::abs(g - (int)Background.getGreen()) +
                                     std::abs(b - (int)Background.getBlue());
                const int spread = std::max(r, std::max(g, b)) - std::min(r, std::min(g, b));
                if (distance > 60 && spread > 30)
                    ++count;
            }
        }
        return count;
    }

    irr::IrrlichtDevice* window = nullptr;
};

}  // namespace

TEST_F(ParticleWindowTest, EachBurstABeamAndABoltShowColouredPixels)
{
    tolvar::seedRandom(1);
    irr::scene::CBeamNode* beams[2] = {nullptr, nullptr};
    irr::scene::CBoltSceneNode* bolt = nullptr;
    const Shot shots[] = {
        {"particles_spawn", [] { createSpawnEffect(vector3df(0, 0, 0), vector3df(0, 0, 0), 3.0f); }, 160},
        {"particles_teleport", [] { createTeleportEffect(vector3df(0, 0, 0), vector3df(0, 0, 0), 1.5f); }, 160},
        {"particles_ballburst",
         [] {
             createBallBurstEffect(vector3df(0, 0, 0), vector3df(0, 0, 0), 1.5f,
                                   irr::core::plane3df(vector3df(0, 0, 0), 0));
         },
         300},
        {"beam_hover",
         [&beams] {
             // The hover pair: up and across from a toy to its subtoy.
             for (irr::scene::CBeamNode*& beam : beams)
                 beam = new irr::scene::CBeamNode(sceneManager->getRootSceneNode(), "Data/Texture/laserlf8.png",
                                                  "Data/Texture/laserlf8.png");
             beams[0]->setLine(vector3df(-15, -10, 0), vector3df(-15, 10, 0), 3.0f);
             beams[1]->setLine(vector3df(-15, 10, 0), vector3df(15, 10, 0), 3.0f);
             irr::scene::CBeamNode* detector = new irr::scene::CBeamNode(
                 sceneManager->getRootSceneNode(), "Data/Texture/laserlf6.png", "Data/Texture/laserlf6.png");
             detector->setLine(vector3df(10, -6, 0), vector3df(10, -18, 0), 2.0f);
             detector->drop();
         },
         60},
        {"bolt_teleport",
         [&bolt] {
             // From a teleport's exit up left to its gate, as the gate lays it out.
             bolt = new irr::scene::CBoltSceneNode(sceneManager->getRootSceneNode());
             bolt->setLine(vector3df(-12, -6, 0), vector3df(12, 8, 0), 3.0f, irr::video::SColor(0xFF0000FF));
         },
         150},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        shot.create();
        irr::video::IImage* image = runAndCapture(shot.showAfterMs);
        ASSERT_NE(nullptr, image);
        const std::string path = std::string("tests/screenshots/") + shot.name + ".png";
        EXPECT_TRUE(videoDriver->writeImageToFile(image, path.c_str())) << path;
        EXPECT_GT(colouredPixels(image), 300u) << "see " << path;
        image->drop();
        // Clear the stage for the next one, keeping the camera.
        irr::scene::ICameraSceneNode* camera = sceneManager->getActiveCamera();
        camera->grab();
        sceneManager->getRootSceneNode()->removeAll();
        sceneManager->getRootSceneNode()->addChild(camera);
        sceneManager->setActiveCamera(camera);
        camera->drop();
    }
    for (irr::scene::CBeamNode* beam : beams)
        if (beam)
            beam->drop();
    if (bolt)
        bolt->drop();
}
