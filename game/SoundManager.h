#pragma once
// Sound effects by id and streamed music. (Interim: sound is always off
// until the audio layer lands; the interface is final.)
#include <irrlicht.h>

class SoundManager {
public:
    SoundManager() = default;
    ~SoundManager() = default;

    bool init();
    bool loadSound(const char* path, irr::s32& id);
    bool playSound(irr::s32 id);
    bool playMusic(const char* path);

    irr::f32 musicVolume = 0.f;
    irr::f32 soundVolume = 0.f;
    irr::s32 enabled = 0;
};
