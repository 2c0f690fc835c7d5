#pragma once
// Sounds a player may be sent in place of the game's own, made byte by byte
// here: what is costly to check rather than costly to decode.
#include <cstddef>
#include <string>

namespace hostile {

// The first page of `ogg` (whole, with its identification header and its
// checksum), then up to `size` bytes a page header every 300 bytes, each
// claiming a full page (255 segments of 255 bytes, some 64 KiB over two
// hundred of the others) under a wrong checksum. A check that sums every
// page it is offered sums each byte two hundred times; the mixer finds no
// comment or setup header and refuses it.
inline std::string slowToCheckOgg(const std::string& ogg, size_t size)
{
    const size_t segments = static_cast<unsigned char>(ogg[26]);
    size_t firstPage = 27 + segments;
    for (size_t i = 0; i < segments; ++i)
        firstPage += static_cast<unsigned char>(ogg[27 + i]);
    std::string forged(300, '\0');
    forged.replace(0, 4, "OggS");
    forged[26] = '\xff';
    forged.replace(27, 255, 255, '\xff');
    forged[22] = 1;   // the checksum of no such page
    std::string bytes = ogg.substr(0, firstPage);
    while (bytes.size() + forged.size() <= size)
        bytes += forged;
    bytes.resize(size, '\0');
    return bytes;
}

}  // namespace hostile
