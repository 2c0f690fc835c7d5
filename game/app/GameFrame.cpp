#include "app/GameFrame.h"

#include "app/FrameCosts.h"
#include "app/Globals.h"
#include "level/LevelManager.h"
#include "level/UserProgress.h"
#include "app/StateManager.h"
#include "gui/GuiManager.h"
#include "platform/EffectHandler.h"

using namespace irr;

void updateFrame(u32 nowMs, u32 deltaMs)
{
    const double start = steadySeconds();
    if (stateManager) {
        stateManager->frameDelta = deltaMs;
        stateManager->lastTime = nowMs;
    }
    if (levelManager)
        levelManager->update(deltaMs, nowMs);
    if (guiManager)
        guiManager->update(nowMs, deltaMs);
    frameCosts.updateSeconds += steadySeconds() - start;
    ++frameCosts.frames;
}

void updateFrame()
{
    const u32 now = timer->getTime();
    updateFrame(now, now - (stateManager ? stateManager->lastTime : now));
}

void drawFrame()
{
    const double start = steadySeconds();
    if (effectHandler)
        effectHandler->renderFrame();
    else
        sceneManager->drawAll();
    // No 3D or post-processing material state may leak into the GUI.
    videoDriver->setMaterial(videoDriver->getMaterial2D());
    if (guiManager)
        guiManager->draw();
    frameCosts.drawSeconds += steadySeconds() - start;
}

void runFrame(u32 nowMs, u32 deltaMs)
{
    updateFrame(nowMs, deltaMs);
    videoDriver->beginScene(true, true, video::SColor(0xFFFFFFFF));
    drawFrame();
    videoDriver->endScene();
    // At most one savegame write a frame, once the picture is out, and on
    // a thread of its own: a slow disk never holds up the drawing.
    if (userProgress)
        userProgress->writePendingSave();
}
