#include "platform/ImageHeader.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include "platform/RegularFile.h"

namespace tolvar {

namespace {

const unsigned char PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// What follows the signature: the IHDR chunk's length, type, 13 bytes of
// data and its checksum.
const size_t PngHeaderEnd = 8 + 4 + 4 + 13 + 4;

uint32_t bigEndian32(const unsigned char* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

unsigned bigEndian16(const unsigned char* p) { return (unsigned(p[0]) << 8) | unsigned(p[1]); }

// The chunk checksum of PNG (the CRC-32 of zlib and Ethernet).
uint32_t crc32(const unsigned char* p, size_t size)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= p[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

std::string dimensionsText(const char* format, unsigned long width, unsigned long height)
{
    return std::string(format) + " of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

// Both sides at least 1 and at most MaxImageSide; the engine's sizes wrap
// long before a side of 2^32.
bool sideSizesFit(const char* format, unsigned long width, unsigned long height, std::string& why)
{
    if (width == 0 || height == 0) {
        why = dimensionsText(format, width, height) + ": an image has at least one pixel a side";
        return false;
    }
    if (width > MaxImageSide || height > MaxImageSide
        || static_cast<unsigned long long>(width) * height > MaxImagePixels) {
        why = dimensionsText(format, width, height) + ", more than the " + std::to_string(MaxImageSide)
              + " a side the game takes";
        return false;
    }
    return true;
}

// The bit depths each colour type allows.
bool pngDepthAllowed(unsigned colourType, unsigned depth)
{
    switch (colourType) {
    case 0:  // grey
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:  // palette
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:  // RGB
    case 4:  // grey and alpha
    case 6:  // RGBA
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

bool checkPng(const unsigned char* p, size_t size, std::string& why)
{
    if (size < PngHeaderEnd) {
        why = "PNG cut short in its header (" + std::to_string(size) + " bytes)";
        return false;
    }
    const unsigned char* chunk = p + 8;
    if (std::memcmp(chunk + 4, "IHDR", 4) != 0) {
        why = "PNG whose first chunk is not its IHDR header";
        return false;
    }
    const uint32_t length = bigEndian32(chunk);
    if (length != 13) {
        why = "PNG header of " + std::to_string(length) + " bytes, not 13";
        return false;
    }
    if (crc32(chunk + 4, 4 + 13) != bigEndian32(chunk + 8 + 13)) {
        why = "PNG header damaged: its checksum does not match";
        return false;
    }
    const unsigned char* data = chunk + 8;
    const uint32_t width = bigEndian32(data);
    const uint32_t height = bigEndian32(data + 4);
    if (!sideSizesFit("PNG", width, height, why))
        return false;
    const unsigned depth = data[8], colourType = data[9];
    if (!pngDepthAllowed(colourType, depth)) {
        why = "PNG of bit depth " + std::to_string(depth) + " in colour type " + std::to_string(colourType)
              + ", which PNG does not allow";
        return false;
    }
    if (data[10] != 0 || data[11] != 0 || data[12] > 1) {
        why = "PNG of unknown compression, filter or interlace method (" + std::to_string(data[10]) + ", "
              + std::to_string(data[11]) + ", " + std::to_string(data[12]) + ")";
        return false;
    }
    return true;
}

bool isJpegFrameMarker(unsigned marker)
{
    // SOF0..SOF15, less DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool checkJpegFrame(const unsigned char* segment, size_t length, std::string& why)
{
    // Length (2), precision (1), height (2), width (2), component count (1),
    // then three bytes a component.
    if (length < 8) {
        why = "JPEG frame header of " + std::to_string(length) + " bytes, too short";
        return false;
    }
    const unsigned precision = segment[2];
    const unsigned height = bigEndian16(segment + 3);
    const unsigned width = bigEndian16(segment + 5);
    const unsigned components = segment[7];
    if (length < 8 + 3 * size_t(components)) {
        why = "JPEG frame header too short for its " + std::to_string(components) + " components";
        return false;
    }
    // A height of 0 would be given later by a DNL marker: the engine's
    // loader has no size to make its image of then.
    if (!sideSizesFit("JPEG", width, height, why))
        return false;
    if (precision != 8) {
        why = "JPEG of " + std::to_string(precision) + "-bit samples; the game takes 8";
        return false;
    }
    if (components != 1 && components != 3) {
        why = "JPEG of " + std::to_string(components) + " colour components; the game takes 1 or 3";
        return false;
    }
    return true;
}

// The engine's JPEG reader hands libjpeg the file's bytes and nothing when
// they run out: a segment or scan that runs past the end has it read past
// its buffer. So the whole file is walked as libjpeg walks it, segment by
// segment and through each scan's data, up to its end marker.
bool checkJpeg(const unsigned char* p, size_t size, std::string& why)
{
    const std::string cut = "JPEG cut short before its frame header";
    bool framed = false, scanned = false;
    size_t at = 2;
    for (;;) {
        if (at >= size) {
            why = framed ? "JPEG cut short before its end marker" : cut;
            return false;
        }
        if (p[at] != 0xFF) {
            why = "JPEG damaged: no segment marker at byte " + std::to_string(at);
            return false;
        }
        // A marker may be preceded by any number of fill bytes.
        while (at < size && p[at] == 0xFF)
            ++at;
        if (at >= size) {
            why = framed ? "JPEG cut short before its end marker" : cut;
            return false;
        }
        const unsigned marker = p[at++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;  // TEM and RSTn stand alone
        if (marker == 0x00 || marker == 0xD8) {
            why = "JPEG damaged: marker " + std::to_string(marker) + " at byte " + std::to_string(at - 1);
            return false;
        }
        if (marker == 0xD9) {
            if (scanned)
                return true;
            why = framed ? "JPEG without pixel data" : "JPEG ends before its frame header";
            return false;
        }
        if (size - at < 2) {
            why = framed ? "JPEG cut short before its end marker" : cut;
            return false;
        }
        const size_t length = bigEndian16(p + at);
        if (length < 2) {
            why = "JPEG damaged: a segment of " + std::to_string(length) + " bytes at byte " + std::to_string(at);
            return false;
        }
        if (length > size - at) {
            why = framed ? "JPEG cut short in a segment after its frame header" : cut;
            return false;
        }
        if (isJpegFrameMarker(marker)) {
            if (framed) {
                why = "JPEG of two frame headers";
                return false;
            }
            if (!checkJpegFrame(p + at, length, why))
                return false;
            framed = true;
        } else if (marker == 0xDA && !framed) {
            why = "JPEG scan before its frame header";
            return false;
        }
        at += length;
        if (marker != 0xDA)
            continue;
        // The scan's data runs to the next marker: an FF followed by
        // neither a stuffed zero nor a restart marker (fill FFs between).
        for (;;) {
            while (at < size && p[at] != 0xFF)
                ++at;
            size_t next = at + 1;
            while (next < size && p[next] == 0xFF)
                ++next;
            if (next >= size) {
                why = "JPEG cut short in its pixel data";
                return false;
            }
            if (p[next] != 0x00 && !(p[next] >= 0xD0 && p[next] <= 0xD7))
                break;
            at = next + 1;
        }
        scanned = true;
    }
}

bool startsWith(const unsigned char* p, size_t size, const void* magic, size_t magicSize)
{
    return size >= magicSize && std::memcmp(p, magic, magicSize) == 0;
}

std::string lowerExtension(const std::string& name)
{
    const size_t dot = name.find_last_of('.');
    const size_t slash = name.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    std::string extension = name.substr(dot + 1);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

}  // namespace

bool checkImageHeader(const char* bytes, size_t size, std::string& why)
{
    why.clear();
    if (!bytes || size == 0) {
        why = "empty";
        return false;
    }
    if (size > MaxImageFileBytes) {
        why = refusalWords(FileRefusal::TooLarge, MaxImageFileBytes);
        return false;
    }
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes);
    const size_t signature = size < sizeof PngSignature ? size : sizeof PngSignature;
    if (std::memcmp(p, PngSignature, signature) == 0)
        return checkPng(p, size, why);
    if (p[0] == 0xFF && (size == 1 || p[1] == 0xD8)) {
        if (size >= 2)
            return checkJpeg(p, size, why);
        why = "JPEG cut short before its frame header";
        return false;
    }
    why = "not a PNG or JPEG image";
    return false;
}

bool looksLikeImage(const std::string& name, const char* bytes, size_t size)
{
    // Every extension one of the engine's image loaders claims.
    static const char* const Extensions[] = {"png", "jpg", "jpeg", "bmp", "tga", "pcx", "ppm",
                                             "pgm", "pbm", "psd", "wal", "lmp", "rgb", "rgba",
                                             "sgi", "int", "inta", "bw", "dds", "pvr"};
    const std::string extension = lowerExtension(name);
    if (!extension.empty())
        for (const char* known : Extensions)
            if (extension == known)
                return true;
    if (!bytes)
        return false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes);
    // The starts by which the engine's loaders know their files whatever
    // the name: PNG, JPEG, BMP, and PSD, DDS, SGI and PPM.
    if (startsWith(p, size, PngSignature, 4) || startsWith(p, size, "\xFF\xD8\xFF", 3)
        || startsWith(p, size, "BM", 2) || startsWith(p, size, "8BPS", 4) || startsWith(p, size, "DDS ", 4)
        || startsWith(p, size, "\x01\xDA", 2))
        return true;
    if (size >= 3 && p[0] == 'P' && p[1] >= '1' && p[1] <= '6' && std::isspace(p[2]))
        return true;
    // A TGA says what it is in its last bytes, when the whole file is given.
    static const char TgaFooter[] = "TRUEVISION-XFILE.";
    return size >= 26 && std::memcmp(p + size - 18, TgaFooter, sizeof TgaFooter) == 0;
}

}  // namespace tolvar
