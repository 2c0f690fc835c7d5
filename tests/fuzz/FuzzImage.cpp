// Any bytes as an image file: the header check must not crash, and what it
// accepts the engine's decoder of its format must decode or refuse without
// a sanitizer report, as a level's background would be loaded.
//
// With TOLVAR_FUZZ_JPEG_SEED set to a path, the target first writes there a
// small JPEG made by the engine's own writer: the generators write only
// PNG, and the fuzz script seeds the JPEG side with it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <irrlicht.h>
#include "FuzzEngine.h"
#include "format/ImageFile.h"
#include "platform/ImageHeader.h"

namespace {

using fuzzing::check;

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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (const char* seed = std::getenv("TOLVAR_FUZZ_JPEG_SEED"))
        writeJpegSeed(seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    irr::IrrlichtDevice* device = fuzzing::nullDevice();
    const char* bytes = reinterpret_cast<const char*>(data);
    std::string why;
    const bool accepted = tolvar::checkImageHeader(bytes, size, why);
    check(accepted == why.empty());
    if (accepted)
        check(tolvar::looksLikeImage("", bytes, size));
    tolvar::looksLikeImage("fuzz", bytes, size);
    if (!accepted)
        return 0;
    irr::video::IVideoDriver* driver = device->getVideoDriver();
    irr::video::ITexture* texture =
        tolvar::loadCheckedTextureBytes(driver, device->getFileSystem(), "fuzz.png", bytes, size, why);
    // The driver keeps a texture under its name; the next input is a file of its own.
    if (texture)
        driver->removeTexture(texture);
    else
        check(!why.empty());
    return 0;
}
