// TolvarEditor: start-up, main loop and shutdown of the level editor.
#include <irrlicht.h>
#include "editor/app/EditorConfig.h"
#include "editor/app/EditorGlobals.h"
#include "editor/app/StateManager.h"
#include "editor/scene/TextureImport.h"
#include "platform/AtomicFile.h"
#include "platform/MessageBox.h"
#include "platform/WindowClose.h"
#include "platform/DataLookup.h"
#include "platform/ImageLoader.h"

using namespace irr;

namespace {

// How long the loop rests while the window is in the background.
const u32 InactiveSleepMs = 10;

IrrlichtDevice* createEditorDevice()
{
    SIrrlichtCreationParameters params;
    params.DriverType = static_cast<video::E_DRIVER_TYPE>(editor::config->videoDriver);
    params.WindowSize = core::dimension2du(1024, 768);
    params.Bits = 32;
    params.Fullscreen = false;
    params.Stencilbuffer = false;
    params.Vsync = false;
    params.LoggingLevel = ELL_WARNING;
    return createDeviceEx(params);
}

void runMainLoop(IrrlichtDevice* dev)
{
    for (;;) {
        if (tolvar::takeCloseRequest(dev) && editor::stateManager)
            editor::stateManager->requestExit();
        if (!dev->run())
            break;
        if (!dev->isWindowActive()) {
            dev->sleep(InactiveSleepMs);
            continue;
        }
        editor::stateManager->activeFrame();
    }
}

}  // namespace

int main()
{
    // What a killed save left half-written in the folders the editor writes
    // into is of no use to anyone; a save elsewhere tidies its own folder.
    // Levels and imported images are all it ever wrote there.
    tolvar::removeStaleTemporariesIn("Data/UserLevels", ".xml");
    tolvar::removeStaleTemporariesIn(editor::TextureFolder, ".png");
    editor::config = new editor::Config();
    editor::loadConfig();
    IrrlichtDevice* dev = createEditorDevice();
    if (!dev) {
        tolvar::showMessageBox("Error", "Failed to initialize graphic device", tolvar::MessageIcon::Plain);
        delete editor::config;
        editor::config = nullptr;
        return 0;
    }
    dev->setResizable(true);
    dev->setWindowCaption(L"Tolvar Editor");
    // The game's meshes are named with mixed letter case; match them as the game does.
    tolvar::mountDataFolder(dev->getFileSystem());
    tolvar::installImageDecoder(dev);
    setEngineHandles(dev);
    editor::stateManager = new editor::StateManager();
    editor::stateManager->init();
    dev->setEventReceiver(editor::stateManager);

    runMainLoop(dev);

    delete editor::config;
    editor::config = nullptr;
    dev->setEventReceiver(nullptr);
    delete editor::stateManager;
    editor::stateManager = nullptr;
    setEngineHandles(nullptr);
    dev->drop();
    return 0;
}
