/*
 * Runs the game against a real OpenGL device for the display tests. The constructor switches into
 * a temporary working folder that links to the repository's Data. open creates the config, the
 * state manager and the device, and publishes them through the global handles. The destructor
 * takes them down before returning to the repository folder. startLevel and frame use those
 * globals, so they need a successful open first. frame runs one loop iteration and copies the back
 * buffer before ending the scene; save writes such a copy as an image under tests/screenshots.
 */
#include "GameWindow.h"
#include "platform/DataLookup.h"
#include "platform/ImageLoader.h"

#include "BackBuffer.h"

#include "app/Config.h"
#include "app/GameFrame.h"
#include "app/Globals.h"
#include "app/StateManager.h"
#include "game/Types.h"
#include "level/LevelManager.h"
#include "level/UserProgress.h"
#include "gui/GuiManager.h"
#include "play/CameraController.h"

using namespace irr;

double Frame::luma(int x, int y) const
{
    const unsigned char* p = at(x, y);
    // The weights sum to 1.0, so white (255,255,255) gives 1.0 and black gives 0.
    return (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]) / 255.0;
}

GameWindow::GameWindow() : repository(std::filesystem::current_path())
{
    // Data paths relative to the working folder resolve through this link. The repository path was
    // taken as a member initializer, before the switch in the next line.
    std::filesystem::create_symlink(repository / "Data", std::filesystem::path(work.path) / "Data");
    std::filesystem::current_path(work.path);
}

GameWindow::~GameWindow()
{
    // The state manager is the device's event receiver, so it is unhooked before being deleted,
    // and the globals are cleared before the device is dropped.
    if (dev) {
        dev->setEventReceiver(nullptr);
        delete stateManager;
        stateManager = nullptr;
        setEngineHandles(nullptr);
        dev->drop();
    }
    delete config;
    config = nullptr;
    // Returning to the repository lets the next GameWindow capture the right path.
    std::filesystem::current_path(repository);
}

bool GameWindow::open(int graphicsDetail)
{
    // The config and state manager must exist before the device, because the state manager is
    // passed as its event receiver.
    config = new Config();
    config->graphicsDetail = graphicsDetail;
    config->soundVolume = 0;
    config->musicVolume = 0;
    stateManager = new StateManager();
    SIrrlichtCreationParameters params;
    params.DriverType = video::EDT_OPENGL;
    params.WindowSize = core::dimension2du(W, H);
    params.Bits = 32;
    params.ZBufferBits = 16;
    params.EventReceiver = stateManager;
    params.LoggingLevel = ELL_WARNING;
    dev = createDeviceEx(params);
    if (!dev)
        return false;
    tolvar::mountDataFolder(dev->getFileSystem());
    tolvar::installImageDecoder(dev);
    setEngineHandles(dev);
    stateManager->init();
    return true;
}

bool GameWindow::startLevel(int catalogueId)
{
    // These globals exist only after a successful open.
    if (!userProgress || !guiManager || !cameraController)
        return false;
    userProgress->currentLevel = catalogueId;
    userProgress->mode = 0;
    // With the engine clock standing, panel fades finish at once and the
    // machine stands still.
    timer->stop();
    guiManager->setPanel(PanelGameId);
    // At most four frames are drawn, until the panel fade has ended and the level is playing.
    for (int i = 0; i < 4 && (guiManager->fading() || levelManager->state != LevelPlaying); ++i)
        frame();
    // Setting both the position and the destination puts the camera at its home view at once, with
    // no glide towards it.
    cameraController->position = cameraController->destinationPosition = CameraController::HomePosition;
    cameraController->target = cameraController->destinationTarget = core::vector3df(0.f, 0.f, 0.f);
    cameraController->node->setPosition(cameraController->position);
    cameraController->node->setTarget(cameraController->target);
    return levelManager->state == LevelPlaying && !guiManager->fading();
}

Frame GameWindow::frame()
{
    Frame shot;
    shot.width = static_cast<int>(W);
    shot.height = static_cast<int>(H);
    dev->run();
    updateFrame();
    // The scene is cleared to opaque white before drawing.
    videoDriver->beginScene(true, true, video::SColor(0xFFFFFFFF));
    drawFrame();
    // The frame is read before endScene, while the drawn image is still in the back buffer.
    shot.rgb = readBackBuffer(static_cast<int>(W), static_cast<int>(H));
    videoDriver->endScene();
    return shot;
}

bool GameWindow::save(const Frame& frame, const std::string& name) const
{
    // The image is dropped whether or not the write succeeded.
    video::IImage* image = imageFromRgb(videoDriver, frame.width, frame.height, frame.rgb);
    const std::string path = (repository / "tests/screenshots" / name).string();
    const bool written = videoDriver->writeImageToFile(image, path.c_str());
    image->drop();
    return written;
}
