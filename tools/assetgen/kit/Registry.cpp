/*
 * Asset makers register themselves through the constructors of static entry objects, which append
 * to two lists that are built on first use. registeredMeshes and registeredTextures return copies
 * sorted by path, holding only the entries whose constructors have already run.
 */
#include "Registry.h"

#include <algorithm>

namespace assetgen {

namespace {

// Function-local lists: registrations run during static initialisation, in
// an order between files that nobody controls.
std::vector<RegisteredMesh>& meshList()
{
    static std::vector<RegisteredMesh> list;
    return list;
}

std::vector<RegisteredTexture>& textureList()
{
    static std::vector<RegisteredTexture> list;
    return list;
}

} // namespace

MeshEntry::MeshEntry(const char* path, MeshMaker make)
{
    // Duplicate paths are not checked; both entries are kept.
    meshList().push_back({path, make});
}

TextureEntry::TextureEntry(const char* path, TextureMaker make)
{
    textureList().push_back({path, make});
}

std::vector<RegisteredMesh> registeredMeshes()
{
    std::vector<RegisteredMesh> list = meshList();
    // The sort works on a copy, leaving the list in registration order. std::sort is not stable,
    // so entries with the same path can come out in either order.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return list;
}

std::vector<RegisteredTexture> registeredTextures()
{
    std::vector<RegisteredTexture> list = textureList();
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return list;
}

} // namespace assetgen
