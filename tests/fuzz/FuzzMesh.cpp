// Any bytes as a mesh file: the check must not crash, and whatever it
// accepts the engine's own loader must load, and the mesh be posed as a
// toy poses it, without a sanitizer report.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <irrlicht.h>
#include "FuzzEngine.h"
#include "format/MeshFile.h"

namespace {

using fuzzing::check;

irr::scene::ISceneManager* headlessScene() { return fuzzing::nullDevice()->getSceneManager(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    irr::scene::ISceneManager* scene = headlessScene();
    const char* text = reinterpret_cast<const char*>(data);
    std::string why;
    if (!tolvar::checkMeshText(text, size, why)) {
        check(!why.empty());
        return 0;
    }
    irr::scene::IAnimatedMesh* mesh = tolvar::loadCheckedMeshBytes(scene, "Data/Mesh/fuzz.x", text, size, why);
    check(mesh != nullptr);
    irr::scene::IMesh* posed = mesh->getMesh(0);
    check(posed != nullptr);
    for (irr::u32 b = 0; b < posed->getMeshBufferCount(); ++b)
        check(posed->getMeshBuffer(b)->getIndexCount() > 0);
    // The engine keeps a loaded mesh under its name; the next input is a file of its own.
    scene->getMeshCache()->removeMesh(mesh);
    return 0;
}
