#pragma once
// Where the images of the scene items come from. A level names its
// textures by paths inside the game's folder, so an image the author picks
// elsewhere is copied into "Data/Texture/" first, asking before it replaces
// a different image of that name. A picture the game would not show (no
// PNG or JPEG, damaged, too large) is refused before a byte is written, and
// so is a name of one of the game's own textures and an image that cannot be
// brought there (the author is told why). A saved level never names a
// texture that is not there.
#include <functional>
#include <string>
#include "editor/app/EditorGlobals.h"
#include "platform/FileDialog.h"

namespace editor {

extern const char* const TextureFolder;   // "Data/Texture/"

// The request of the image dialog: PNG files.
tolvar::FileDialogRequest imageRequest();

// Brings `picked` into the texture folder and calls `adopted` with the path
// the level names it by, "Data/Texture/<name>" (the name's bytes kept).
// The picture's bytes are copied as they are, once the game's own image
// check and decoder take them. Calls nothing when the author declines to
// replace an image or the image is refused (the author is told why).
void adoptTexture(const std::string& picked, std::function<void(const std::string& stored)> adopted);

}  // namespace editor
