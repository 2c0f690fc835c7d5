#include "format/ImageFile.h"

#include <new>
#include <irrlicht.h>
#include "platform/DataLookup.h"
#include "platform/ImageDecoder.h"

namespace tolvar {

namespace {

bool canLoad(irr::video::IVideoDriver* driver, irr::io::IFileSystem* fileSystem, const char* path, std::string& why)
{
    why.clear();
    if (driver && fileSystem && path && *path)
        return true;
    why = !path || !*path ? "no image named" : "no driver to load it with";
    return false;
}

// What getTexture(path) looks for before it opens a file: the absolute
// name, then the name as given.
irr::video::ITexture* heldTexture(irr::video::IVideoDriver* driver, irr::io::IFileSystem* fileSystem,
                                  const char* path)
{
    if (irr::video::ITexture* held = driver->findTexture(fileSystem->getAbsolutePath(path)))
        return held;
    return driver->findTexture(path);
}

// The engine names a texture by the file it opened: through the data
// folder's index that is the absolute name of the file as it is on disk,
// whatever letter case the path was given in; else the file it opened by
// the path's absolute name.
irr::io::path textureName(irr::io::IFileSystem* fileSystem, const char* path)
{
    const std::string onDisk = findDataFile(path);
    return fileSystem->getAbsolutePath(onDisk.empty() ? irr::io::path(path) : irr::io::path(onDisk.c_str()));
}

}  // namespace

irr::video::ITexture* loadCheckedTexture(irr::video::IVideoDriver* driver, irr::io::IFileSystem* fileSystem,
                                         const char* path, std::string& why)
{
    if (!canLoad(driver, fileSystem, path, why))
        return nullptr;
    if (irr::video::ITexture* held = heldTexture(driver, fileSystem, path))
        return held;
    std::string bytes;
    if (!readDataFile(path, MaxImageFileBytes, bytes, why))
        return nullptr;
    return loadCheckedTextureBytes(driver, fileSystem, path, bytes.data(), bytes.size(), why);
}

irr::video::ITexture* loadCheckedTextureBytes(irr::video::IVideoDriver* driver, irr::io::IFileSystem* fileSystem,
                                              const char* path, const char* bytes, size_t size, std::string& why)
{
    if (!canLoad(driver, fileSystem, path, why))
        return nullptr;
    const irr::io::path name = textureName(fileSystem, path);
    if (irr::video::ITexture* held = driver->findTexture(name))
        return held;
    // Checked and decoded by our own decoder, from the very bytes read.
    irr::video::IImage* image = decodeImage(driver, bytes, size, why);
    if (!image)
        return nullptr;
    // As getTexture would make it: the driver's texture of the image, kept
    // under the file's name. The OpenGL driver's texture makes its own
    // 32-bit copy of the picture (the null driver makes none) inside the
    // engine, which is built without exceptions: when that copy finds no
    // memory, the throw skips the engine's cleanups and loses what it had
    // half made (the texture object, two copies of its name, the copy's
    // image object: a few hundred bytes, and a GL texture name), but the driver
    // holds nothing of it, so the picture is refused like one whose pixels
    // found no memory in the decoder.
    irr::video::ITexture* texture = nullptr;
    try {
        texture = driver->addTexture(name, image);
    } catch (const std::bad_alloc&) {
        why = "no memory for its texture";
    }
    image->drop();
    if (!texture && why.empty())
        why = "the driver made no texture of it";
    return texture;
}

irr::video::ITexture* loadCheckedTexture(irr::IrrlichtDevice* device, const char* path)
{
    if (!device || !path || !*path)
        return nullptr;
    std::string why;
    irr::video::ITexture* texture = loadCheckedTexture(device->getVideoDriver(), device->getFileSystem(), path, why);
    if (!texture && device->getLogger())
        device->getLogger()->log(("Image " + std::string(path) + " not loaded: " + why).c_str(), irr::ELL_WARNING);
    return texture;
}

}  // namespace tolvar
