// Renders one mesh or one texture to a PNG with the real OpenGL driver, lit
// like the game, so art can be reviewed as the player will see it.
#include "ViewerOptions.h"
#include "format/ImageFile.h"
#include "format/MeshFile.h"
#include "platform/DataLookup.h"
#include "platform/ImageLoader.h"
#include "platform/ImageOutput.h"

#include <irrlicht/irrlicht.h>
#include "BackBuffer.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace irr;

namespace {

bool isMesh(const std::string& path)
{
    // Accepts only a name longer than the extension itself ending in ".x" or ".X"; "a.x" counts as
    // a mesh, ".x" alone and ".X3D" go down the image path.
    return path.size() > 2 && (path.compare(path.size() - 2, 2, ".x") == 0 || path.compare(path.size() - 2, 2, ".X") == 0);
}

// Our own three point lights and ambient light, placed as the game's
// level lights stand at the start of their circles.
void addGameLights(scene::ISceneManager* smgr)
{
    const core::vector3df starts[] = {{45, -30, -30}, {-5, 30, -30}};
    for (const core::vector3df& start : starts) {
        // White point light of radius 130; the 0.7 is the colour's alpha.
        scene::ILightSceneNode* light = smgr->addLightSceneNode(nullptr, start, video::SColorf(1, 1, 1, 0.7f), 130);
        // Full strength at any distance, as the game's level lights.
        light->getLightData().Attenuation = core::vector3df(1, 0, 0);
    }
    // Each channel is 96/255, about 0.38, a mid grey.
    smgr->setAmbientLight(video::SColorf(96 / 255.f, 96 / 255.f, 96 / 255.f, 0));
}

void placeCloseUpCamera(scene::ICameraSceneNode* camera, const core::aabbox3df& box, const ViewerOptions& o)
{
    const core::vector3df centre = box.getCenter();
    // Half the box diagonal, so the whole box lies inside a sphere of this radius round its
    // centre.
    const float radius = box.getExtent().getLength() * 0.5f;
    const float yaw = o.yaw * core::DEGTORAD, pitch = o.pitch * core::DEGTORAD;
    // From the front (-z) turned by yaw about y and raised by pitch.
    core::vector3df dir(std::sin(yaw) * std::cos(pitch), std::sin(pitch), -std::cos(yaw) * std::cos(pitch));
    const float fov = 40 * core::DEGTORAD;
    // Distance at which the sphere just fills the 40 degree view, plus 5%; radius 10 gives 10 /
    // sin 20° ≈ 29.2, times 1.05 ≈ 30.7.
    const float distance = radius / std::sin(fov / 2) * 1.05f;
    camera->setFOV(fov);
    camera->setPosition(centre + dir * distance);
    camera->setTarget(centre);
    // The near plane scales with the distance (0.61 in that example), so small and large meshes
    // both keep depth precision.
    camera->setNearValue(distance * 0.02f);
    camera->setFarValue(5000);
}

video::IImage* grabFrame(video::IVideoDriver* driver, int w, int h)
{
    // Reads the current back buffer, so it must run between beginScene and endScene.
    return imageFromRgb(driver, w, h, readBackBuffer(w, h));
}

void drawChecker(video::IVideoDriver* driver, int w, int h)
{
    const int cell = 16;
    for (int y = 0; y < h; y += cell)
        for (int x = 0; x < w; x += cell) {
            // A cell is dark when the sum of its column and row is odd; the top-left cell (0 + 0)
            // is light.
            const bool dark = ((x / cell) + (y / cell)) % 2;
            driver->draw2DRectangle(dark ? video::SColor(255, 150, 150, 150) : video::SColor(255, 210, 210, 210),
                                    core::recti(x, y, x + cell, y + cell));
        }
}

bool setUpMesh(IrrlichtDevice* device, const ViewerOptions& o)
{
    scene::ISceneManager* smgr = device->getSceneManager();
    video::IVideoDriver* driver = device->getVideoDriver();
    std::string why;
    // On failure the loader leaves its reason in why for the message.
    scene::IAnimatedMesh* mesh = tolvar::loadCheckedMesh(smgr, o.input.c_str(), why);
    if (!mesh) {
        std::fprintf(stderr, "assetviewer: cannot load %s: %s\n", o.input.c_str(), why.c_str());
        return false;
    }
    scene::IAnimatedMeshSceneNode* node = smgr->addAnimatedMeshSceneNode(mesh);
    node->setRotation(core::vector3df(o.rotation[0], o.rotation[1], o.rotation[2]));
    // Speed 0 keeps the node frozen on the frame set next.
    node->setAnimationSpeed(0);
    node->setCurrentFrame(float(o.frame));
    if (!o.texture.empty()) {
        video::ITexture* texture =
            tolvar::loadCheckedTexture(driver, device->getFileSystem(), o.texture.c_str(), why);
        if (!texture) {
            std::fprintf(stderr, "assetviewer: cannot load %s: %s\n", o.texture.c_str(), why.c_str());
            return false;
        }
        node->setMaterialTexture(0, texture);
    }
    if (o.sky) {
        // If the sky image fails to load, the mesh is drawn without a sky and without an error.
        if (video::ITexture* sky = tolvar::loadCheckedTexture(device, "Data/Texture/sky-two.png"))
            smgr->addSkyDomeSceneNode(sky, 16, 8, 0.9f, 2.0f, 1000.0f);
    }
    addGameLights(smgr);
    scene::ICameraSceneNode* camera = smgr->addCameraSceneNode();
    camera->setAspectRatio(float(o.width) / o.height);
    if (o.gameCamera) {
        camera->setPosition(core::vector3df(0, 15, -100));
        camera->setTarget(core::vector3df(0, 0, 0));
        camera->setFOV(50 * core::DEGTORAD);
    } else {
        // Animating once and updating the absolute transform makes the transformed bounding box
        // reflect the chosen frame and rotation before the camera is fitted to it.
        node->OnAnimate(0);
        node->updateAbsolutePosition();
        placeCloseUpCamera(camera, node->getTransformedBoundingBox(), o);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    ViewerOptions o;
    // Exit code 2 marks a bad command line, 1 any later failure, 0 success.
    if (!parseViewerOptions(argc, argv, o))
        return 2;
    SIrrlichtCreationParameters params;
    params.DriverType = video::EDT_OPENGL;
    params.WindowSize = core::dimension2du(o.width, o.height);
    params.AntiAlias = 4;
    params.Bits = 24;
    params.LoggingLevel = ELL_WARNING;
    IrrlichtDevice* device = createDeviceEx(params);
    if (!device) {
        std::fprintf(stderr, "assetviewer: no OpenGL window (is DISPLAY set? try xvfb-run -a)\n");
        return 1;
    }
    // Meshes name textures from the working folder, as in the game.
    tolvar::mountDataFolder(device->getFileSystem());
    tolvar::installImageDecoder(device);
    video::IVideoDriver* driver = device->getVideoDriver();

    video::ITexture* picture = nullptr;
    bool ok = true;
    if (isMesh(o.input)) {
        ok = setUpMesh(device, o);
    } else {
        std::string why;
        picture = tolvar::loadCheckedTexture(driver, device->getFileSystem(), o.input.c_str(), why);
        if (!picture) {
            std::fprintf(stderr, "assetviewer: cannot load %s: %s\n", o.input.c_str(), why.c_str());
            ok = false;
        }
    }

    video::IImage* shot = nullptr;
    // A few frames so the animated node settles on its frame.
    for (int i = 0; ok && i < 3 && device->run(); ++i) {
        driver->beginScene(true, true, video::SColor(255, 128, 128, 128));
        if (picture) {
            drawChecker(driver, o.width, o.height);
            const core::dimension2du size = picture->getOriginalSize();
            // Uniform scale that fits the image inside the window; a 256×128 image in 800×600 gets
            // min(3.125, 4.69) = 3.125, so it is drawn 800×400 at (0, 100).
            const float fit = std::fmin(float(o.width) / size.Width, float(o.height) / size.Height);
            const int w = int(size.Width * fit), h = int(size.Height * fit);
            const int x = (o.width - w) / 2, y = (o.height - h) / 2;
            // The final true draws with the image's alpha, so the checkerboard shows through
            // transparent parts.
            driver->draw2DImage(picture, core::recti(x, y, x + w, y + h), core::recti(0, 0, size.Width, size.Height),
                                nullptr, nullptr, true);
        } else {
            device->getSceneManager()->drawAll();
        }
        // Grabbed on the third frame, before endScene swaps the buffers.
        if (i == 2)
            shot = grabFrame(driver, o.width, o.height);
        driver->endScene();
    }
    if (shot) {
        std::string why;
        ok = tolvar::writeImageFile(driver, shot, o.output, why);
        if (!ok)
            std::fprintf(stderr, "assetviewer: cannot write %s: it %s\n", o.output.c_str(), why.c_str());
        shot->drop();
    } else if (ok) {
        std::fprintf(stderr, "assetviewer: nothing was drawn\n");
        ok = false;
    }
    // Dropped only after the shot is written, since writing still uses the driver.
    device->drop();
    return ok ? 0 : 1;
}
