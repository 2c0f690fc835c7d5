// Tolvarium: start-up, main loop and shutdown.
#include <irrlicht.h>
#include <cstdio>
#include <cstring>
#include <string>
#include "app/ConfigFile.h"
#include "app/GameFrame.h"
#include "app/Globals.h"
#include "level/LevelManager.h"
#include "level/UserProgress.h"
#include "sound/SoundManager.h"
#include "app/OptionsDialog.h"
#include "app/StateManager.h"
#include "gui/GuiManager.h"
#include "platform/Desktop.h"
#include "platform/AtomicFile.h"
#include "platform/DataLookup.h"
#include "platform/ImageLoader.h"
#include "platform/MessageBox.h"
#include "platform/QuitSignals.h"

using namespace irr;

namespace {

const char* const ErrorCaption = "Tolvar Error";
const u32 InactiveSleepMs = 5;

// Exactly "-setup" and nothing else on the command line.
bool setupRequested(int argc, char** argv) { return argc == 2 && std::strcmp(argv[1], "-setup") == 0; }

core::dimension2du windowSize()
{
    int width = config->resolution >> 16;
    int height = config->resolution & 0xFFFF;
    const tolvar::ScreenSize desktop = tolvar::desktopSize();
    if (config->resolution == 0 || width <= 0 || height <= 0) {
        width = desktop.width;
        height = desktop.height;
    }
    // A window beyond the screen can't be shown whole (and X refuses the
    // largest requests outright).
    if (width > desktop.width)
        width = desktop.width;
    if (height > desktop.height)
        height = desktop.height;
    return core::dimension2du(static_cast<u32>(width), static_cast<u32>(height));
}

IrrlichtDevice* createGameDevice()
{
    SIrrlichtCreationParameters params;
    params.DeviceType = EIDT_BEST;
    params.DriverType = static_cast<video::E_DRIVER_TYPE>(config->videoDriver);
    params.WindowSize = windowSize();
    params.Bits = 32;
    params.ZBufferBits = 16;
    params.Fullscreen = config->fullscreen != 0;
    params.Stencilbuffer = false;
    params.Vsync = false;
    params.AntiAlias = config->graphicsDetail == 1 ? 1 : 0;
    params.WithAlphaChannel = false;
    params.Doublebuffer = true;
    params.IgnoreInput = false;
    params.Stereobuffer = false;
    params.HighPrecisionFPU = false;
    params.EventReceiver = stateManager;
    params.WindowId = nullptr;
    params.LoggingLevel = ELL_INFORMATION;
    params.DisplayAdapter = 0;
    params.UsePerformanceTimer = true;
    return createDeviceEx(params);
}

void runMainLoop()
{
    while (device->run()) {
        if (tolvar::quitSignalled())
            device->closeDevice();
        // Music moves on to its next track even while the window is in the background.
        if (soundManager)
            soundManager->update();
        if (!device->isWindowActive()) {
            // In the background the game waits instead of spinning a core;
            // events and the music still get their turn every few ms.
            device->sleep(InactiveSleepMs);
            continue;
        }
        const u32 now = timer->getTime();
        runFrame(now, now - stateManager->lastTime);
    }
}

int endWith(int code)
{
    delete config;
    config = nullptr;
    return code;
}

// The box asks for a reinstall, which keeps the player's settings file as it
// is; this line says what is wrong with it and how to start afresh. The log
// opens only once the game runs, so the line is written to it here, as the
// first of this run's log.
void explainConfigFailure(const std::string& why)
{
    std::string line = std::string(ConfigFilePath) + " cannot be read: " + why + ". ";
    line += why == ConfigFileMissing ? "Start" : "Remove it and start";
    line += " the game with scripts/play.sh, which puts the default settings (Data/config.default.xml) in its place.";
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    if (openLogFile(LogFilePath, false))
        logFile << line << '\n';
    logFile.close();
}

// The configuration error box, shown where it can be. One the player never
// saw is kept in that log, with what kept it off the screen.
void reportConfigFailure()
{
    const char* const text = "Configuration error occurred. Please reinstall the game";
    std::string why;
    if (tolvar::showMessageBox(ErrorCaption, text, tolvar::MessageIcon::Error, &why))
        return;
    if (openLogFile(LogFilePath, true))
        logFile << ErrorCaption << ": " << text << " (message box not shown: " << why << ")\n";
    logFile.close();
}

}  // namespace

int main(int argc, char** argv)
{
    // Files of ours that a kill left half-written are of no use to anyone.
    tolvar::removeStaleTemporaries(ConfigFilePath);
    tolvar::removeStaleTemporaries(SavegameFilePath);
    config = new Config();
    std::string configFailure;
    if (!loadConfig(configFailure)) {
        explainConfigFailure(configFailure);
        reportConfigFailure();
        return endWith(1);
    }
    if (setupRequested(argc, argv) || config->showOptionsDialog != 0) {
        if (runOptionsDialog() != 0)
            return endWith(1);
    }

    stateManager = new StateManager();
    IrrlichtDevice* dev = createGameDevice();
    if (!dev) {
        delete stateManager;
        stateManager = nullptr;
        tolvar::showMessageBox(ErrorCaption, "Failed to initialize graphic device", tolvar::MessageIcon::Plain);
        return endWith(0);
    }
    // Asset names are matched without regard to letter case, as the data was made for.
    tolvar::mountDataFolder(dev->getFileSystem());
    tolvar::installImageDecoder(dev);
    dev->setWindowCaption(L"Tolvarium");
    setEngineHandles(dev);
    stateManager->init();
    // After the audio device, which brings handlers of its own.
    tolvar::installQuitSignals();

    runMainLoop();

    delete config;
    config = nullptr;
    // Nothing the engine reports from here on may reach a deleted receiver.
    dev->setEventReceiver(nullptr);
    delete stateManager;
    stateManager = nullptr;
    setEngineHandles(nullptr);
    dev->drop();
    return 0;
}
