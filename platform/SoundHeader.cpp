#include "platform/SoundHeader.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>

namespace audio {
namespace {

const size_t PageHeaderBytes = 27;
// The longest page: its header, 255 lacing values and 255 segments of 255
// bytes. Its ends are less than 64 Ki apart, as feedZeros needs.
const size_t MostPageBytes = PageHeaderBytes + 255 + 255 * 255;
static_assert(MostPageBytes < (1u << 16), "a page is shorter than 64 KiB");
const size_t IdentificationBytes = 30;
// Vorbis I blocks hold 64 to 8192 samples.
const unsigned SmallestBlock = 64, LargestBlock = 8192;

std::atomic<uint64_t> bytesSummed{0};

// The Ogg page checksum: CRC-32 with polynomial 0x04c11db7, not reflected,
// starting from 0, over the page with its checksum field read as zero.
const uint32_t Polynomial = 0x04c11db7u;

struct CrcTables {
    uint32_t entry[256];       // a byte fed to a register of zero
    uint32_t zerosLow[256];    // the polynomial x^(8 n), n < 256
    uint32_t zerosHigh[256];   // the polynomial x^(8 * 256 n)
    CrcTables()
    {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                r = (r & 0x80000000u) ? (r << 1) ^ Polynomial : r << 1;
            entry[i] = r;
        }
        uint32_t power = 1;
        for (int n = 0; n < 256; ++n) {
            zerosLow[n] = power;
            power = feedZero(power);
        }
        zerosHigh[0] = 1;
        for (int n = 1; n < 256; ++n)
            zerosHigh[n] = multiply(zerosHigh[n - 1], power);
    }
    uint32_t feed(uint32_t crc, unsigned char byte) const { return (crc << 8) ^ entry[((crc >> 24) ^ byte) & 0xff]; }
    uint32_t feedZero(uint32_t crc) const { return feed(crc, 0); }
    // The product of two polynomials, modulo the checksum's.
    static uint32_t multiply(uint32_t a, uint32_t b)
    {
        uint32_t product = 0;
        for (int bit = 31; bit >= 0; --bit) {
            product = (product & 0x80000000u) ? (product << 1) ^ Polynomial : product << 1;
            if ((a >> bit) & 1)
                product ^= b;
        }
        return product;
    }
    // The register `crc` after `count` zero bytes (count < 65536), without
    // feeding them: the checksum is linear, so this is one product.
    uint32_t feedZeros(uint32_t crc, size_t count) const
    {
        return multiply(multiply(crc, zerosLow[count & 0xff]), zerosHigh[count >> 8]);
    }
};

const CrcTables& crc()
{
    static const CrcTables tables;
    return tables;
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
    size_t at = 0;           // where it starts
    size_t length = 0;       // header, lacing values and body
    unsigned char flags = 0;
    uint64_t granule = 0;
    uint32_t serial = 0;
    const unsigned char* lacing = nullptr;
    size_t segments = 0;
};

// A page header at `at` whose page lies whole in the file; its checksum is
// not looked at. Every length is compared with what is left, so nothing is
// read past `size`.
bool readPageHeader(const unsigned char* bytes, size_t size, size_t at, Page& page)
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
    page.at = at;
    page.length = PageHeaderBytes + segments + body;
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
    for (size_t at = from; at + 4 <= size; ++at) {
        const void* o = std::memchr(bytes + at, 'O', size - 3 - at);
        if (!o)
            break;
        at = static_cast<const unsigned char*>(o) - bytes;
        if (std::memcmp(bytes + at, "OggS", 4) == 0)
            return at;
    }
    return size;
}

// Hands `take` every whole page with a right checksum that starts in
// [from, to), in their order, until it returns false: the pages the
// decoder would take. A forger's page headers may each claim 64 KiB and lie
// a few bytes apart, so no page is summed on its own: the checksum runs once
// over the bytes, and a page's own is told from it. The checksum is linear:
// a page's is its header's (checksum field read as zero) fed the rest of
// the page, and the rest's is the running checksum at the page's end less
// (xor) the running one where the rest starts fed as many zero bytes as the
// rest holds. So each byte from the first page header on to one page past
// `to` is summed once, and each page header's 26 bytes once more.
template <typename Take>
void forEachPage(const unsigned char* bytes, size_t size, size_t from, size_t to, Take take)
{
    const CrcTables& tables = crc();
    // The running checksum at each of the last positions summed, as many
    // as lie between a page's ends (and no more than the file holds): the
    // pages come in the order of their starts, and one ends at most
    // MostPageBytes past its start.
    size_t kept = 1;
    while (kept < MostPageBytes + 1 && kept < size - from + 1)
        kept *= 2;
    const size_t mask = kept - 1;
    std::unique_ptr<uint32_t[]> running(new uint32_t[kept]);
    bool begun = false;
    size_t end = 0;     // running[p & mask]: the checksum from the first page header to p, for p up to end
    uint32_t sum = 0;
    uint64_t summed = 0;
    const size_t field = 22, afterField = 26;
    for (size_t at = nextCapture(bytes, size, from); at < to; at = nextCapture(bytes, size, at + 1)) {
        Page page;
        if (!readPageHeader(bytes, size, at, page))
            continue;
        if (!begun) {
            begun = true;
            end = at;
            running[end & mask] = 0;
        }
        for (const size_t pageEnd = at + page.length; end < pageEnd;) {
            sum = tables.feed(sum, bytes[end]);
            ++end;
            running[end & mask] = sum;
            ++summed;
        }
        uint32_t header = 0;
        for (size_t i = 0; i < field; ++i)
            header = tables.feed(header, bytes[at + i]);
        for (size_t i = field; i < afterField; ++i)
            header = tables.feedZero(header);
        summed += afterField;
        const uint32_t pageSum = running[(at + page.length) & mask] ^
                                 tables.feedZeros(header ^ running[(at + afterField) & mask], page.length - afterField);
        if (pageSum == little32(bytes + at + field) && !take(page))
            break;
    }
    bytesSummed.fetch_add(summed, std::memory_order_relaxed);
}

// The whole page at `at` with a right checksum, if there is one.
bool readPage(const unsigned char* bytes, size_t size, size_t at, Page& page)
{
    bool found = false;
    forEachPage(bytes, size, at, at + 1, [&](const Page& whole) {
        page = whole;
        found = true;
        return false;
    });
    return found;
}

// The whole page with a right checksum that starts last. It is looked for
// from the end in spans that double from a usual page's length, so that a
// file with none is summed about once (a span's pages may reach one page
// past it).
bool readLastPage(const unsigned char* bytes, size_t size, Page& last)
{
    bool found = false;
    for (size_t to = size, span = 4096; to > 0 && !found; span *= 2) {
        const size_t from = to > span ? to - span : 0;
        forEachPage(bytes, size, from, to, [&](const Page& page) {
            last = page;
            found = true;
            return true;
        });
        to = from;
    }
    return found;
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

// The identification header (the first packet) field by field, under the
// names Vorbis I gives them, read in their order after the packet type and
// "vorbis".
struct IdentificationHeader {
    uint32_t vorbis_version = 0;
    unsigned audio_channels = 0;
    uint32_t audio_sample_rate = 0;
    int32_t bitrate_maximum = 0;
    int32_t bitrate_nominal = 0;
    int32_t bitrate_minimum = 0;
    unsigned blocksize_0 = 0;   // in samples: 2 to the power of its 4 bits
    unsigned blocksize_1 = 0;
    bool framing_flag = false;
};

IdentificationHeader readIdentification(const unsigned char* packet)
{
    const unsigned char* p = packet + 7;
    auto next32 = [&p] {
        const uint32_t value = little32(p);
        p += 4;
        return value;
    };
    IdentificationHeader id;
    id.vorbis_version = next32();
    id.audio_channels = *p++;
    id.audio_sample_rate = next32();
    id.bitrate_maximum = int32_t(next32());
    id.bitrate_nominal = int32_t(next32());
    id.bitrate_minimum = int32_t(next32());
    // Vorbis packs its bits from the lowest: blocksize_0 is the low half.
    id.blocksize_0 = 1u << (*p & 0x0f);
    id.blocksize_1 = 1u << (*p++ >> 4);
    id.framing_flag = *p & 1;
    return id;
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
    const IdentificationHeader vorbis = readIdentification(id);
    if (vorbis.vorbis_version != 0)
        return "is of Vorbis version " + std::to_string(vorbis.vorbis_version) + ", not 0";
    const std::string bad = checkChannelsAndRate(vorbis.audio_channels, vorbis.audio_sample_rate);
    if (!bad.empty())
        return bad;
    if (vorbis.blocksize_0 < SmallestBlock || vorbis.blocksize_1 > LargestBlock ||
        vorbis.blocksize_0 > vorbis.blocksize_1 || !vorbis.framing_flag)
        return "has a damaged Vorbis header";

    // The length: the last whole page's granule position counts the samples
    // of one channel up to its end.
    Page last;
    const bool found = readLastPage(bytes, size, last);
    if (!found || last.serial != first.serial)
        return "has no last page of its stream";
    if (last.granule >> 63)
        return "gives no length on its last page";
    const double seconds = double(last.granule) / vorbis.audio_sample_rate;
    if (seconds > maxSeconds)
        return tooLong("plays", seconds, maxSeconds);

    if (decodedWhole) {
        // A page's granule may lie; its packets cannot. Each audio packet
        // decodes to at most half a long block, on every page the decoder
        // would take (it looks for the next page wherever one is refused).
        size_t packets = 0, next = 0;
        bool otherStream = false;
        forEachPage(bytes, size, 0, size, [&](const Page& page) {
            if (page.at < next)
                return true;   // within a page already taken
            if (page.serial != first.serial) {
                otherStream = true;
                return false;
            }
            for (size_t i = 0; i < page.segments; ++i)
                packets += page.lacing[i] < 255;
            next = page.at + page.length;
            return true;
        });
        if (otherStream)
            return "holds more than one stream";
        const double most = double(packets) * double(vorbis.blocksize_1) / 2. / vorbis.audio_sample_rate;
        if (most > maxSeconds)
            return tooLong("may decode to", most, maxSeconds);
    }
    if (header) {
        header->channels = vorbis.audio_channels;
        header->rate = vorbis.audio_sample_rate;
        header->samples = last.granule;
    }
    return std::string();
}

}  // namespace

uint64_t checksumBytesSummed()
{
    return bytesSummed.load(std::memory_order_relaxed);
}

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
