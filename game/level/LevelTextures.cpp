#include "level/LevelTextures.h"

#include <algorithm>
#include <unordered_set>
#include <irrlicht.h>
#include "format/ImageFile.h"

using namespace irr;

namespace {

using TextureSet = std::unordered_set<const video::ITexture*>;

void addMaterial(const video::SMaterial& material, TextureSet& used)
{
    for (u32 layer = 0; layer < video::MATERIAL_MAX_TEXTURES; ++layer)
        if (const video::ITexture* texture = material.getTexture(layer))
            used.insert(texture);
}

void addNode(scene::ISceneNode* node, TextureSet& used)
{
    for (u32 i = 0; i < node->getMaterialCount(); ++i)
        addMaterial(node->getMaterial(i), used);
    for (scene::ISceneNode* child : node->getChildren())
        addNode(child, used);
}

// What the scene and the cached meshes draw with.
TextureSet texturesDrawn(scene::ISceneManager* scene)
{
    TextureSet used;
    if (!scene)
        return used;
    addNode(scene->getRootSceneNode(), used);
    scene::IMeshCache* meshes = scene->getMeshCache();
    for (u32 m = 0; m < meshes->getMeshCount(); ++m) {
        scene::IAnimatedMesh* mesh = meshes->getMeshByIndex(m);
        for (u32 b = 0; mesh && b < mesh->getMeshBufferCount(); ++b)
            addMaterial(mesh->getMeshBuffer(b)->getMaterial(), used);
    }
    return used;
}

}  // namespace

video::ITexture* LevelTextures::load(IrrlichtDevice* device, const std::string& file)
{
    video::IVideoDriver* driver = device->getVideoDriver();
    const u32 before = driver->getTextureCount();
    video::ITexture* texture = tolvar::loadCheckedTexture(device, file.c_str());
    // A texture the driver held already is found, not made: it is not the level's.
    if (texture && driver->getTextureCount() > before &&
        std::find(noted.begin(), noted.end(), texture) == noted.end())
        noted.push_back(texture);
    return texture;
}

void LevelTextures::release(video::IVideoDriver* driver, scene::ISceneManager* scene)
{
    if (noted.empty() || !driver)
        return;
    // Only what the driver still holds is looked at: a texture someone else
    // removed meanwhile is gone, and its pointer is not to be followed.
    TextureSet cached;
    for (u32 i = 0; i < driver->getTextureCount(); ++i)
        cached.insert(driver->getTextureByIndex(i));
    const TextureSet drawn = texturesDrawn(scene);
    std::vector<video::ITexture*> stillUsed;
    for (video::ITexture* texture : noted) {
        if (!cached.count(texture))
            continue;
        // The driver's cache holds one reference; any other is someone's.
        if (texture->getReferenceCount() > 1 || drawn.count(texture))
            stillUsed.push_back(texture);
        else
            driver->removeTexture(texture);
    }
    noted.swap(stillUsed);
}
