/*
 * Keeps the engine handles in globals, each taken from one device or its scene manager, so a null
 * device clears every one of them.
 */
#include "extensions/EngineHandles.h"

irr::IrrlichtDevice* device = nullptr;
irr::video::IVideoDriver* videoDriver = nullptr;
irr::scene::ISceneManager* sceneManager = nullptr;
irr::scene::ISceneCollisionManager* collisionManager = nullptr;
irr::gui::IGUIEnvironment* guiEnvironment = nullptr;
irr::ITimer* timer = nullptr;

void setEngineHandles(irr::IrrlichtDevice* dev)
{
    device = dev;
    videoDriver = dev ? dev->getVideoDriver() : nullptr;
    sceneManager = dev ? dev->getSceneManager() : nullptr;
    // These two come through the scene manager, so they stay null whenever it is null.
    collisionManager = sceneManager ? sceneManager->getSceneCollisionManager() : nullptr;
    guiEnvironment = sceneManager ? sceneManager->getGUIEnvironment() : nullptr;
    timer = dev ? dev->getTimer() : nullptr;
}
