#pragma once
// One active frame of the game, shared by the main loop and the tests that
// drive a real window.
#include <irrlicht.h>

// Takes the frame time from the engine timer and advances the level and the GUI.
void updateFrame();

// Draws the 3D scene and the GUI layer; the caller brackets it with
// beginScene and endScene.
void drawFrame();
