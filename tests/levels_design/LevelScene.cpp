/*
 * Runs one catalogue level headlessly for the design tests. load starts the level and sorts its
 * toys by type tag into the public lists, and drop, click and frame then act on those lists. load
 * must come first, and the lists are never cleared, so each load adds to them.
 */
#include "LevelScene.h"
#include "platform/DataLookup.h"
#include "platform/ImageLoader.h"

#include "app/Config.h"
#include "play/GameLogic.h"
#include "app/Globals.h"
#include "level/LevelManager.h"
#include "Types.h"
#include "toys/Ball.h"
#include "toys/Collector.h"
#include "toys/Distributor.h"
#include "toys/Funnel.h"
#include "toys/Switch.h"
#include "toys/ToyManager.h"
#include "common/StepFrame.h"

using namespace irr;

LevelScene::LevelScene()
{
    // The game looks meshes up without regard to letter case.
    tolvar::mountDataFolder(device->getFileSystem());
    tolvar::installImageDecoder(device);
    // Graphics detail 1, as the game starts: the land is built.
    config = new Config();
}

LevelScene::~LevelScene()
{
    // config is not a member of this class; it is set back to null so nothing reaches the freed
    // object.
    delete config;
    config = nullptr;
}

bool LevelScene::load(const std::string& path)
{
    if (!levelManager->loadLevel(path.c_str()))
        return false;
    gameLogic->start(0);
    levelManager->state = LevelPlaying;
    for (Toy* toy : gameLogic->toyManager->toys) {
        if (toy->type == ToyFunnel)
            funnels.push_back(static_cast<Funnel*>(toy));
        else if (toy->type == ToyCollector)
            collectors.push_back(static_cast<Collector*>(toy));
        else if (toy->type == ToyDistributor)
            distributors.push_back(static_cast<Distributor*>(toy));
        else if (toy->type == ToySwitch)
            switches.push_back(static_cast<Switch*>(toy));
    }
    return true;
}

Ball* LevelScene::drop(s32 colour, Funnel* funnel)
{
    for (Distributor* d : distributors) {
        // Only a distributor of the asked colour that still holds a ball qualifies, and the first
        // in file order wins.
        if (d->ballColor != colour || d->column.empty())
            continue;
        // The front of the column is the ball on offer.
        Ball* ball = d->column[0];
        // Where the level runner lets go: above the funnel's middle.
        ball->removeBodiesFromWorld();
        ball->setPosition(funnel->getPosition() + core::vector3df(0.f, 3.f, 0.f), true);
        gameLogic->dropBall(ball);
        return ball;
    }
    return nullptr;
}

void LevelScene::click(Switch* lever, u32 frameMs)
{
    lever->flip();
    // t counts simulated time, so the wait ends after 10000 ms; with frameMs 16 that is at most
    // 625 frames. The wait also stops once neither the lever nor its linked toy is busy.
    for (u32 t = 0; t < 10000 && (lever->busy || (lever->linked && lever->linked->busy)); t += frameMs)
        frame(frameMs);
}

void LevelScene::frame(u32 ms)
{
    stepFrame(ms);
}
