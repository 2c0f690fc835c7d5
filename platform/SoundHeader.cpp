#include "platform/SoundHeader.h"

#include <cstdio>
#include <cstring>

namespace audio {
namespace {

const size_t PageHeaderBytes = 27;
const size_t IdentificationBytes = 30;

// The Ogg page checksum: CRC-32 with polynomial 0x04c11db7, not reflected,
// starting from 0, over the page with its checksum field read as zero.
struct CrcTable {
    uint32_t entry[256];
    CrcTable()
    {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            entry[i] = r;
        }
    }
};

uint32_t pageChecksum(const unsigned char* page, size_t length)
{
    static const CrcTable table;
    uint32_t crc = 0;
    for (size_t i = 0; i < length; ++i) {
        const unsigned char byte = (i >= 22 && i < 26) ? 0 : page[i];
        crc = (crc << 8) ^ table.entry[((crc >> 24) ^ byte) & 0xff];
    }
    return crc;
}

uint32_t little32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint64_t little64(const unsigned char* p)
{
    return uint64_t(little32(p)) | uint64_t(little32(p + 4)) << 32;
}

struct Page {
    size_t length = 0;       // header, lacing values and body
    unsigned char flags = 0;
    uint64_t granule = 0;
    uint32_t serial = 0;
    const unsigned char* lacing = nullptr;
    size_t segments = 0;
};

// A whole page at `at` with a right checksum: what the decoder would take.
// Every length is compared with what is left, so nothing is read past `size`.
bool readPage(const unsigned char* bytes, size_t size, size_t at, Page& page)
{
    if (at > size || size - at < PageHeaderBytes)
        return false;
    const unsigned char* p = bytes + at;
    if (std::memcmp(p, "OggS", 4) != 0 || p[4] != 0)
        return false;
    const size_t segments = p[26];
    const size_t left = size - at - PageHeaderBytes;
    if (left < segments)
        return false;
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i)
        body += p[PageHeaderBytes + i];
    if (left - segments < body)
        return false;
    page.length = PageHeaderBytes + segments + body;
    if (pageChecksum(p, page.length) != little32(p + 22))
        return false;
    page.flags = p[5];
    page.granule = little64(p + 6);
    page.serial = little32(p + 14);
    page.lacing = p + PageHeaderBytes;
    page.segments = segments;
    return true;
}

// Where the next page could start after `from`, as the decoder looks for
// one after bytes it could not take; `size` when there is none.
size_t nextCapture(const unsigned char* bytes, size_t size, size_t from)
{
    for (size_t at = from; at + 4 <= size; ++at)
        if (bytes[at] == 'O' && std::memcmp(bytes + at, "OggS", 4) == 0)
            return at;
    return size;
}

std::string secondsText(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f s", seconds);
    return text;
}

std::string checkChannelsAndRate(unsigned channels, uint32_t rate)
{
    if (channels < 1 || channels > MaxChannels)
        return "has " + std::to_string(channels) + " channels, outside 1 to " + std::to_string(MaxChannels);
    if (rate < MinSampleRate || rate > MaxSampleRate)
        return "has a rate of " + std::to_string(rate) + " Hz, outside " + std::to_string(MinSampleRate) + " to " +
               std::to_string(MaxSampleRate);
    return std::string();
}

std::string tooLong(const char* verb, double seconds, double maxSeconds)
{
    return std::string(verb) + " " + secondsText(seconds) + ", more than the " + secondsText(maxSeconds) +
           " a sound may";
}

// An uncompressed WAV: its samples are its bytes, so its length is known
// from its format and data chunks.
std::string checkWave(const unsigned char* bytes, size_t size, double maxSeconds, SoundHeader* header)
{
    unsigned channels = 0, tag = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;
    bool format = false;
    for (size_t at = 12; size - at >= 8;) {
        const unsigned char* chunk = bytes + at;
        const size_t length = little32(chunk + 4);
        const size_t inFile = size - at - 8 < length ? size - at - 8 : length;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && inFile >= 16) {
            tag = chunk[8] | chunk[9] << 8;
            channels = chunk[10] | chunk[11] << 8;
            rate = little32(chunk + 12);
            blockAlign = chunk[20] | chunk[21] << 8;
            bits = chunk[22] | chunk[23] << 8;
            format = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!format)
                break;
            // Plain or floating-point samples only: a compressed WAV
            // decodes to more than its bytes.
            if (tag != 1 && tag != 3 && tag != 0xfffe)
                return "is a compressed WAV sound";
            const std::string bad = checkChannelsAndRate(channels, rate);
            if (!bad.empty())
                return bad;
            if (bits == 0 || bits > 64 || blockAlign != channels * ((bits + 7) / 8))
                return "has a damaged WAV header";
            const uint64_t frames = inFile / blockAlign;
            const double seconds = double(frames) / rate;
            if (seconds > maxSeconds)
                return tooLong("plays", seconds, maxSeconds);
            if (header) {
                header->channels = channels;
                header->rate = rate;
                header->samples = frames;
            }
            return std::string();
        }
        if (length > size - at - 8)
            break;
        at += 8 + length + (length & 1);
        if (at > size)
            break;
    }
    return "has no WAV format and data";
}

std::string checkOggVorbis(const unsigned char* bytes, size_t size, double maxSeconds, bool decodedWhole,
                           SoundHeader* header)
{
    Page first;
    if (!readPage(bytes, size, 0, first) || !(first.flags & 0x02))
        return "is not an Ogg sound (no first page)";
    // The identification header is the first packet, alone on the first page.
    size_t packet = 0, s = 0;
    for (; s < first.segments; ++s) {
        packet += first.lacing[s];
        if (first.lacing[s] < 255)
            break;
    }
    const unsigned char* id = first.lacing + first.segments;
    if (s == first.segments || packet < IdentificationBytes || id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0)
        return "is not an Ogg Vorbis sound";
    if (little32(id + 7) != 0)
        return "is of Vorbis version " + std::to_string(little32(id + 7)) + ", not 0";
    const unsigned channels = id[11];
    const uint32_t rate = little32(id + 12);
    const unsigned shortBlock = id[28] & 0x0f, longBlock = id[28] >> 4;
    const std::string bad = checkChannelsAndRate(channels, rate);
    if (!bad.empty())
        return bad;
    if (shortBlock < 6 || longBlock > 13 || shortBlock > longBlock || !(id[29] & 1))
        return "has a damaged Vorbis header";

    // The length: the last whole page's granule position counts the samples
    // of one channel up to its end.
    Page last;
    size_t at = size - PageHeaderBytes + 1;
    bool found = false;
    while (at-- > 0) {
        if (bytes[at] == 'O' && readPage(bytes, size, at, last)) {
            found = true;
            break;
        }
    }
    if (!found || last.serial != first.serial)
        return "has no last page of its stream";
    if (last.granule >> 63)
        return "gives no length on its last page";
    const double seconds = double(last.granule) / rate;
    if (seconds > maxSeconds)
        return tooLong("plays", seconds, maxSeconds);

    if (decodedWhole) {
        // A page's granule may lie; its packets cannot. Each audio packet
        // decodes to at most half a long block, on every page the decoder
        // would take (it looks for the next page wherever one is refused).
        size_t packets = 0;
        Page page;
        for (size_t pos = 0; pos < size;) {
            if (!readPage(bytes, size, pos, page)) {
                pos = nextCapture(bytes, size, pos + 1);
                continue;
            }
            if (page.serial != first.serial)
                return "holds more than one stream";
            for (size_t i = 0; i < page.segments; ++i)
                packets += page.lacing[i] < 255;
            pos += page.length;
        }
        const double most = double(packets) * double(1u << longBlock) / 2. / rate;
        if (most > maxSeconds)
            return tooLong("may decode to", most, maxSeconds);
    }
    if (header) {
        header->channels = channels;
        header->rate = rate;
        header->samples = last.granule;
    }
    return std::string();
}

}  // namespace

std::string checkSound(const char* data, size_t size, double maxSeconds, bool decodedWhole, SoundHeader* header)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(data);
    if (bytes && size >= 4 && std::memcmp(bytes, "OggS", 4) == 0)
        return checkOggVorbis(bytes, size, maxSeconds, decodedWhole, header);
    if (bytes && size >= 12 && std::memcmp(bytes, "RIFF", 4) == 0 && std::memcmp(bytes + 8, "WAVE", 4) == 0)
        return checkWave(bytes, size, maxSeconds, header);
    return "is neither an Ogg Vorbis nor a WAV sound";
}

}  // namespace audio
