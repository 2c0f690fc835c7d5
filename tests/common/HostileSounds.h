#pragma once
// Sounds a player may be sent in place of the game's own, made byte by byte
// here: what is costly to check rather than costly to decode.
#include <cstddef>
#include <cstdint>
#include <string>

namespace hostile {

// The Ogg page checksum of `page` (CRC-32, polynomial 0x04c11db7, not
// reflected, from 0), with its checksum field read as zero.
inline uint32_t pageChecksum(const std::string& page)
{
    uint32_t crc = 0;
    for (size_t i = 0; i < page.size(); ++i) {
        crc ^= uint32_t(static_cast<unsigned char>(i >= 22 && i < 26 ? 0 : page[i])) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

// The first page of `ogg`: its header, lacing values and body.
inline std::string firstPage(const std::string& ogg)
{
    const size_t segments = static_cast<unsigned char>(ogg[26]);
    size_t length = 27 + segments;
    for (size_t i = 0; i < segments; ++i)
        length += static_cast<unsigned char>(ogg[27 + i]);
    return ogg.substr(0, length);
}

// The first page of `ogg`, then `unit` over and over up to `size` bytes.
inline std::string repeatedAfterFirstPage(const std::string& ogg, const std::string& unit, size_t size)
{
    std::string bytes = firstPage(ogg);
    while (bytes.size() + unit.size() <= size)
        bytes += unit;
    bytes.resize(size, '\0');
    return bytes;
}

// The first page of `ogg` (whole, with its identification header and its
// checksum), then up to `size` bytes a page header every 300 bytes, each
// claiming a full page (255 segments of 255 bytes, some 64 KiB over two
// hundred of the others) under a wrong checksum. A check that sums every
// page it is offered sums each byte two hundred times; the mixer finds no
// comment or setup header and refuses it.
inline std::string slowToCheckOgg(const std::string& ogg, size_t size)
{
    std::string forged(300, '\0');
    forged.replace(0, 4, "OggS");
    forged[26] = '\xff';
    forged.replace(27, 255, 255, '\xff');
    forged[22] = 1;   // the checksum of no such page
    return repeatedAfterFirstPage(ogg, forged, size);
}

// The first page of `ogg`, then a page header every 5 bytes, as close as
// they can be: "OggS" and version 0 over and over, so that each header's
// segment count (103, a "g") and lacing values are the headers after it and
// claim a page of some 7 KiB, under a checksum of no such page. A check that
// reads each header's fields, lacing values or checksum on its own reads
// each byte many times.
inline std::string pageHeadersEveryFiveBytes(const std::string& ogg, size_t size)
{
    return repeatedAfterFirstPage(ogg, std::string("OggS\0", 5), size);
}

// As pageHeadersEveryFiveBytes, a page header every 7 bytes, each claiming
// the most segments there are (255) and some 32 KiB.
inline std::string fullPageHeadersEverySevenBytes(const std::string& ogg, size_t size)
{
    // The segment count is a header's byte 26, the sixth of its 7 (26 = 3 * 7 + 5).
    return repeatedAfterFirstPage(ogg, std::string("OggS\0\xff\xff", 7), size);
}

// The first page of `ogg`, then pages with right checksums up to `size`
// bytes, each 255 segments of 255 bytes of one long packet that never ends
// (so the stream stays as long as its first page says): what the check of
// an effect reads whole, and what a forged file of as many bytes is
// measured against. The mixer finds no comment or setup header and refuses
// it.
inline std::string sealedPagesOgg(const std::string& ogg, size_t size)
{
    std::string page(27 + 255 + 255 * 255, '\0');
    page.replace(0, 4, "OggS");
    page.replace(14, 4, ogg, 14, 4);   // the first page's stream
    page[26] = '\xff';
    page.replace(27, 255, 255, '\xff');
    for (size_t i = 27 + 255; i < page.size(); ++i)
        page[i] = static_cast<char>(i * 131 % 251);
    std::string bytes = firstPage(ogg);
    for (uint32_t sequence = 1; bytes.size() + page.size() <= size; ++sequence) {
        for (int i = 0; i < 4; ++i)
            page[18 + i] = static_cast<char>((sequence >> (8 * i)) & 0xff);
        page.replace(22, 4, 4, '\0');
        const uint32_t crc = pageChecksum(page);
        for (int i = 0; i < 4; ++i)
            page[22 + i] = static_cast<char>((crc >> (8 * i)) & 0xff);
        bytes += page;
    }
    bytes.resize(size, '\0');
    return bytes;
}

}  // namespace hostile
