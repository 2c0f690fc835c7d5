// Any bytes as an image file, by both routes an image takes: as a level's
// background (the header check, then our decoder on the bytes read), and
// as a texture the engine opens itself through the data folder, named by a
// mesh (with the WAL reader's extension) and by a font (with a name no
// reader claims). Neither may crash or leak, and what the engine opens
// reaches no image reader but ours.
//
// With TOLVAR_FUZZ_JPEG_SEED set to a path, the target first writes there a
// small JPEG made by the engine's own writer: the generators write only
// PNG, and the fuzz script seeds the JPEG side with it.
#include <sys/stat.h>
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <irrlicht.h>
#include "FuzzEngine.h"
#include "format/ImageFile.h"
#include "platform/DataLookup.h"
#include "platform/ImageLoader.h"
#include "platform/ImageHeader.h"

namespace {

using fuzzing::check;

const char MeshPath[] = "Data/Mesh/fuzz.x";
const char MeshTexture[] = "Data/Texture/fuzz.wal";
const char FontPath[] = "Data/Texture/fuzz-font.xml";
const char FontTexture[] = "Data/Texture/fuzz.bin";

void writeFile(const std::string& path, const char* bytes, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes, static_cast<std::streamsize>(size));
    check(static_cast<bool>(out));
}

void writeFile(const std::string& path, const std::string& text)
{
    writeFile(path, text.data(), text.size());
}

void writeJpegSeed(const char* path)
{
    irr::video::IVideoDriver* driver = fuzzing::nullDevice()->getVideoDriver();
    irr::video::IImage* image = driver->createImage(irr::video::ECF_R8G8B8, irr::core::dimension2du(24, 16));
    for (irr::u32 y = 0; y < 16; ++y)
        for (irr::u32 x = 0; x < 24; ++x)
            image->setPixel(x, y, irr::video::SColor(255, x * 10, y * 15, 90));
    check(driver->writeImageToFile(image, path, 80));
    image->drop();
}

// A data folder of the target's own, in a temporary folder it works in:
// one triangle mesh and one bitmap font, each naming its texture.
std::string dataFolder;

void removeDataFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

void makeDataFolder()
{
    char folder[] = "/tmp/tolvar-fuzz-image-XXXXXX";
    check(::mkdtemp(folder) != nullptr);
    dataFolder = folder;
    std::atexit(removeDataFolder);
    check(::chdir(folder) == 0);
    check(::mkdir("Data", 0755) == 0 && ::mkdir("Data/Mesh", 0755) == 0 && ::mkdir("Data/Texture", 0755) == 0);
    // The triangle the image tests name their textures in.
    std::ifstream in(TOLVAR_SOURCE_DIR "/tests/hardening/fixtures/textured-triangle.x", std::ios::binary);
    std::string mesh((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t texture = mesh.find("TEXTURE");
    check(texture != std::string::npos);
    writeFile(MeshPath, mesh.replace(texture, 7, MeshTexture));
    writeFile(FontPath, std::string("<?xml version=\"1.0\"?>\n<font type=\"bitmap\">\n"
                                    "<Texture index=\"0\" filename=\"fuzz.bin\" hasAlpha=\"true\"/>\n"
                                    "<c c=\"A\" r=\"0, 0, 4, 4\"/>\n</font>\n"));
    writeFile(MeshTexture, "");
    writeFile(FontTexture, "");
}

irr::IrrlichtDevice* device = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (const char* seed = std::getenv("TOLVAR_FUZZ_JPEG_SEED"))
        writeJpegSeed(seed);
    makeDataFolder();
    device = fuzzing::nullDevice();
    tolvar::mountDataFolder(device->getFileSystem());
    tolvar::installImageDecoder(device);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    std::string why;
    const bool accepted = tolvar::checkImageHeader(bytes, size, why);
    check(accepted == why.empty());
    if (accepted)
        check(tolvar::looksLikeImage("", bytes, size));
    tolvar::looksLikeImage("fuzz", bytes, size);

    irr::video::IVideoDriver* driver = device->getVideoDriver();
    if (accepted) {
        irr::video::ITexture* texture =
            tolvar::loadCheckedTextureBytes(driver, device->getFileSystem(), "fuzz.png", bytes, size, why);
        check(texture || !why.empty());
    }

    // The engine's own routes, through the data folder: a refused image is
    // a mesh or font without its texture.
    writeFile(MeshTexture, bytes, size);
    writeFile(FontTexture, bytes, size);
    irr::scene::ISceneManager* scene = device->getSceneManager();
    if (irr::scene::IAnimatedMesh* mesh = scene->getMesh(MeshPath)) {
        if (mesh->getMeshBufferCount() > 0)
            check(!mesh->getMeshBuffer(0)->getMaterial().getTexture(0) || accepted);
        scene->getMeshCache()->removeMesh(mesh);
    }
    irr::gui::IGUIEnvironment* gui = device->getGUIEnvironment();
    if (irr::gui::IGUIFont* font = gui->getFont(FontPath))
        gui->removeFont(font);
    // The driver keeps a texture under its name; the next input is a file of its own.
    driver->removeAllTextures();
    return 0;
}
