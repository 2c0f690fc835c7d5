/*
 * Drives one level by hand for pictures. The constructor opens an OpenGL device, installs its
 * handles through setEngineHandles, stops the timer and sets up config and level manager; load
 * must succeed before run, freeze, advanceClock, showScenery or draw do anything. The clock moves
 * only when run or advanceClock sets it, and draw reads the back buffer before endScene. writePng
 * uses a separate null-driver device on each call.
 */
#include "LevelStage.h"
#include "BackBuffer.h"

#include <cstdlib>
#include <cstdio>
#include <irrlicht.h>

#include "app/Config.h"
#include "app/Globals.h"
#include "level/LevelManager.h"
#include "play/GameLogic.h"
#include "platform/DataLookup.h"
#include "platform/ImageLoader.h"
#include "platform/ImageOutput.h"
#include "Types.h"

using namespace irr;

namespace lookbook {

const unsigned char Backdrop[3] = {255, 0, 255};

namespace {

// 20 ms a step, so 50 steps per second of game time.
const u32 FrameMs = 20;

// Animated meshes keep their frame; particles, beams and sprays go.
void freezeBelow(scene::ISceneNode* node)
{
    for (scene::ISceneNode* child : node->getChildren()) {
        switch (child->getType()) {
        case scene::ESNT_ANIMATED_MESH:
            static_cast<scene::IAnimatedMeshSceneNode*>(child)->setAnimationSpeed(0.f);
            break;
        case scene::ESNT_MESH:
        case scene::ESNT_LIGHT:
        case scene::ESNT_CAMERA:
        case scene::ESNT_SKY_DOME:
            break;
        default:
            child->setVisible(false);
        }
        // Hidden nodes are still descended into, so their children are handled as well.
        freezeBelow(child);
    }
}

}  // namespace

LevelStage::LevelStage(int width_, int height_) : width(width_), height(height_)
{
    SIrrlichtCreationParameters params;
    params.DriverType = video::EDT_OPENGL;
    params.WindowSize = core::dimension2du(width, height);
    params.AntiAlias = 4;
    params.Bits = 24;
    params.LoggingLevel = ELL_ERROR;
    setEngineHandles(createDeviceEx(params));
    // Without a device nothing else is set up; load and the destructor check device first.
    if (!device)
        return;
    tolvar::mountDataFolder(device->getFileSystem());
    tolvar::installImageDecoder(device);
    // Stopped, the timer moves only when this class sets it, starting from 1000.
    timer->stop();
    timer->setTime(1000);
    config = new Config();
    levelManager = new LevelManager();
    levelManager->init();
}

LevelStage::~LevelStage()
{
    if (!device)
        return;
    delete levelManager;
    levelManager = nullptr;
    delete config;
    config = nullptr;
    device->drop();
    setEngineHandles(nullptr);
}

bool LevelStage::load(const std::string& levelFile)
{
    if (!device || !levelManager->loadLevel(levelFile.c_str()))
        return false;
    gameLogic->start(0);
    levelManager->state = LevelPlaying;
    // The home view: where the camera ends after the start glide.
    scene::ICameraSceneNode* camera =
        sceneManager->addCameraSceneNode(nullptr, core::vector3df(0.f, 15.f, -100.f), core::vector3df(0.f));
    camera->setFOV(50.f * core::DEGTORAD);
    camera->setAspectRatio(float(width) / height);
    loaded = true;
    return true;
}

void LevelStage::run(unsigned ms)
{
    // ms is stepped in whole frames and rounded up: 2000 gives 100 frames, 30 gives two (40 ms), 0
    // none. Each frame advances the timer, updates the level by 20 ms, then animates the scene at
    // the new time.
    for (u32 t = 0; loaded && t < ms; t += FrameMs) {
        timer->setTime(timer->getTime() + FrameMs);
        levelManager->update(FrameMs, timer->getTime());
        sceneManager->getRootSceneNode()->OnAnimate(timer->getTime());
    }
}

void LevelStage::freeze()
{
    if (loaded)
        freezeBelow(sceneManager->getRootSceneNode());
}

void LevelStage::advanceClock(unsigned ms)
{
    // Only the timer moves; drawAll animates the scene at the timer's time, so the change shows at
    // the next draw.
    if (loaded)
        timer->setTime(timer->getTime() + ms);
}

void LevelStage::showScenery(bool shown)
{
    if (!loaded)
        return;
    scenery = shown;
    if (levelManager->skyDome)
        levelManager->skyDome->setVisible(shown);
    if (levelManager->water)
        levelManager->water->setVisible(shown);
    for (scene::ISceneNode* land : levelManager->lands)
        land->setVisible(shown);
}

Picture LevelStage::draw()
{
    Picture picture;
    // An empty picture when nothing is loaded or the window is gone.
    if (!loaded || !device->run())
        return picture;
    const video::SColor clear = scenery ? video::SColor(255, 0, 0, 0)
                                        : video::SColor(255, Backdrop[0], Backdrop[1], Backdrop[2]);
    videoDriver->beginScene(true, true, clear);
    sceneManager->drawAll();
    picture.rgb = readBackBuffer(width, height);
    videoDriver->endScene();
    picture.width = width;
    picture.height = height;
    return picture;
}

bool writePng(const Picture& picture, const std::string& path, std::string& why)
{
    // A null-driver device is enough to build and encode an image; it is dropped again at the end.
    IrrlichtDevice* writer = createDevice(video::EDT_NULL);
    if (!writer) {
        why = "cannot be written (no engine)";
        return false;
    }
    video::IImage* image = imageFromRgb(writer->getVideoDriver(), picture.width, picture.height, picture.rgb);
    const bool written = tolvar::writeImageFile(writer->getVideoDriver(), image, path, why);
    image->drop();
    writer->drop();
    return written;
}

}  // namespace lookbook
