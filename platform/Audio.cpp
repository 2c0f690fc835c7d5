#include "Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "platform/DataLookup.h"
#include "platform/RegularFile.h"
#include "platform/SoundHeader.h"

namespace audio {
namespace {

// Written by SDL_mixer's music hook, read by AudioDevice::update.
std::atomic<bool> musicEnded{false};
std::atomic<bool> musicHalted{false};
// Set by the main thread around its own halts: SDL_mixer runs the hook
// synchronously inside Mix_HaltMusic, and that stop was not the stream's.
std::atomic<bool> haltingOnPurpose{false};

void SDLCALL onMusicFinished()
{
    if (haltingOnPurpose.load())
        musicHalted.store(true);
    else
        musicEnded.store(true);
}

void haltMusic()
{
    haltingOnPurpose.store(true);
    Mix_HaltMusic();
    haltingOnPurpose.store(false);
}

int mixerVolume(irr::f32 volume)
{
    volume = std::min(1.f, std::max(0.f, volume));
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

class SdlDevice;
SdlDevice* openedDevice = nullptr;

class SdlDevice : public AudioDevice {
public:
    ~SdlDevice() override
    {
        Mix_HookMusicFinished(nullptr);
        Mix_HaltChannel(-1);
        haltMusic();
        for (StopCallback* callback : callbacks)
            callback->drop();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        openedDevice = nullptr;
    }

    using AudioDevice::openSound;
    OutputStream* openSound(const char* path, bool streamed, std::string& why) override;

    void registerCallback(StopCallback* callback) override
    {
        if (!callback)
            return;
        callback->grab();
        callbacks.push_back(callback);
    }

    void unregisterCallback(StopCallback* callback) override
    {
        auto it = std::find(callbacks.begin(), callbacks.end(), callback);
        if (it == callbacks.end())
            return;
        callbacks.erase(it);
        callback->drop();
    }

    void update() override
    {
        const bool halted = musicHalted.exchange(false);
        const bool ended = musicEnded.exchange(false);
        if (!halted && !ended)
            return;
        // A callback may unregister itself or start a new track.
        std::vector<StopCallback*> targets = callbacks;
        for (StopCallback* callback : targets)
            callback->grab();
        for (StopCallback* callback : targets) {
            if (halted)
                callback->streamStopped(StopEvent{STOP_CALLED});
            if (ended)
                callback->streamStopped(StopEvent{STREAM_ENDED});
        }
        for (StopCallback* callback : targets)
            callback->drop();
    }

    // SDL_mixer has a single music channel; this is the stream on it.
    OutputStream* currentMusic = nullptr;

private:
    std::vector<StopCallback*> callbacks;
};

// A sound effect, decoded into memory and played on any free channel.
class ChunkStream : public OutputStream {
public:
    ChunkStream(SdlDevice* owner, Mix_Chunk* sample) : device(owner), chunk(sample)
    {
        device->grab();
    }

    ~ChunkStream() override
    {
        stop();
        Mix_FreeChunk(chunk);
        device->drop();
    }

    void play() override
    {
        Mix_VolumeChunk(chunk, mixerVolume(volume));
        channel = Mix_PlayChannel(-1, chunk, 0);
    }

    void stop() override
    {
        if (isPlaying())
            Mix_HaltChannel(channel);
        channel = -1;
    }

    bool isPlaying() override
    {
        return channel >= 0 && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk;
    }

    void setVolume(irr::f32 value) override
    {
        volume = value;
        Mix_VolumeChunk(chunk, mixerVolume(volume));
    }

private:
    SdlDevice* device;
    Mix_Chunk* chunk;
    int channel = -1;
    irr::f32 volume = 1.f;
};

// Music, decoded from its bytes while it plays: the bytes live as long as
// the stream.
class MusicStream : public OutputStream {
public:
    MusicStream(SdlDevice* owner, Mix_Music* stream, std::unique_ptr<std::string> source)
        : device(owner), music(stream), bytes(std::move(source))
    {
        device->grab();
    }

    ~MusicStream() override
    {
        if (device->currentMusic == this) {
            haltMusic();
            device->currentMusic = nullptr;
        }
        Mix_FreeMusic(music);
        device->drop();
    }

    void play() override
    {
        if (device->currentMusic && device->currentMusic != this)
            device->currentMusic->stop();
        device->currentMusic = this;
        Mix_VolumeMusic(mixerVolume(volume));
        if (Mix_PlayMusic(music, 0) != 0)
            device->currentMusic = nullptr;
    }

    void stop() override
    {
        if (isPlaying())
            haltMusic();
    }

    bool isPlaying() override
    {
        return device->currentMusic == this && Mix_PlayingMusic();
    }

    void setVolume(irr::f32 value) override
    {
        volume = value;
        if (device->currentMusic == this)
            Mix_VolumeMusic(mixerVolume(volume));
    }

private:
    SdlDevice* device;
    Mix_Music* music;
    // Read by the decoder until Mix_FreeMusic; destroyed after it.
    std::unique_ptr<std::string> bytes;
    irr::f32 volume = 1.f;
};

// Far above any sound or track the generator writes. Effects are decoded
// whole, so their files are kept smaller.
const size_t MaxSoundFileBytes = 16u << 20;
const size_t MaxMusicFileBytes = 64u << 20;

OutputStream* SdlDevice::openSound(const char* path, bool streamed, std::string& why)
{
    why.clear();
    if (!path)
        return nullptr;
    // The mixer's own open would wait for ever on a named pipe: it gets
    // the bytes of a regular file of a sane size only, held on the heap so
    // they stay where the decoder was shown them.
    auto bytes = std::make_unique<std::string>();
    const size_t maxBytes = streamed ? MaxMusicFileBytes : MaxSoundFileBytes;
    const tolvar::FileRefusal unread = tolvar::readDataFile(path, maxBytes, *bytes);
    if (unread != tolvar::FileRefusal::None) {
        // A missing sound is left out quietly; a folder, a pipe or a file
        // too large in its place says so.
        if (unread != tolvar::FileRefusal::NotFound)
            why = tolvar::refusalWords(unread, maxBytes);
        return nullptr;
    }
    if (bytes->empty())
        return nullptr;
    // The decoder trusts the stream's rate and length: both are checked
    // before it sees a byte. An effect is decoded whole, so its packets
    // bound its length too.
    why = checkSound(bytes->data(), bytes->size(), streamed ? MaxMusicSeconds : MaxEffectSeconds, !streamed);
    if (!why.empty())
        return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (!source)
        return nullptr;
    if (streamed) {
        // The music frees its source when it is freed.
        Mix_Music* music = Mix_LoadMUS_RW(source, 1);
        if (!music)
            why = std::string("does not decode: ") + Mix_GetError();
        return music ? new MusicStream(this, music, std::move(bytes)) : nullptr;
    }
    // An effect is decoded here; its bytes are not needed after.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);
    if (!chunk)
        why = std::string("does not decode: ") + Mix_GetError();
    return chunk ? new ChunkStream(this, chunk) : nullptr;
}

}  // namespace

AudioDevice* openDevice()
{
    if (openedDevice)
        return nullptr;
    // SDL would turn SIGINT and SIGTERM into a quit event nobody reads; the
    // game installs its own handlers (platform/QuitSignals).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Many toys may click at once; the default 8 channels drop sounds.
    Mix_AllocateChannels(32);
    musicEnded.store(false);
    musicHalted.store(false);
    Mix_HookMusicFinished(onMusicFinished);
    openedDevice = new SdlDevice();
    return openedDevice;
}

}  // namespace audio
