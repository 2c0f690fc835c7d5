#include "app/GameFrame.h"

#include "app/Globals.h"
#include "level/LevelManager.h"
#include "app/StateManager.h"
#include "gui/GuiManager.h"
#include "platform/EffectHandler.h"

using namespace irr;

void updateFrame()
{
    u32 now = timer->getTime();
    stateManager->frameDelta = now - stateManager->lastTime;
    stateManager->lastTime = now;
    if (levelManager)
        levelManager->update(stateManager->frameDelta, now);
    if (guiManager)
        guiManager->update(now, stateManager->frameDelta);
}

void drawFrame()
{
    if (effectHandler)
        effectHandler->renderFrame();
    else
        sceneManager->drawAll();
    // No 3D or post-processing material state may leak into the GUI.
    videoDriver->setMaterial(videoDriver->getMaterial2D());
    if (guiManager)
        guiManager->draw();
}
