/*
 * Builds inputs for the level texture tests and inspects the driver's textures, using the globals
 * videoDriver and sceneManager. colourPng writes a PNG by hand: one pixel row, repeated, is
 * deflated bit by bit into a single IDAT chunk. levelWithSky edits the example level's text, and
 * texturesNamed counts the driver's textures by the end of their names. textureGivenBackButDrawn
 * takes a snapshot of the driver's texture list. It then walks the scene graph and the mesh cache,
 * and stops at the first material layer whose texture is outside that snapshot.
 */
#include "LevelTextureChecks.h"

#include <set>
#include <stdexcept>
#include <vector>
#include <zlib.h>
#include "app/Globals.h"
#include "common/HostileImages.h"
#include "common/TempFolder.h"

using namespace irr;

namespace textures {

std::string colourPng(unsigned side, unsigned char red, unsigned char green, unsigned char blue)
{
    // A scanline is one filter byte plus three bytes per pixel, so side 4 gives 13 bytes. Every
    // row is the same, so this one buffer is fed in side times.
    std::vector<unsigned char> row(1 + 3 * static_cast<size_t>(side));
    row[0] = 0;  // no filter
    for (unsigned x = 0; x < side; ++x) {
        row[1 + 3 * x] = red;
        row[2 + 3 * x] = green;
        row[3 + 3 * x] = blue;
    }
    z_stream zs{};
    if (deflateInit(&zs, Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("deflateInit failed");
    std::string idat;
    unsigned char out[1 << 16];
    // The loop runs side + 1 times; the last pass has no input and only finishes the stream with
    // Z_FINISH.
    for (unsigned y = 0; y <= side; ++y) {
        const bool last = y == side;
        zs.next_in = last ? nullptr : row.data();
        zs.avail_in = last ? 0 : static_cast<uInt>(row.size());
        // Runs deflate again while it fills the whole 64 KiB buffer, since more output may still
        // be waiting.
        do {
            zs.next_out = out;
            zs.avail_out = sizeof out;
            deflate(&zs, last ? Z_FINISH : Z_NO_FLUSH);
            idat.append(reinterpret_cast<char*>(out), sizeof out - zs.avail_out);
        } while (zs.avail_out == 0);
    }
    deflateEnd(&zs);
    std::string header;
    // Width, then height, each as four bytes with the high byte first: 8192 becomes 00 00 20 00.
    for (unsigned value : {side, side})
        for (int shift = 24; shift >= 0; shift -= 8)
            header += static_cast<char>((value >> shift) & 0xFF);
    // Bit depth 8 and colour type 2 (truecolour), then compression, filter and interlace methods
    // 0.
    header += {8, 2, 0, 0, 0};  // 8-bit RGB
    return std::string("\x89PNG\r\n\x1a\n", 8) + hostile::pngChunk("IHDR", header) + hostile::pngChunk("IDAT", idat) +
           hostile::pngChunk("IEND", "");
}

std::string levelWithSky(const std::string& background)
{
    std::string level = readTextFile("Data/UserLevels/example.xml");
    const std::string sky = "Data/Texture/sky-two.png";
    const size_t at = level.find(sky);
    if (at == std::string::npos)
        throw std::runtime_error("the example level names no sky-two.png");
    // Only the first place the sky is named is replaced.
    return level.replace(at, sky.size(), background);
}

int texturesNamed(const std::string& file)
{
    int found = 0;
    for (u32 i = 0; i < videoDriver->getTextureCount(); ++i) {
        const std::string name = videoDriver->getTextureByIndex(i)->getName().getPath().c_str();
        // This matches on the end of the path, so "a.png" also counts "Data/a.png" and "xa.png".
        found += name.size() >= file.size() && name.compare(name.size() - file.size(), file.size(), file) == 0;
    }
    return found;
}

namespace {

// What names a texture the driver does not hold, or empty.
std::string checkMaterial(const video::SMaterial& material, const std::set<const video::ITexture*>& cached,
                          const std::string& where)
{
    for (u32 layer = 0; layer < video::MATERIAL_MAX_TEXTURES; ++layer) {
        const video::ITexture* texture = material.getTexture(layer);
        if (!texture)
            continue;
        // Read whatever it is: a freed texture is then a fault the sanitizers name.
        const int references = texture->getReferenceCount();
        // A texture pointer missing from the snapshot, or one with no references left, is
        // reported.
        if (!cached.count(texture) || references < 1)
            return where + " draws with a texture the driver gave back";
    }
    return "";
}

std::string checkNode(scene::ISceneNode* node, const std::set<const video::ITexture*>& cached)
{
    for (u32 i = 0; i < node->getMaterialCount(); ++i) {
        const std::string found = checkMaterial(node->getMaterial(i), cached, "a scene node");
        if (!found.empty())
            return found;
    }
    for (scene::ISceneNode* child : node->getChildren()) {
        const std::string found = checkNode(child, cached);
        if (!found.empty())
            return found;
    }
    return "";
}

}  // namespace

std::string textureGivenBackButDrawn()
{
    std::set<const video::ITexture*> cached;
    for (u32 i = 0; i < videoDriver->getTextureCount(); ++i)
        cached.insert(videoDriver->getTextureByIndex(i));
    // The mesh cache is searched only if the scene graph reported nothing.
    std::string found = checkNode(sceneManager->getRootSceneNode(), cached);
    scene::IMeshCache* meshes = sceneManager->getMeshCache();
    for (u32 m = 0; found.empty() && m < meshes->getMeshCount(); ++m) {
        scene::IAnimatedMesh* mesh = meshes->getMeshByIndex(m);
        const std::string where = std::string("the cached mesh ") + meshes->getMeshName(m).getPath().c_str();
        for (u32 b = 0; found.empty() && b < mesh->getMeshBufferCount(); ++b)
            found = checkMaterial(mesh->getMeshBuffer(b)->getMaterial(), cached, where);
    }
    return found;
}

}  // namespace textures
