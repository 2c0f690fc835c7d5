#include "platform/SoundHeader.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>

namespace audio {
namespace {

const size_t PageHeaderBytes = 27;
// The longest page: its header, 255 lacing values and 255 segments of 255
// bytes. Its ends are less than 64 Ki apart, as feedZeros needs, and its
// lacing values sum to less than 64 Ki, as a 16-bit running sum needs.
const size_t MostPageBytes = PageHeaderBytes + 255 + 255 * 255;
static_assert(MostPageBytes < (1u << 16), "a page is shorter than 64 KiB");
// A page header's checksum field, bytes 22 to 25.
const size_t ChecksumField = 22, AfterChecksum = 26;
// A page's flags, granule position and serial number: bytes 5 to 17.
const size_t FieldBytes = 13;
const size_t IdentificationBytes = 30;
// Vorbis I blocks hold 64 to 8192 samples.
const unsigned SmallestBlock = 64, LargestBlock = 8192;

std::atomic<uint64_t> bytesRead{0};

void countRead(uint64_t count)
{
    bytesRead.fetch_add(count, std::memory_order_relaxed);
}

// The Ogg page checksum: CRC-32 with polynomial 0x04c11db7, not reflected,
// starting from 0, over the page with its checksum field read as zero.
const uint32_t Polynomial = 0x04c11db7u;

struct CrcTables {
    uint32_t entry[256];       // a byte fed to a register of zero
    uint32_t back[256];        // by a register's low byte, what undoes the last byte's entry
    uint32_t zerosLow[256];    // the polynomial x^(8 n), n < 256
    uint32_t zerosHigh[256];   // the polynomial x^(8 * 256 n)
    // The products by x^(8 * 22) and x^(8 * 4) (as many zero bytes fed), by
    // the register's bytes from the lowest.
    uint32_t times22[4][256];
    uint32_t times4[4][256];
    CrcTables()
    {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                r = (r & 0x80000000u) ? (r << 1) ^ Polynomial : r << 1;
            entry[i] = r;
        }
        // Feeding a byte shifts the register up a byte and adds (xor) an
        // entry, so the register's low byte is the entry's; no two entries
        // share one (feeding is one to one), so the low byte tells which
        // entry to take away and which top byte to shift back in.
        for (uint32_t i = 0; i < 256; ++i)
            back[entry[i] & 0xff] = (i << 24) ^ (entry[i] >> 8);
        uint32_t power = 1;
        for (int n = 0; n < 256; ++n) {
            zerosLow[n] = power;
            power = feedZero(power);
        }
        zerosHigh[0] = 1;
        for (int n = 1; n < 256; ++n)
            zerosHigh[n] = multiply(zerosHigh[n - 1], power);
        for (int byte = 0; byte < 4; ++byte)
            for (uint32_t i = 0; i < 256; ++i) {
                times22[byte][i] = multiply(i << (8 * byte), zerosLow[22]);
                times4[byte][i] = multiply(i << (8 * byte), zerosLow[4]);
            }
    }
    uint32_t feed(uint32_t crc, unsigned char byte) const { return (crc << 8) ^ entry[((crc >> 24) ^ byte) & 0xff]; }
    uint32_t feedZero(uint32_t crc) const { return feed(crc, 0); }
    // The register that gives `crc` when fed `byte`.
    uint32_t unfeed(uint32_t crc, unsigned char byte) const
    {
        return (crc >> 8) ^ back[crc & 0xff] ^ uint32_t(byte) << 24;
    }
    // The product of two polynomials, modulo the checksum's: four bits of
    // `a` at a time, and the product's upper half folded back in as the
    // register it is, fed four zero bytes.
    uint32_t multiply(uint32_t a, uint32_t b) const
    {
        uint64_t times[16];
        times[0] = 0;
        times[1] = b;
        for (int i = 2; i < 16; i += 2) {
            times[i] = times[i / 2] << 1;
            times[i + 1] = times[i] ^ b;
        }
        uint64_t product = 0;
        for (int shift = 28; shift >= 0; shift -= 4)
            product = (product << 4) ^ times[(a >> shift) & 15];
        uint32_t high = uint32_t(product >> 32);
        for (int i = 0; i < 4; ++i)
            high = feedZero(high);
        return uint32_t(product) ^ high;
    }
    // `crc` times the factor `table` was made for.
    static uint32_t times(const uint32_t (&table)[4][256], uint32_t crc)
    {
        return table[0][crc & 0xff] ^ table[1][(crc >> 8) & 0xff] ^ table[2][(crc >> 16) & 0xff] ^ table[3][crc >> 24];
    }
    // The register `crc` after `count` zero bytes (count < 65536), without
    // feeding them: the checksum is linear, so this is the product by
    // x^(8 count), made in two.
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

// The smallest power of two of at least `count`: a ring of that many
// places is indexed by masking.
size_t ringPlaces(size_t count)
{
    size_t places = 1;
    while (places < count)
        places *= 2;
    return places;
}

// A page header's capture pattern and version ("OggS" and 0), as five
// bytes in a row read with the first in the highest place.
const uint64_t FiveBytes = 0xffffffffffull;
const uint64_t HeaderStart = 0x4f67675300ull;

// The running checksum and byte sum of a stretch of the file, at each of
// its last positions (as many as lie between a page's ends, or as the
// stretch holds). The checksum is linear: over bytes [a, b) it is the
// running one at b less (xor) the running one at a fed b - a zero bytes,
// whatever the running one started from and whichever way it was run. A
// page's lacing values sum to less than 64 Ki, so their sum is the
// difference of two 16-bit running sums.
class Running {
public:
    explicit Running(size_t positions)
    {
        const size_t kept = ringPlaces(positions);
        mask_ = kept - 1;
        crc_.reset(new uint32_t[kept]);
        sum_.reset(new uint16_t[kept]);
    }
    void set(size_t at, uint32_t crc, uint16_t sum)
    {
        crc_[at & mask_] = crc;
        sum_[at & mask_] = sum;
    }
    uint32_t crc(size_t at) const { return crc_[at & mask_]; }
    uint16_t sum(size_t at) const { return sum_[at & mask_]; }

private:
    std::unique_ptr<uint32_t[]> crc_;
    std::unique_ptr<uint16_t[]> sum_;
    size_t mask_ = 0;
};

// The checksum of the `length` bytes at `at` with bytes 22 to 25 read as
// zero, from the running values at its ends and at its checksum field's: the
// first 22 bytes' checksum fed four zero bytes and the rest, and the rest's.
uint32_t pageChecksum(const Running& running, size_t at, size_t length)
{
    const CrcTables& tables = crc();
    const uint32_t head = CrcTables::times(tables.times22, running.crc(at)) ^ running.crc(at + ChecksumField);
    const uint32_t withField = CrcTables::times(tables.times4, head) ^ running.crc(at + AfterChecksum);
    return running.crc(at + length) ^ tables.feedZeros(withField, length - AfterChecksum);
}

// Whether the page header at `at`, its capture pattern and version seen,
// heads a whole page with a right checksum; `reach(p)` makes the running
// values known up to p. The page's bytes are not read: its length is told
// from the running sums and its checksum from the running checksums, so
// each header costs the same, whatever it claims. Of the file it reads the
// segment count, the checksum field of a page that lies whole in the file,
// and the fields of one that is taken; `read` counts them. Every length is
// compared with what is left, so nothing is read past `size`.
template <typename Reach>
bool readPageAt(const unsigned char* bytes, size_t size, size_t at, const Running& running, Reach reach, Page& page,
                uint64_t& read)
{
    if (size - at < PageHeaderBytes)
        return false;
    const unsigned char* p = bytes + at;
    const size_t segments = p[26];
    ++read;
    const size_t left = size - at - PageHeaderBytes;
    if (left < segments)
        return false;
    reach(at + PageHeaderBytes + segments);
    const size_t body = uint16_t(running.sum(at + PageHeaderBytes + segments) - running.sum(at + PageHeaderBytes));
    if (left - segments < body)
        return false;
    const size_t length = PageHeaderBytes + segments + body;
    reach(at + length);
    read += AfterChecksum - ChecksumField;
    if (pageChecksum(running, at, length) != little32(p + ChecksumField))
        return false;
    read += FieldBytes;
    page.at = at;
    page.length = length;
    page.flags = p[5];
    page.granule = little64(p + 6);
    page.serial = little32(p + 14);
    page.lacing = p + PageHeaderBytes;
    page.segments = segments;
    return true;
}

// The page headers seen and not yet looked at, in their order: they lie
// five bytes apart at least (a capture pattern and version overlap no other)
// and within a page's length of the one looked at.
class Headers {
public:
    explicit Headers(size_t positions)
    {
        const size_t kept = ringPlaces(positions / 5 + 2);
        mask_ = kept - 1;
        at_.reset(new size_t[kept]);
    }
    bool empty() const { return first_ == end_; }
    void push(size_t at) { at_[end_++ & mask_] = at; }
    size_t pop() { return at_[first_++ & mask_]; }

private:
    std::unique_ptr<size_t[]> at_;
    size_t mask_ = 0, first_ = 0, end_ = 0;
};

// Hands `take` every whole page with a right checksum that starts in
// [from, to), in their order, until it returns false: the pages the
// decoder would take. A forger's page headers may each claim 64 KiB and lie
// five bytes apart, so no page is read on its own: the running values run
// once over the bytes from `from` to a page past `to` at most, and look for
// page headers as they go; each header is then told from them in the same
// few steps (readPageAt).
template <typename Take>
void forEachPage(const unsigned char* bytes, size_t size, size_t from, size_t to, Take take)
{
    const CrcTables& tables = crc();
    // Kept from the header looked at to the farthest its page may end.
    const size_t positions = std::min(MostPageBytes, size - from) + 1;
    Running running(positions);
    Headers headers(positions);
    size_t end = from;   // the running values are known up to here
    uint32_t checksum = 0;
    uint16_t byteSum = 0;
    uint64_t lastBytes = FiveBytes;   // the five up to `end`
    running.set(end, checksum, byteSum);
    // Runs the running values on to `target`, noting each page header whose
    // version byte it passes; with `untilHeader`, only as far as the next one.
    auto runTo = [&](size_t target, bool untilHeader) {
        while (end < target) {
            const unsigned char byte = bytes[end++];
            checksum = tables.feed(checksum, byte);
            byteSum = uint16_t(byteSum + byte);
            running.set(end, checksum, byteSum);
            lastBytes = lastBytes << 8 | byte;
            if ((lastBytes & FiveBytes) == HeaderStart) {
                headers.push(end - 5);
                if (untilHeader)
                    return;
            }
        }
    };
    // A header that starts before `to` has its version byte before to + 5.
    const size_t seekTo = std::min(size, to + 4);
    uint64_t read = 0;
    for (;;) {
        if (headers.empty())
            runTo(seekTo, true);
        if (headers.empty())
            break;
        const size_t at = headers.pop();
        if (at >= to)
            break;
        Page page;
        if (readPageAt(bytes, size, at, running, [&](size_t p) { runTo(p, false); }, page, read) && !take(page))
            break;
    }
    countRead(read + (end - from));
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

// The whole page with a right checksum that starts last. The running
// values run back from the end (unfeeding each byte from a register of
// zero at the end), so that every page a header there may claim is known
// when the header is reached: each byte is passed once, as far back as the
// last page.
bool readLastPage(const unsigned char* bytes, size_t size, Page& last)
{
    const CrcTables& tables = crc();
    Running running(std::min(MostPageBytes, size) + 1);
    size_t at = size;   // the running values are known from here on
    uint32_t checksum = 0;
    uint16_t byteSum = 0;
    uint64_t nextBytes = FiveBytes;   // the five from `at` on
    running.set(at, checksum, byteSum);
    uint64_t read = 0;
    bool found = false;
    while (at > 0 && !found) {
        const unsigned char byte = bytes[--at];
        checksum = tables.unfeed(checksum, byte);
        byteSum = uint16_t(byteSum - byte);
        running.set(at, checksum, byteSum);
        nextBytes = nextBytes >> 8 | uint64_t(byte) << 32;
        if (nextBytes == HeaderStart)
            found = readPageAt(bytes, size, at, running, [](size_t) {}, last, read);
    }
    countRead(read + (size - at));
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
    uint64_t read = 0;   // each chunk's header, and the format's fields
    for (size_t at = 12; size - at >= 8;) {
        const unsigned char* chunk = bytes + at;
        read += 8;
        const size_t length = little32(chunk + 4);
        const size_t inFile = size - at - 8 < length ? size - at - 8 : length;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && inFile >= 16) {
            read += 16;
            tag = chunk[8] | chunk[9] << 8;
            channels = chunk[10] | chunk[11] << 8;
            rate = little32(chunk + 12);
            blockAlign = chunk[20] | chunk[21] << 8;
            bits = chunk[22] | chunk[23] << 8;
            format = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            countRead(read);
            if (!format)
                return "has no WAV format and data";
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
    countRead(read);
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
    countRead(s < first.segments ? s + 1 : s);
    const unsigned char* id = first.lacing + first.segments;
    if (s == first.segments || packet < IdentificationBytes)
        return "is not an Ogg Vorbis sound";
    countRead(IdentificationBytes);
    if (id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0)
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
    // of one channel up to its end. An effect's pages are gone through
    // from the first anyway, for its packets, so the last of them is its
    // last page; music's is looked for back from its end.
    Page last;
    bool found = false;
    // A page's granule may lie; its packets cannot. Each audio packet
    // decodes to at most half a long block, on every page the decoder would
    // take (it looks for the next page wherever one is refused). After a
    // page of another stream none is counted: the file is refused for it.
    size_t packets = 0;
    bool otherStream = false;
    if (decodedWhole) {
        size_t next = 0;
        uint64_t read = 0;
        forEachPage(bytes, size, 0, size, [&](const Page& page) {
            last = page;
            found = true;
            if (otherStream || page.at < next)
                return true;   // within a page already taken, or past the stream's end
            if (page.serial != first.serial) {
                otherStream = true;
                return true;
            }
            for (size_t i = 0; i < page.segments; ++i)
                packets += page.lacing[i] < 255;
            read += page.segments;
            next = page.at + page.length;
            return true;
        });
        countRead(read);
    } else {
        found = readLastPage(bytes, size, last);
    }
    if (!found || last.serial != first.serial)
        return "has no last page of its stream";
    if (last.granule >> 63)
        return "gives no length on its last page";
    const double seconds = double(last.granule) / vorbis.audio_sample_rate;
    if (seconds > maxSeconds)
        return tooLong("plays", seconds, maxSeconds);

    if (decodedWhole) {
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

uint64_t soundCheckBytesRead()
{
    return bytesRead.load(std::memory_order_relaxed);
}

std::string checkSound(const char* data, size_t size, double maxSeconds, bool decodedWhole, SoundHeader* header)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(data);
    if (!bytes)
        return "is neither an Ogg Vorbis nor a WAV sound";
    countRead(std::min<size_t>(size, 12));
    if (size >= 4 && std::memcmp(bytes, "OggS", 4) == 0)
        return checkOggVorbis(bytes, size, maxSeconds, decodedWhole, header);
    if (size >= 12 && std::memcmp(bytes, "RIFF", 4) == 0 && std::memcmp(bytes + 8, "WAVE", 4) == 0)
        return checkWave(bytes, size, maxSeconds, header);
    return "is neither an Ogg Vorbis nor a WAV sound";
}

}  // namespace audio
