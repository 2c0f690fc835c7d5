#pragma once
// One active frame of the game, shared by the main loop, the tests that
// drive a real window and every headless test fixture.
#include <irrlicht.h>

// Advances the level (physics, toys, rules, camera) and then the GUI by a
// frame of deltaMs that ends at nowMs; the state manager, when there is
// one, keeps both as its last frame.
void updateFrame(irr::u32 nowMs, irr::u32 deltaMs);
// The same with the frame time taken from the engine timer.
void updateFrame();

// Draws the 3D scene (its animation pass moves the nodes) and the GUI
// layer; the caller brackets it with beginScene and endScene.
void drawFrame();

// A whole frame as the main loop runs it, for a window or none: the update,
// then the scene drawn between beginScene and endScene, then the savegame
// handed to its writer when the frame changed it.
void runFrame(irr::u32 nowMs, irr::u32 deltaMs);
