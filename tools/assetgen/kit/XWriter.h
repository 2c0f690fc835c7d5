// Writes a Model as a DirectX text mesh the way the engine's loader wants:
// one Frame and one Mesh block per part in part order (so buffer i is part i),
// one material per block, normals always, texture coordinates per vertex,
// no scale, and for moving parts position and rotation keys.
#pragma once

#include "Geometry.h"

#include <string>

namespace assetgen {

// The whole file as text. Returns false (and says why in error) when the
// model breaks a loader rule: an empty part, keys more than 90 degrees
// apart, keys out of order, too many vertices for one buffer.
bool writeXText(const Model& model, std::string& out, std::string& error);

// Writes the text to path, only touching the file when its bytes change.
bool writeXFile(const Model& model, const std::string& path, std::string& error);

// Checks the loader rules without writing.
bool checkModel(const Model& model, std::string& error);

} // namespace assetgen
