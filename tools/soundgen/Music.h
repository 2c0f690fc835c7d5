#pragma once
#include <cstdint>
#include <vector>

#include "Synth.h"

// One music track: a key, a tempo and two chord progressions (one chord per
// bar, as scale degrees 0..6) from which the arrangement is built.
struct MusicTrack {
    const char* file;
    int tonic;                      // MIDI note of the key's tonic, octave 4
    bool minor;
    double bpm;
    int sectionA[8];
    int sectionB[8];
    int arpeggio;                   // 0 rising, 1 rising and falling, 2 broken
    uint32_t seed;                  // melody choices
};

const std::vector<MusicTrack>& musicTracks();

// Renders a whole track as stereo samples.
synth::Buffer renderTrack(const MusicTrack& track);
