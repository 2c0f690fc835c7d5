#pragma once
// Every mesh either program shows is loaded here. The engine's .x loader
// trusts what it reads: a file cut short, a count that promises more than
// follows or an index past its list sends it reading and writing past its
// buffers. So the bytes are checked first against the text .x structure our
// mesh generator writes, and only bytes that hold exactly that, with
// nothing after it, reach the engine's loader.
#include <cstddef>
#include <string>

namespace irr {
namespace scene {
class IAnimatedMesh;
class ISceneManager;
}  // namespace scene
}  // namespace irr

namespace tolvar {

// Many times the largest mesh the generator writes.
const size_t MaxMeshFileBytes = 16u << 20;

// A mesh file that could not be loaded, and why; `file` is empty while
// nothing was refused.
struct MeshRefusal {
    std::string file;
    std::string why;
};

// Whether the bytes hold a sound text mesh: the "xof 0303txt 0032" header,
// then frames with their matrix and meshes, then at most one animation
// set; every count followed by exactly that many entries, every index
// inside its list, every block closed, and only blanks after the last one.
// False with `why` (what is wrong, where, on which line) otherwise.
bool checkMeshText(const char* text, size_t size, std::string& why);

// The mesh at `path` as the scene manager names it: the loaded one when
// the engine holds it already; else the data file of that name in any
// letter case (a regular file of at most MaxMeshFileBytes, its type and
// size known before it is read), checked, then handed to the engine's
// loader. Null with `why` when the file is missing, is a folder or not a
// regular file, is too large, unreadable or refused.
irr::scene::IAnimatedMesh* loadCheckedMesh(irr::scene::ISceneManager* scene, const char* path, std::string& why);

// The same for bytes already read: checked, then loaded and kept by the
// engine under `path`.
irr::scene::IAnimatedMesh* loadCheckedMeshBytes(irr::scene::ISceneManager* scene, const char* path,
                                                const char* bytes, size_t size, std::string& why);

}  // namespace tolvar
