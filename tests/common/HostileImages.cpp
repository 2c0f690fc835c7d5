/*
 * Builds PNG and JPEG byte strings for the image-loader tests. The PNGs get a hand-written header
 * of any size, and their image data is deflated from zeros fed in 1 MiB pieces, so a huge claimed
 * image stays a small file. The JPEGs come from the engine's writer, from libjpeg in memory, or
 * from segments put together here. The editing helpers walk marker segments by their length
 * fields, and they work on whole finished files.
 */
#include "common/HostileImages.h"

#include <cstdio>
#include <cstdlib>
#include <vector>
#include <irrlicht.h>
#include <jpeglib.h>
#include <zlib.h>

namespace hostile {

namespace {

// Most significant byte first, the order PNG uses for lengths, sizes and checksums, and only the
// low 32 bits are kept: 0x0102 gives the bytes 00 00 01 02.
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
    // Zero-initialised so that zlib's allocator fields are null and it uses its default allocator.
    z_stream stream = {};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    // Input comes from one zero block reused on every step, so memory stays fixed however large
    // total is. Output drains through a 64 KiB window.
    std::vector<unsigned char> zeros(1u << 20, 0);
    std::vector<unsigned char> out(1u << 16);
    std::string compressed;
    int flush = Z_NO_FLUSH;
    do {
        // Each pass feeds at most 1 MiB, and the pass that brings total to zero finishes the
        // stream. A total of zero from the start gives one empty finishing pass.
        const unsigned long long step = total < zeros.size() ? total : zeros.size();
        total -= step;
        stream.next_in = zeros.data();
        stream.avail_in = static_cast<uInt>(step);
        flush = total == 0 ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled output window means deflate may still have more to write, so it is
        // called again. A partly filled window means this input is used up.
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
    // The checksum covers the type and the data but not the length field, and the length counts
    // the data only.
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return bigEndian32(data.size()) + typed + bigEndian32(crc);
}

std::string greyPng(unsigned width, unsigned height)
{
    // Bit depth 1, grey, deflate, adaptive filters, no interlace.
    const std::string header = bigEndian32(width) + bigEndian32(height) + std::string("\x01\x00\x00\x00\x00", 5);
    // Each row is one filter byte plus width bits rounded up to whole bytes: width 10 gives 1 + 2
    // = 3 bytes.
    const unsigned long long rowBytes = 1 + (width + 7ull) / 8;
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
           + pngChunk("IDAT", deflatedZeros(rowBytes * height)) + pngChunk("IEND", "");
}

std::string rgb16Png(unsigned width, unsigned height)
{
    // Bit depth 16, RGB, deflate, adaptive filters, no interlace.
    const std::string header = bigEndian32(width) + bigEndian32(height) + std::string("\x10\x02\x00\x00\x00", 5);
    // Three 16-bit samples make 6 bytes per pixel, plus the filter byte: width 4 gives 25 bytes
    // per row.
    const unsigned long long rowBytes = 1 + 6ull * width;
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
           + pngChunk("IDAT", deflatedZeros(rowBytes * height)) + pngChunk("IEND", "");
}

std::string engineJpeg(unsigned width, unsigned height)
{
    // A null-driver device is enough here, because only image creation and the JPEG writer are
    // used and no window is needed.
    irr::SIrrlichtCreationParameters params;
    params.DriverType = irr::video::EDT_NULL;
    params.LoggingLevel = irr::ELL_NONE;
    irr::IrrlichtDevice* device = irr::createDeviceEx(params);
    if (!device)
        return std::string();
    irr::video::IVideoDriver* driver = device->getVideoDriver();
    irr::video::IImage* image = driver->createImage(irr::video::ECF_R8G8B8, irr::core::dimension2du(width, height));
    for (irr::u32 y = 0; y < height; ++y)
        for (irr::u32 x = 0; x < width; ++x)
            image->setPixel(x, y, irr::video::SColor(255, x * 8, y * 10, 128));
    // The JPEG is written through a memory file into this fixed 64 KiB buffer, which stays owned
    // by the vector because of the false argument. The file's position after writing is the JPEG's
    // length.
    std::vector<char> buffer(1u << 16);
    irr::io::IWriteFile* file = device->getFileSystem()->createMemoryWriteFile(
        buffer.data(), static_cast<irr::s32>(buffer.size()), "picture.jpg", false);
    std::string jpeg;
    // An empty string comes back when the memory file cannot be made or the writer fails, and
    // everything created is dropped either way.
    if (file && driver->writeImageToFile(image, file, 90))
        jpeg.assign(buffer.data(), static_cast<size_t>(file->getPos()));
    if (file)
        file->drop();
    image->drop();
    device->drop();
    return jpeg;
}

namespace {

// A JPEG of a colour pattern written by libjpeg: progressive with its usual
// ten scans, or baseline with Huffman tables made for the picture and no
// JFIF header, the smallest file libjpeg writes.
std::string libjpegPicture(unsigned width, unsigned height, bool progressive)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    // libjpeg allocates out itself and sets outSize when compression finishes, so the result is
    // copied into a string and out is freed afterwards.
    jpeg_mem_dest(&info, &out, &outSize);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults must come after the size and colour space, which they depend on. The quality
    // and progression settings must come after the defaults, or the defaults would overwrite them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    if (progressive) {
        jpeg_simple_progression(&info);
    } else {
        info.optimize_coding = TRUE;
        info.write_JFIF_header = FALSE;
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(width * 3);
    // libjpeg advances next_scanline once for each row written, so y is always the row being
    // filled. The casts wrap the pattern's values into 0..255.
    while (info.next_scanline < height) {
        const unsigned y = info.next_scanline;
        for (unsigned x = 0; x < width; ++x) {
            row[x * 3] = static_cast<unsigned char>(x * 7 + y);
            row[x * 3 + 1] = static_cast<unsigned char>(y * 5);
            row[x * 3 + 2] = static_cast<unsigned char>((x ^ y) * 3);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string jpeg(reinterpret_cast<const char*>(out), outSize);
    std::free(out);
    return jpeg;
}

}  // namespace

std::string progressiveJpeg(unsigned width, unsigned height)
{
    return libjpegPicture(width, height, true);
}

std::string smallJpeg(unsigned width, unsigned height)
{
    return libjpegPicture(width, height, false);
}

std::string jpegSegment(unsigned char marker, const std::string& data)
{
    // The length counts its own two bytes plus the data but not the marker: 5 data bytes give 7,
    // written high byte first. Only 16 bits of it fit.
    const size_t length = data.size() + 2;
    return std::string{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8),
                       static_cast<char>(length & 0xFF)}
           + data;
}

std::string emptyScansJpeg(unsigned width, unsigned height, unsigned scans)
{
    // One quantization table of ones; one DC Huffman table of one code.
    const std::string table = quantizationTable(0);
    std::string huffman = std::string(1, '\0') + std::string(1, '\1') + std::string(15, '\0') + std::string(1, '\0');
    const std::string frame{8,
                            static_cast<char>(height >> 8),
                            static_cast<char>(height & 0xFF),
                            static_cast<char>(width >> 8),
                            static_cast<char>(width & 0xFF),
                            1,
                            1,
                            0x11,
                            0};
    // A DC scan of the one component: spectral 0..0, no approximation.
    const std::string scan = jpegSegment(0xDA, std::string{1, 1, 0, 0, 0, 0});
    // The order is start of image, quantization table, progressive frame and Huffman table, then
    // the same scan repeated with nothing between the copies, then the end marker.
    std::string jpeg = std::string("\xFF\xD8", 2) + jpegSegment(0xDB, table) + jpegSegment(0xC2, frame)
                       + jpegSegment(0xC4, huffman);
    // Reserving the space first stops a large scan count from growing the string through repeated
    // reallocation.
    jpeg.reserve(jpeg.size() + scans * scan.size() + 2);
    for (unsigned i = 0; i < scans; ++i)
        jpeg += scan;
    return jpeg + std::string("\xFF\xD9", 2);
}

std::string quantizationTable(unsigned char precisionAndIndex)
{
    // Sixty-four one-byte entries follow the first byte.
    return std::string(1, static_cast<char>(precisionAndIndex)) + std::string(64, '\x01');
}

std::string lostFrameJpeg()
{
    // The frame size is edited first, and only then is the table added, so that it lands after the
    // scan, just before the end marker.
    return beforeEnd(withFrameSize(smallJpeg(8, 8), 8192, 8192), jpegSegment(0xDB, quantizationTable(5)));
}

std::string beforeEnd(const std::string& jpeg, const std::string& segment)
{
    // A string too short to hold an end marker comes back unchanged. Otherwise the last two bytes
    // are taken as the end marker without being checked.
    if (jpeg.size() < 2)
        return jpeg;
    return jpeg.substr(0, jpeg.size() - 2) + segment + jpeg.substr(jpeg.size() - 2);
}

std::string firstScan(const std::string& jpeg)
{
    const size_t start = jpeg.find("\xFF\xDA");
    if (start == std::string::npos)
        return std::string();
    // The scan's data ends at the first marker that is no stuffed byte and
    // no restart marker.
    size_t at = start + 2 + (static_cast<size_t>(static_cast<unsigned char>(jpeg[start + 2])) << 8
                             | static_cast<unsigned char>(jpeg[start + 3]));
    while (at + 1 < jpeg.size()) {
        const unsigned char next = static_cast<unsigned char>(jpeg[at + 1]);
        // FF 00 is a stuffed data byte and FF D0..D7 are restart markers, so both stay in the
        // scan, while any other FF pair ends it. When no such pair appears, everything up to the
        // last byte is taken.
        if (static_cast<unsigned char>(jpeg[at]) == 0xFF && next != 0 && (next < 0xD0 || next > 0xD7))
            break;
        ++at;
    }
    return jpeg.substr(start, at - start);
}

// Walks the segments from just after the start-of-image marker, stepping by each length field.
// Markers C0..CF are frames except C4 (Huffman tables), C8 and CC. The offset returned points at
// the frame's length field. The walk gives npos once a segment does not start with FF or the walk
// runs past the data.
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
    // The length, precision and four size bytes must all lie inside the data. Width 8192 is then
    // written as 0x20 0x00.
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
