/*
 * Builds the game's device the way the program does: the global state manager is made first so it
 * can be the device's event receiver, then the data folder is mounted, the engine handles are set,
 * and the clock is stopped at 1000 ms before the state manager starts. endGame undoes this in
 * reverse order.
 */
#include "GameStart.h"
#include "app/Config.h"
#include "app/Globals.h"
#include "app/StateManager.h"
#include "level/UserProgress.h"
#include "platform/DataLookup.h"
#include "platform/ImageLoader.h"

using namespace irr;

IrrlichtDevice* startGameIn(const std::string& scratch, SIrrlichtCreationParameters params)
{
    stateManager = new StateManager();
    params.EventReceiver = stateManager;
    IrrlichtDevice* device = createDeviceEx(params);
    if (!device)
        return nullptr;
    tolvar::mountDataFolder(device->getFileSystem());
    tolvar::installImageDecoder(device);
    setEngineHandles(device);
    timer->stop();
    timer->setTime(1000);
    stateManager->logFilePath = scratch + "/Tolvarium.log";
    stateManager->init();
    if (userProgress)
        userProgress->loadSavegame(scratch + "/savegame.xml");
    return device;
}

void endGame(IrrlichtDevice* device)
{
    // The receiver is cleared before the state manager is deleted, so no event can reach it after
    // it is gone.
    if (device)
        device->setEventReceiver(nullptr);
    delete stateManager;
    stateManager = nullptr;
    delete config;
    config = nullptr;
    if (device) {
        setEngineHandles(nullptr);
        device->drop();
    }
}
