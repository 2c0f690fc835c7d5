#pragma once
// Sound effects by id and streamed music. Effects are loaded once per path
// and replayed from memory; music is one streamed track at a time, and when
// a track ends by itself the next one is drawn at random from musicTracks.
#include <irrlicht.h>
#include <vector>

#include "platform/Audio.h"

struct SoundEntry {
    char name[128];                 // the path it was loaded by
    audio::OutputStream* stream;    // decoded into memory
    irr::s32 id;
};

// Starts the next track when the music ends by itself. The audio layer
// delivers the event on the main thread (SoundManager::update).
class SoundCallback : public audio::StopCallback {
public:
    void streamStopped(const audio::StopEvent& event) override;
};

const int MusicTrackCount = 4;
// The game starts with the last entry; later tracks are drawn from all four.
extern const char* const musicTracks[MusicTrackCount];

class SoundManager {
public:
    SoundManager() = default;
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    bool init();
    bool loadSound(const char* path, irr::s32& id);
    bool playSound(irr::s32 id);
    bool playMusic(const char* path);
    // Once a frame from the main loop: acts on the end of a music track.
    void update();

    audio::AudioDevice* device = nullptr;
    audio::OutputStream* music = nullptr;
    std::vector<SoundEntry*> sounds;
    irr::s32 nextSoundId = 0;
    irr::f32 musicVolume = 0.f;
    irr::f32 soundVolume = 0.f;
    irr::s32 enabled = 0;
    SoundCallback* stopCallback = nullptr;
};
