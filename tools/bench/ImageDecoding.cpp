// The engine's PNG and JPEG readers against our decoder, on the same bytes:
// the largest picture the game takes, and the textures the largest level
// loads.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>
#include "Bench.h"
#include "BenchSupport.h"
#include "app/FrameCosts.h"
#include "common/TempFolder.h"
#include "extensions/EngineHandles.h"
#include "platform/ImageDecoder.h"
#include "platform/ImageHeader.h"

namespace bench {

namespace {

// The engine's own reader of a format. Ours, put in front of them when the
// session's device was made, is the last loader and claims every name, so
// it is left out.
irr::video::IImageLoader* engineReader(const char* probeName)
{
    for (irr::u32 i = videoDriver->getImageLoaderCount() - 1; i-- > 0;)
        if (videoDriver->getImageLoader(i)->isALoadableFileExtension(probeName))
            return videoDriver->getImageLoader(i);
    return nullptr;
}

// As the game read an image before our decoder: the header check, then
// the engine's reader of the format. Ours checks the header first as well.
irr::video::IImage* engineDecode(const std::string& bytes)
{
    std::string why;
    if (!tolvar::checkImageHeader(bytes.data(), bytes.size(), why))
        return nullptr;
    const bool png = bytes.compare(0, 4, "\x89PNG") == 0;
    irr::video::IImageLoader* reader = engineReader(png ? "image.png" : "image.jpg");
    if (!reader)
        return nullptr;
    irr::io::IReadFile* file = device->getFileSystem()->createMemoryReadFile(
        const_cast<char*>(bytes.data()), static_cast<irr::s32>(bytes.size()), "image", false);
    irr::video::IImage* image = reader->loadImage(file);
    file->drop();
    return image;
}

irr::video::IImage* ourDecode(const std::string& bytes)
{
    std::string why;
    return tolvar::decodeImage(videoDriver, bytes.data(), bytes.size(), why);
}

// Seconds to decode every picture once; negative when one fails.
double decodeAll(const std::vector<std::string>& pictures,
                 const std::function<irr::video::IImage*(const std::string&)>& decode)
{
    const double start = steadySeconds();
    for (const std::string& bytes : pictures) {
        irr::video::IImage* image = decode(bytes);
        if (!image)
            return -1.0;
        image->drop();
    }
    return steadySeconds() - start;
}

// The best of `runs` decodes by each reader, in milliseconds, taken in
// turns so that a busy moment of the machine falls on both alike.
void row(const std::string& what, const std::vector<std::string>& pictures, int runs)
{
    double theirs = 1e30, ours = 1e30;
    for (int run = 0; run < runs; ++run) {
        theirs = std::min(theirs, decodeAll(pictures, engineDecode));
        ours = std::min(ours, decodeAll(pictures, ourDecode));
    }
    std::printf("| %s | %.1f ms | %.1f ms |\n", what.c_str(), theirs * 1000.0, ours * 1000.0);
}

// A picture of gradients and fine detail, as a texture has both.
irr::video::IImage* testPicture(irr::u32 side, bool alpha)
{
    irr::video::IImage* image = videoDriver->createImage(alpha ? irr::video::ECF_A8R8G8B8 : irr::video::ECF_R8G8B8,
                                                         irr::core::dimension2du(side, side));
    for (irr::u32 y = 0; y < side; ++y)
        for (irr::u32 x = 0; x < side; ++x) {
            const irr::u32 grain = (x * 2654435761u ^ y * 40503u) >> 28;
            image->setPixel(x, y, irr::video::SColor(255 - ((x + y) >> 6) % 256, (x >> 5) % 256 + grain,
                                                     (y >> 5) % 256, ((x ^ y) & 0xFF)));
        }
    return image;
}

std::string writtenPicture(const Options& options, irr::video::IImage* image, const char* name)
{
    const std::string path = options.scratch + "/" + name;
    if (!videoDriver->writeImageToFile(image, path.c_str(), 90))
        return std::string();
    return readTextFile(path);
}

}  // namespace

void imageDecoding(const Options& options)
{
    if (!videoDriver)
        return;
    const irr::u32 side = options.quick ? 1024 : 8192;
    const int runs = options.quick ? 3 : 5;
    std::printf("\n## Image decoding, the engine's reader against ours (best of %d)\n\n", runs);
    std::printf("| what | engine's reader | ours |\n|---|---|---|\n");
    irr::video::IImage* rgba = testPicture(side, true);
    const std::string png = writtenPicture(options, rgba, "largest.png");
    rgba->drop();
    irr::video::IImage* rgb = testPicture(side, false);
    const std::string jpeg = writtenPicture(options, rgb, "largest.jpg");
    rgb->drop();
    const std::string size = std::to_string(side) + " x " + std::to_string(side);
    row("PNG of " + size + " with alpha (" + std::to_string(png.size() >> 10) + " KiB)", {png}, runs);
    row("JPEG of " + size + " (" + std::to_string(jpeg.size() >> 10) + " KiB)", {jpeg}, runs);

    // Every texture the driver holds once the largest level is loaded.
    const CatalogueLevel level = largestLevel();
    if (level.file.empty())
        return;
    startLevel(level.id);
    std::vector<std::string> textures;
    for (irr::u32 i = 0; i < videoDriver->getTextureCount(); ++i) {
        const std::string name = videoDriver->getTextureByIndex(i)->getName().getPath().c_str();
        const std::string bytes = readTextFile(name);
        if (!bytes.empty())
            textures.push_back(bytes);
    }
    destroyLevel();
    row("the " + std::to_string(textures.size()) + " textures held after loading " + level.file, textures, runs);
}

}  // namespace bench
