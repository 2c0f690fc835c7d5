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
#include "platform/SafeReadFile.h"

// libpng and libjpeg report errors by longjmp. Each decode keeps everything
// it must free in a struct that lives in the caller of the function that
// calls setjmp, so the jump never skips a destructor and never leaves a
// pointer it needs in an indeterminate local; the caller frees it all.

namespace tolvar {

namespace {

const unsigned char PngStart[4] = {0x89, 'P', 'N', 'G'};

// A larger ancillary chunk (a text or colour profile) is dropped with a
// warning, as libpng drops chunks it cannot keep; the pixels never pass
// through these limits.
const png_uint_32 MaxPngChunkCache = 128;
const png_alloc_size_t MaxPngChunkBytes = 1u << 20;

// ----- PNG -----

struct PngDecode {
    const unsigned char* bytes = nullptr;
    size_t size = 0;
    size_t at = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    irr::video::IImage* image = nullptr;
    std::vector<png_bytep> rows;
    char message[160] = "";
};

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
    const double screenGamma = 2.2;
    int intent = 0;
    double imageGamma = 0.45455;
    if (!png_get_sRGB(decode.png, decode.info, &intent))
        png_get_gAMA(decode.png, decode.info, &imageGamma);
    png_set_gamma(decode.png, screenGamma, imageGamma);
    png_read_update_info(decode.png, decode.info);
    png_get_IHDR(decode.png, decode.info, &width, &height, &depth, &colourType, nullptr, nullptr, nullptr);

    // A8R8G8B8 is a little-endian word: its bytes are blue, green, red, alpha.
    const bool alpha = colourType == PNG_COLOR_TYPE_RGB_ALPHA;
    if (alpha)
        png_set_bgr(decode.png);
    decode.image = driver->createImage(alpha ? irr::video::ECF_A8R8G8B8 : irr::video::ECF_R8G8B8,
                                       irr::core::dimension2du(width, height));
    if (!decode.image)
        png_error(decode.png, "no memory for its pixels");
    const irr::u32 pitch = decode.image->getPitch();
    if (depth != 8 || png_get_rowbytes(decode.png, decode.info) != pitch)
        png_error(decode.png, "rows of an unexpected layout");
    unsigned char* pixels = static_cast<unsigned char*>(decode.image->lock());
    decode.rows.resize(height);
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
    if (decode.info) {
        try {
            decoded = runPng(decode, driver);
        } catch (const std::bad_alloc&) {
            std::snprintf(decode.message, sizeof decode.message, "no memory for its rows");
        }
    } else {
        std::snprintf(decode.message, sizeof decode.message, "no memory to read it");
    }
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
    decode.info.output_gamma = 2.2;
    decode.info.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&decode.info);
    const JDIMENSION width = decode.info.output_width, height = decode.info.output_height;
    if (decode.info.output_components != 3 || width > MaxImageSide || height > MaxImageSide) {
        std::snprintf(decode.message, sizeof decode.message, "unexpected output of %u x %u x %d", width, height,
                      decode.info.output_components);
        return false;
    }
    decode.image = driver->createImage(irr::video::ECF_R8G8B8, irr::core::dimension2du(width, height));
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
        JSAMPROW rows[16];
        JDIMENSION count = 0;
        for (; count < 16 && decode.info.output_scanline + count < height; ++count)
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

// ----- the engine's reader -----

// Asked first for every image file the engine opens (the last loader added
// is asked first), by name and by contents, so every file comes here.
class ImageDecoderLoader : public irr::video::IImageLoader {
public:
    explicit ImageDecoderLoader(irr::video::IVideoDriver* driver, irr::ILogger* logger)
        : driver(driver), logger(logger)
    {
    }

    bool isALoadableFileExtension(const irr::io::path&) const override { return true; }
    // Claiming every file ends the engine's second pass (by contents) here:
    // it returns what this loader returns without asking another.
    bool isALoadableFileFormat(irr::io::IReadFile*) const override { return true; }

    irr::video::IImage* loadImage(irr::io::IReadFile* file) const override
    {
        if (!file)
            return nullptr;
        std::string why;
        irr::video::IImage* image = nullptr;
        SafeReadFile* ours = dynamic_cast<SafeReadFile*>(file);
        if (ours) {
            // Refused by the first pass already: no second word about it.
            if (ours->withdrawn())
                return nullptr;
            image = decodeImage(driver, ours->contents(), static_cast<size_t>(ours->getSize()), why);
            // The data folder hands out a file of no bytes, with its
            // reason, for what it will not read (an image whose header it
            // refused among them).
            if (!image && ours->getSize() == 0 && !ours->refusedBecause().empty())
                why = ours->refusedBecause();
        } else {
            image = decodeForeign(file, why);
        }
        if (image)
            return image;
        // A file that is not ours is asked again in the engine's second
        // pass: told once.
        const std::string name = file->getFileName().c_str();
        if (logger && (file != lastRefused || name != lastRefusedName))
            logger->log(("Image " + name + " not loaded: " + why).c_str(), irr::ELL_WARNING);
        lastRefused = file;
        lastRefusedName = name;
        if (ours)
            ours->withdraw();
        return nullptr;
    }

private:
    // A file the data archive did not open: only the engine's own data at
    // start (its built-in font, read before this loader is installed) or a
    // process that reads its files without the data archive (a generator, a
    // test). Decoded the same way; a refused one cannot be hidden from the
    // engine's readers that claim its name, so only our own files may come
    // this way.
    irr::video::IImage* decodeForeign(irr::io::IReadFile* file, std::string& why) const
    {
        const long size = file->getSize();
        if (size <= 0 || static_cast<unsigned long>(size) > MaxImageFileBytes) {
            why = size <= 0 ? "empty" : "too large";
            return nullptr;
        }
        std::string bytes(static_cast<size_t>(size), '\0');
        if (!file->seek(0) || file->read(&bytes[0], static_cast<irr::u32>(size)) != size) {
            why = "cannot be read";
            return nullptr;
        }
        return decodeImage(driver, bytes.data(), bytes.size(), why);
    }

    irr::video::IVideoDriver* driver;
    irr::ILogger* logger;
    mutable const irr::io::IReadFile* lastRefused = nullptr;
    mutable std::string lastRefusedName;
};

}  // namespace

irr::video::IImage* decodeImage(irr::video::IVideoDriver* driver, const char* bytes, size_t size,
                                std::string& why)
{
    why.clear();
    if (!driver) {
        why = "no driver to decode it with";
        return nullptr;
    }
    if (!checkImageHeader(bytes, size, why))
        return nullptr;
    if (std::memcmp(bytes, PngStart, sizeof PngStart) == 0)
        return decodePng(driver, bytes, size, why);
    return decodeJpeg(driver, bytes, size, why);
}

void installImageDecoder(irr::IrrlichtDevice* device)
{
    irr::video::IVideoDriver* driver = device ? device->getVideoDriver() : nullptr;
    if (!driver)
        return;
    const irr::u32 count = driver->getImageLoaderCount();
    if (count && dynamic_cast<ImageDecoderLoader*>(driver->getImageLoader(count - 1)))
        return;
    ImageDecoderLoader* loader = new ImageDecoderLoader(driver, device->getLogger());
    driver->addExternalImageLoader(loader);
    loader->drop();
}

}  // namespace tolvar
