#pragma once
// What the level texture tests look at: levels of their own with pictures
// of their own, and whether everything the scene and the cached meshes
// draw with is still a texture the driver holds.
#include <string>
#include <irrlicht.h>

namespace textures {

// A PNG of side x side pixels of one colour, compressed row by row as it
// is made, so a picture of 8192 x 8192 costs no more than a few rows.
std::string colourPng(unsigned side, unsigned char red, unsigned char green, unsigned char blue);

// The example user level with its sky replaced by `background`.
std::string levelWithSky(const std::string& background);

// How many of the driver's textures carry a name ending in `file`.
int texturesNamed(const std::string& file);

// Empty when every texture a node of the scene or a mesh of the mesh cache
// names is one the driver holds; else what names one it gave back. Each
// texture is read, so the sanitizers see a texture used after it was freed.
std::string textureGivenBackButDrawn();

}  // namespace textures
