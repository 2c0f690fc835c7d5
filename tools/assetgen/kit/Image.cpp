/*
 * Encodes a painted Image to PNG bytes through a null-driver device: each pixel is converted to
 * 8-bit ARGB, the image is written to an in-memory file over a local buffer, and the bytes written
 * are copied out.
 */
#include "Image.h"

#include <irrlicht/irrlicht.h>

#include <algorithm>
#include <vector>

namespace assetgen {

namespace {

irr::u32 channel(double v)
{
    // Clamps, then rounds to nearest: 0.5 gives 127.5 + 0.5, which is 128.
    return irr::u32(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5);
}

} // namespace

PngEncoder::PngEncoder()
{
    irr::SIrrlichtCreationParameters params;
    params.DriverType = irr::video::EDT_NULL;
    params.LoggingLevel = irr::ELL_ERROR;
    // May leave device null; ready() and encode both check for that.
    device = irr::createDeviceEx(params);
}

PngEncoder::~PngEncoder()
{
    if (device)
        device->drop();
}

bool PngEncoder::encode(const Image& image, std::string& bytes)
{
    // Rejects zero or negative sizes before any image is created.
    if (!device || image.width <= 0 || image.height <= 0)
        return false;
    irr::video::IVideoDriver* driver = device->getVideoDriver();
    irr::video::IImage* out = driver->createImage(irr::video::ECF_A8R8G8B8,
                                                  irr::core::dimension2du(image.width, image.height));
    if (!out)
        return false;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Colour& c = image.at(x, y);
            // SColor takes alpha first.
            out->setPixel(x, y, irr::video::SColor(channel(c.a), channel(c.r), channel(c.g), channel(c.b)));
        }
    // PNG never grows much past the raw pixels; leave room for headers.
    std::vector<char> buffer(size_t(image.width) * image.height * 4 + 65536);
    // A 64 x 64 image gets 16384 + 65536 bytes. The false argument leaves the buffer owned by the
    // vector.
    irr::io::IWriteFile* file = device->getFileSystem()->createMemoryWriteFile(
        buffer.data(), irr::s32(buffer.size()), "image.png", false);
    bool ok = file && driver->writeImageToFile(out, file);
    if (ok)
        bytes.assign(buffer.data(), size_t(file->getPos()));
    if (file)
        file->drop();
    out->drop();
    return ok;
}

} // namespace assetgen
