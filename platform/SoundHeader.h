#pragma once
// What a sound file must be before the mixer decodes it: one Ogg Vorbis
// stream (what the game's sounds and music are) or an uncompressed WAV, of
// a sane rate, channel count and length. The mixer believes the
// stream's own header: a rate of 2 Hz in a few kilobytes is resampled to
// the device's 44.1 kHz into gigabytes, and an effect is decoded whole.
// So the identification header (first page) and the length (the granule
// position of the last page, in samples) are read here first.
#include <cstddef>
#include <cstdint>
#include <string>

namespace audio {

const uint32_t MinSampleRate = 8000;
const uint32_t MaxSampleRate = 192000;
const unsigned MaxChannels = 8;
// Far above anything the sound generator writes (effects last a few
// seconds, the tracks a few minutes).
const double MaxEffectSeconds = 60.;
const double MaxMusicSeconds = 30. * 60.;

struct SoundHeader {
    unsigned channels = 0;
    uint32_t rate = 0;
    uint64_t samples = 0;   // per channel, as the last page gives it
};

// Empty when `bytes` hold one Ogg Vorbis stream or a plain WAV of
// MinSampleRate..MaxSampleRate Hz, 1..MaxChannels channels and at most
// `maxSeconds`; otherwise why not. With `decodedWhole` (an effect) an Ogg
// stream's length is also bounded by what its packets can decode to,
// whatever its pages claim. Reads only the bytes given, and each of them a
// few times at most however many page headers they hold: a running
// checksum and a running byte sum pass each byte once (an effect's from
// its start, music's back from its end to its last page), looking for page
// headers as they go, and each page header is told from them in the same
// few steps whatever it claims, reading of it only its segment count and
// checksum field (and its fields and lacing values when its page is taken).
// Page headers as close as they can be (five bytes apart) cost about twice
// their bytes; the pages an encoder writes, about once.
std::string checkSound(const char* bytes, size_t size, double maxSeconds, bool decodedWhole,
                           SoundHeader* header = nullptr);

// Every byte the checks so far have looked at: passed by the running
// values, read from a page header or its lacing values, or from a WAV
// chunk's header. What the check's cost is counted in.
uint64_t soundCheckBytesRead();

}  // namespace audio
