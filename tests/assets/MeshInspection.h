// Loading meshes with the engine under the null driver and reading what the
// game's code will see of them: buffers, their matrices at a frame, boxes.
#pragma once

#include <irrlicht/irrlicht.h>

#include <string>

namespace meshtest {

// One null-driver device for a test program.
irr::IrrlichtDevice* nullDevice();

// Loads a mesh fresh from disk (dropping any cached copy first) the way the
// game and the editor do, through the check before the engine's loader;
// null with `why` when the check or the loader refuses it.
irr::scene::IAnimatedMesh* loadMesh(const std::string& path, std::string* why = nullptr);

// The buffer's matrix after the engine posed the mesh at frame. The engine
// shares one posed mesh per file, so read it right after posing.
irr::core::matrix4 bufferMatrix(irr::scene::IAnimatedMesh* mesh, int frame, unsigned buffer);

// Box of the buffer's vertices moved by its matrix at frame.
irr::core::aabbox3df posedBox(irr::scene::IAnimatedMesh* mesh, int frame, unsigned buffer);

// Nearest distance from point p to any triangle of the buffer posed at frame.
float distanceToBuffer(irr::scene::IAnimatedMesh* mesh, int frame, unsigned buffer, const irr::core::vector3df& p);

bool matricesEqual(const irr::core::matrix4& a, const irr::core::matrix4& b, float tolerance);

std::string describe(const irr::core::matrix4& m);

} // namespace meshtest
