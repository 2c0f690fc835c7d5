#include "platform/ImageDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>
#include <irrlicht.h>
#include <jpeglib.h>
#include <png.h>
#include "platform/ImageHeader.h"

// libpng and libjpeg report errors by longjmp. Each decode keeps everything
// it must free in a struct that lives in the caller of the function that
// calls setjmp, so the jump never skips a destructor and never leaves a
// pointer it needs in an indeterminate local; the caller frees it all.
// Nor does a C++ exception cross their frames or skip that freeing: what
// may throw (the engine's allocation of the pixels, the list of rows) is
// caught where it is thrown and becomes the library's error or a plain
// failure. libpng's and libjpeg's own allocations that fail end in their
// error exits like any other error.

namespace tolvar {

namespace {

// The first bytes of a PNG, enough to tell it from a JPEG once the header
// was checked.
const unsigned char PngStart[4] = {0x89, 'P', 'N', 'G'};

// Ancillary chunks (texts, colour profiles) libpng keeps while it reads:
// our generators write none, a usual picture a handful, so far fewer than
// this; a file of thousands would hold their memory until the end. Beyond
// either bound a chunk is dropped with a warning, as libpng drops chunks it
// cannot keep; the pixels never pass through these limits.
const png_uint_32 MaxPngChunkCache = 128;
const png_alloc_size_t MaxPngChunkBytes = 1u << 20;

// libpng's error texts are a line ("IHDR: CRC error", "Read Error"); a
// longer one is cut.
const size_t PngMessageLength = 160;

// The engine's PNG reader's gamma: a screen of 2.2, and a picture that
// states none taken as sRGB's 1 / 2.2.
const double ScreenGamma = 2.2;
const double UnstatedPngGamma = 0.45455;

// Rows asked of libjpeg at a time: it gives at most its own buffer's height
// a call (a row or two, a few more with scaling), so this is never short.
const JDIMENSION JpegRowsAtOnce = 16;

// The engine's image of that size, or null when there is no memory for its
// pixels. The pixels are allocated here and handed to the image, which
// frees them as its own: the engine's createImage allocates them inside a
// constructor of a library built without exceptions, so its bad_alloc
// would lose the half-made image; nor may it leave a decode with libpng's
// or libjpeg's state unfreed, or cross their frames.
irr::video::IImage* newImage(irr::video::IVideoDriver* driver, irr::video::ECOLOR_FORMAT format,
                             const irr::core::dimension2du& size) noexcept
{
    const size_t bytes = static_cast<size_t>(size.Width) * size.Height
                         * (irr::video::IImage::getBitsPerPixelFromFormat(format) / 8);
    irr::u8* pixels = new (std::nothrow) irr::u8[bytes];
    if (!pixels)
        return nullptr;
    irr::video::IImage* image = nullptr;
    try {
        image = driver->createImageFromData(format, size, pixels, true, true);
    } catch (const std::bad_alloc&) {
        image = nullptr;
    }
    if (!image)
        delete[] pixels;
    return image;
}

// ----- PNG -----

struct PngDecode {
    const unsigned char* bytes = nullptr;
    size_t size = 0;
    size_t at = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    irr::video::IImage* image = nullptr;
    std::vector<png_bytep> rows;
    char message[PngMessageLength] = "";
};

// Room for a pointer to each row, false when there is no memory for them.
bool makeRows(std::vector<png_bytep>& rows, png_uint_32 height) noexcept
{
    try {
        rows.resize(height);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void pngError(png_structp png, png_const_charp text)
{
    PngDecode* decode = static_cast<PngDecode*>(png_get_error_ptr(png));
    std::snprintf(decode->message, sizeof decode->message, "%s", text ? text : "unknown error");
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

void pngRead(png_structp png, png_bytep out, png_size_t count)
{
    PngDecode* decode = static_cast<PngDecode*>(png_get_io_ptr(png));
    if (count > decode->size - decode->at)
        png_error(png, "cut short");
    std::memcpy(out, decode->bytes + decode->at, count);
    decode->at += count;
}

// Reads the picture into decode.image. Every step and transform is the
// engine's own, in the engine's order, so the bytes come out the same.
bool runPng(PngDecode& decode, irr::video::IVideoDriver* driver)
{
    if (setjmp(png_jmpbuf(decode.png)))
        return false;
    png_set_read_fn(decode.png, &decode, pngRead);
    png_set_user_limits(decode.png, MaxImageSide, MaxImageSide);
    png_set_chunk_cache_max(decode.png, MaxPngChunkCache);
    png_set_chunk_malloc_max(decode.png, MaxPngChunkBytes);
    png_read_info(decode.png, decode.info);

    png_uint_32 width = 0, height = 0;
    int depth = 0, colourType = 0;
    png_get_IHDR(decode.png, decode.info, &width, &height, &depth, &colourType, nullptr, nullptr, nullptr);
    if (colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(decode.png);
    if (depth < 8) {
        if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
            png_set_expand_gray_1_2_4_to_8(decode.png);
        else
            png_set_packing(decode.png);
    }
    if (png_get_valid(decode.png, decode.info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(decode.png);
    if (depth == 16)
        png_set_strip_16(decode.png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(decode.png);
    int intent = 0;
    double imageGamma = UnstatedPngGamma;
    if (!png_get_sRGB(decode.png, decode.info, &intent))
        png_get_gAMA(decode.png, decode.info, &imageGamma);
    png_set_gamma(decode.png, ScreenGamma, imageGamma);
    png_read_update_info(decode.png, decode.info);
    png_get_IHDR(decode.png, decode.info, &width, &height, &depth, &colourType, nullptr, nullptr, nullptr);

    // A8R8G8B8 is a little-endian word: its bytes are blue, green, red, alpha.
    const bool alpha = colourType == PNG_COLOR_TYPE_RGB_ALPHA;
    if (alpha)
        png_set_bgr(decode.png);
    decode.image = newImage(driver, alpha ? irr::video::ECF_A8R8G8B8 : irr::video::ECF_R8G8B8,
                            irr::core::dimension2du(width, height));
    if (!decode.image)
        png_error(decode.png, "no memory for its pixels");
    const irr::u32 pitch = decode.image->getPitch();
    if (depth != 8 || png_get_rowbytes(decode.png, decode.info) != pitch)
        png_error(decode.png, "rows of an unexpected layout");
    unsigned char* pixels = static_cast<unsigned char*>(decode.image->lock());
    if (!makeRows(decode.rows, height))
        png_error(decode.png, "no memory for its rows");
    for (png_uint_32 y = 0; y < height; ++y)
        decode.rows[y] = pixels + static_cast<size_t>(y) * pitch;
    png_read_image(decode.png, decode.rows.data());
    png_read_end(decode.png, nullptr);
    decode.image->unlock();
    return true;
}

irr::video::IImage* decodePng(irr::video::IVideoDriver* driver, const char* bytes, size_t size, std::string& why)
{
    PngDecode decode;
    decode.bytes = reinterpret_cast<const unsigned char*>(bytes);
    decode.size = size;
    decode.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &decode, pngError, pngWarning);
    if (decode.png)
        decode.info = png_create_info_struct(decode.png);
    bool decoded = false;
    if (decode.info)
        decoded = runPng(decode, driver);
    else
        std::snprintf(decode.message, sizeof decode.message, "no memory to read it");
    png_destroy_read_struct(decode.png ? &decode.png : nullptr, decode.info ? &decode.info : nullptr, nullptr);
    if (decoded)
        return decode.image;
    if (decode.image)
        decode.image->drop();
    why = std::string("PNG damaged: ") + decode.message;
    return nullptr;
}

// ----- JPEG -----

struct JpegDecode {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump;
    irr::video::IImage* image = nullptr;
    char message[JMSG_LENGTH_MAX] = "";
};

JpegDecode& jpegDecodeOf(j_common_ptr info)
{
    return *static_cast<JpegDecode*>(info->client_data);
}

[[noreturn]] void jpegError(j_common_ptr info)
{
    JpegDecode& decode = jpegDecodeOf(info);
    (*info->err->format_message)(info, decode.message);
    std::longjmp(decode.jump, 1);
}

// Warnings (data cut short, stray bytes) leave a picture libjpeg completes
// as the engine's reader did; only a refusal is told, once, by the caller.
void jpegMessage(j_common_ptr) {}

void watchScans(j_common_ptr info)
{
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number <= MaxJpegScans)
        return;
    JpegDecode& decode = jpegDecodeOf(info);
    std::snprintf(decode.message, sizeof decode.message, "more than %d scans", MaxJpegScans);
    std::longjmp(decode.jump, 1);
}

bool runJpeg(JpegDecode& decode, irr::video::IVideoDriver* driver, const char* bytes, size_t size)
{
    if (setjmp(decode.jump))
        return false;
    jpeg_create_decompress(&decode.info);
    decode.progress.progress_monitor = watchScans;
    decode.info.progress = &decode.progress;
    jpeg_mem_src(&decode.info, reinterpret_cast<const unsigned char*>(bytes), static_cast<unsigned long>(size));
    jpeg_read_header(&decode.info, TRUE);
    // The engine reader's settings.
    decode.info.out_color_space = JCS_RGB;
    decode.info.out_color_components = 3;
    decode.info.output_gamma = ScreenGamma;
    decode.info.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&decode.info);
    const JDIMENSION width = decode.info.output_width, height = decode.info.output_height;
    if (decode.info.output_components != 3 || width > MaxImageSide || height > MaxImageSide) {
        std::snprintf(decode.message, sizeof decode.message, "unexpected output of %u x %u x %d", width, height,
                      decode.info.output_components);
        return false;
    }
    decode.image = newImage(driver, irr::video::ECF_R8G8B8, irr::core::dimension2du(width, height));
    if (!decode.image) {
        std::snprintf(decode.message, sizeof decode.message, "no memory for its pixels");
        return false;
    }
    const irr::u32 pitch = decode.image->getPitch();
    unsigned char* pixels = static_cast<unsigned char*>(decode.image->lock());
    if (pitch != width * 3u) {
        std::snprintf(decode.message, sizeof decode.message, "rows of an unexpected layout");
        return false;
    }
    // Straight into the image: the engine's reader decoded into a buffer
    // of its own and copied it.
    while (decode.info.output_scanline < height) {
        JSAMPROW rows[JpegRowsAtOnce];
        JDIMENSION count = 0;
        for (; count < JpegRowsAtOnce && decode.info.output_scanline + count < height; ++count)
            rows[count] = pixels + static_cast<size_t>(decode.info.output_scanline + count) * pitch;
        if (jpeg_read_scanlines(&decode.info, rows, count) == 0) {
            std::snprintf(decode.message, sizeof decode.message, "no rows came out");
            return false;
        }
    }
    // Reads what follows the pixels up to the end marker: a damaged table
    // there fails the picture, as it failed the engine's reader.
    jpeg_finish_decompress(&decode.info);
    decode.image->unlock();
    return true;
}

irr::video::IImage* decodeJpeg(irr::video::IVideoDriver* driver, const char* bytes, size_t size, std::string& why)
{
    JpegDecode decode;
    decode.info.err = jpeg_std_error(&decode.errors);
    decode.errors.error_exit = jpegError;
    decode.errors.output_message = jpegMessage;
    // Kept by jpeg_create_decompress, as the error manager is.
    decode.info.client_data = &decode;
    const bool decoded = runJpeg(decode, driver, bytes, size);
    // Safe on an object whose creation failed: it frees only what exists.
    jpeg_destroy_decompress(&decode.info);
    if (decoded)
        return decode.image;
    if (decode.image)
        decode.image->drop();
    why = std::string("JPEG damaged: ") + decode.message;
    return nullptr;
}

}  // namespace

irr::video::IImage* decodeImage(irr::video::IVideoDriver* driver, const char* bytes, size_t size,
                                std::string& why)
{
    why.clear();
    if (driver && !checkImageHeader(bytes, size, why))
        return nullptr;
    return decodeCheckedImage(driver, bytes, size, why);
}

irr::video::IImage* decodeCheckedImage(irr::video::IVideoDriver* driver, const char* bytes, size_t size,
                                       std::string& why)
{
    why.clear();
    if (!driver) {
        why = "no driver to decode it with";
        return nullptr;
    }
    if (size >= sizeof PngStart && std::memcmp(bytes, PngStart, sizeof PngStart) == 0)
        return decodePng(driver, bytes, size, why);
    return decodeJpeg(driver, bytes, size, why);
}

}  // namespace tolvar
