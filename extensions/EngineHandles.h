#pragma once
// Program-wide engine handles, set once at start-up by each program.
#include <irrlicht.h>

extern irr::IrrlichtDevice* device;
extern irr::video::IVideoDriver* videoDriver;
extern irr::scene::ISceneManager* sceneManager;
extern irr::scene::ISceneCollisionManager* collisionManager;
extern irr::gui::IGUIEnvironment* guiEnvironment;
extern irr::ITimer* timer;

// Stores the handles of a freshly created device (or clears them for null).
void setEngineHandles(irr::IrrlichtDevice* dev);
