#include "common/HostileImages.h"

#include <vector>
#include <irrlicht.h>
#include <zlib.h>

namespace hostile {

namespace {

std::string bigEndian32(unsigned long value)
{
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
    return out;
}

// Deflates `total` zero bytes (the rows with their filter bytes, all zero).
std::string deflatedZeros(unsigned long long total)
{
    z_stream stream = {};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::vector<unsigned char> zeros(1u << 20, 0);
    std::vector<unsigned char> out(1u << 16);
    std::string compressed;
    int flush = Z_NO_FLUSH;
    do {
        const unsigned long long step = total < zeros.size() ? total : zeros.size();
        total -= step;
        stream.next_in = zeros.data();
        stream.avail_in = static_cast<uInt>(step);
        flush = total == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            compressed.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);
    return compressed;
}

}  // namespace

std::string pngChunk(const std::string& type, const std::string& data)
{
    const std::string typed = type + data;
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return bigEndian32(data.size()) + typed + bigEndian32(crc);
}

std::string greyPng(unsigned width, unsigned height)
{
    // Bit depth 1, grey, deflate, adaptive filters, no interlace.
    const std::string header = bigEndian32(width) + bigEndian32(height) + std::string("\x01\x00\x00\x00\x00", 5);
    const unsigned long long rowBytes = 1 + (width + 7ull) / 8;
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
           + pngChunk("IDAT", deflatedZeros(rowBytes * height)) + pngChunk("IEND", "");
}

std::string engineJpeg()
{
    irr::SIrrlichtCreationParameters params;
    params.DriverType = irr::video::EDT_NULL;
    params.LoggingLevel = irr::ELL_NONE;
    irr::IrrlichtDevice* device = irr::createDeviceEx(params);
    if (!device)
        return std::string();
    irr::video::IVideoDriver* driver = device->getVideoDriver();
    irr::video::IImage* image = driver->createImage(irr::video::ECF_R8G8B8, irr::core::dimension2du(32, 24));
    for (irr::u32 y = 0; y < 24; ++y)
        for (irr::u32 x = 0; x < 32; ++x)
            image->setPixel(x, y, irr::video::SColor(255, x * 8, y * 10, 128));
    std::vector<char> buffer(1u << 16);
    irr::io::IWriteFile* file = device->getFileSystem()->createMemoryWriteFile(
        buffer.data(), static_cast<irr::s32>(buffer.size()), "picture.jpg", false);
    std::string jpeg;
    if (file && driver->writeImageToFile(image, file, 90))
        jpeg.assign(buffer.data(), static_cast<size_t>(file->getPos()));
    if (file)
        file->drop();
    image->drop();
    device->drop();
    return jpeg;
}

size_t frameHeaderAt(const std::string& jpeg)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(jpeg[i]); };
    size_t at = 2;
    while (at + 4 <= jpeg.size() && byte(at) == 0xFF) {
        const unsigned marker = byte(at + 1);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return at + 2;
        at += 2 + (static_cast<size_t>(byte(at + 2)) << 8 | byte(at + 3));
    }
    return std::string::npos;
}

std::string withFrameSize(const std::string& jpeg, unsigned width, unsigned height)
{
    const size_t frame = frameHeaderAt(jpeg);
    if (frame == std::string::npos || frame + 7 > jpeg.size())
        return jpeg;
    std::string edited = jpeg;
    // Length (2), precision (1), then height and width, two bytes each.
    edited[frame + 3] = static_cast<char>(height >> 8);
    edited[frame + 4] = static_cast<char>(height & 0xFF);
    edited[frame + 5] = static_cast<char>(width >> 8);
    edited[frame + 6] = static_cast<char>(width & 0xFF);
    return edited;
}

}  // namespace hostile
