/*
 * Loads each sound effect once and replays it by id, and streams one music track at a time through
 * an audio device. init opens the device and registers a stop callback; until that succeeds,
 * enabled stays 0 and every load and play call returns false. When a track ends by itself, the
 * device's update reports it to SoundCallback, which draws the next track at random and hands it
 * to playMusic.
 */
#include "sound/SoundManager.h"

#include <cstring>
#include <string>

#include "app/EngineLog.h"
#include "app/Globals.h"
#include "platform/Random.h"

const char* const musicTracks[MusicTrackCount] = {
    "Data/Music/marble_garden.ogg",
    "Data/Music/slow_clockwork.ogg",
    "Data/Music/copper_rain.ogg",
    "Data/Music/tolvar_theme.ogg",
};

namespace {

// A missing sound is left out quietly; one that is there but refused says why.
void logRefusedSound(const char* path, const std::string& why)
{
    if (!why.empty())
        logLine(std::string("Sound left out: ") + path + " " + why, irr::ELL_WARNING);
}

}  // namespace

void SoundCallback::streamStopped(const audio::StopEvent& event)
{
    if (event.reason != audio::STREAM_ENDED)
        return;
    // The end of a sound effect while music plays changes nothing.
    if (!soundManager || !soundManager->music || soundManager->music->isPlaying())
        return;
    soundManager->playMusic(musicTracks[tolvar::random() % MusicTrackCount]);
}

bool SoundManager::init()
{
    logInfo("Init sound system");
    // With both volumes at zero no device is opened: init still succeeds, but the manager stays
    // disabled.
    if (musicVolume <= 0.f && soundVolume <= 0.f)
        return true;
    device = audio::openDevice();
    if (!device) {
        logInfo("No audio device: the game runs silent");
        return false;
    }
    stopCallback = new SoundCallback();
    device->registerCallback(stopCallback);
    enabled = 1;
    return true;
}

SoundManager::~SoundManager()
{
    // Off first, so a track end that is still pending starts nothing.
    enabled = 0;
    for (SoundEntry* entry : sounds) {
        entry->stream->drop();
        delete entry;
    }
    sounds.clear();
    // The callback is unregistered before it is dropped, and the device is dropped last, after
    // every stream opened from it.
    if (stopCallback) {
        if (device)
            device->unregisterCallback(stopCallback);
        stopCallback->drop();
        stopCallback = nullptr;
    }
    if (music) {
        music->drop();
        music = nullptr;
    }
    if (device) {
        device->drop();
        device = nullptr;
    }
}

bool SoundManager::loadSound(const char* path, irr::s32& id)
{
    if (!enabled)
        return false;
    // Same path as an earlier load: the call returns that entry's id and opens nothing again.
    for (SoundEntry* entry : sounds) {
        if (path && std::strcmp(entry->name, path) == 0) {
            id = entry->id;
            return true;
        }
    }
    // Names are kept to 127 bytes; a longer path could never be found again
    // by its name, so it is refused rather than cut.
    std::string why;
    audio::OutputStream* stream = path && std::strlen(path) < sizeof(SoundEntry::name)
        ? device->openSound(path, false, why) : nullptr;
    if (!stream) {
        logRefusedSound(path, why);
        id = -1;
        return false;
    }
    SoundEntry* entry = new SoundEntry();
    std::strcpy(entry->name, path);
    entry->stream = stream;
    // Ids count up from 0 in load order and are never reused within one manager.
    entry->id = nextSoundId++;
    sounds.push_back(entry);
    id = entry->id;
    return true;
}

bool SoundManager::playSound(irr::s32 id)
{
    if (!enabled)
        return false;
    for (SoundEntry* entry : sounds) {
        if (entry->id != id)
            continue;
        // With the effects volume at zero, a known id still counts as played, though nothing
        // sounds.
        if (soundVolume > 0.f) {
            // A sound that is already playing is stopped and started again rather than layered.
            if (entry->stream->isPlaying())
                entry->stream->stop();
            entry->stream->setVolume(soundVolume);
            entry->stream->play();
        }
        return true;
    }
    return false;
}

bool SoundManager::playMusic(const char* path)
{
    if (!enabled)
        return false;
    // The old track goes even if the new one fails to open, and the call returns true either way.
    if (music) {
        if (music->isPlaying())
            music->stop();
        music->drop();
        music = nullptr;
    }
    if (musicVolume > 0.f) {
        std::string why;
        music = device->openSound(path, true, why);
        logRefusedSound(path, why);
        if (music) {
            music->setVolume(musicVolume);
            music->play();
        }
    }
    return true;
}

void SoundManager::update()
{
    if (enabled)
        device->update();
}
