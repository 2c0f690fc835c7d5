#pragma once
// Helpers shared by the sound tests: short WAV files written in a
// temporary folder, and a sound manager set up as the game does it.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Globals.h"
#include "common/TempFolder.h"
#include "sound/SoundManager.h"

namespace soundtest {

// The tests' one temporary folder.
using ::TempFolder;

// Writes a 16-bit mono WAV of a sine tone.
inline bool writeToneWav(const std::string& path, double seconds, double hz = 440.0)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const Uint32 rate = 44100, frames = static_cast<Uint32>(seconds * rate), bytes = frames * 2;
    auto u32 = [&](Uint32 v) { std::fwrite(&v, 4, 1, file); };
    auto u16 = [&](Uint16 v) { std::fwrite(&v, 2, 1, file); };
    std::fwrite("RIFF", 1, 4, file); u32(36 + bytes); std::fwrite("WAVEfmt ", 1, 8, file);
    u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    std::fwrite("data", 1, 4, file); u32(bytes);
    for (Uint32 i = 0; i < frames; ++i)
        u16(static_cast<Uint16>(static_cast<Sint16>(12000 * SDL_sin(2 * M_PI * hz * i / rate))));
    return std::fclose(file) == 0;
}

// Creates the global sound manager with the given volumes and runs init.
inline bool startSound(float soundVolume, float musicVolume)
{
    soundManager = new SoundManager();
    soundManager->soundVolume = soundVolume;
    soundManager->musicVolume = musicVolume;
    return soundManager->init();
}

inline void stopSound()
{
    delete soundManager;
    soundManager = nullptr;
}

// Waits (at most `limitMs`) until `done` holds; false when it never did.
template <typename Condition>
bool waitFor(Condition done, int limitMs = 5000)
{
    for (int waited = 0; waited < limitMs; waited += 10) {
        if (done())
            return true;
        SDL_Delay(10);
    }
    return done();
}

}  // namespace soundtest
