// Every asset the generator makes registers itself from its own file:
//
//   static const assetgen::MeshEntry ball("Data/Mesh/ball.x", makeBall);
//
// so adding a mesh or a texture is adding one source file to meshes/ or
// textures/, with no list to edit.
#pragma once

#include "Geometry.h"
#include "Image.h"

#include <string>
#include <vector>

namespace assetgen {

using MeshMaker = Model (*)();
using TextureMaker = Image (*)();

struct MeshEntry {
    MeshEntry(const char* path, MeshMaker make);
};

struct TextureEntry {
    TextureEntry(const char* path, TextureMaker make);
};

struct RegisteredMesh {
    std::string path;
    MeshMaker make;
};

struct RegisteredTexture {
    std::string path;
    TextureMaker make;
};

// Both lists sorted by path, so a run does the same work in the same order.
std::vector<RegisteredMesh> registeredMeshes();
std::vector<RegisteredTexture> registeredTextures();

} // namespace assetgen
