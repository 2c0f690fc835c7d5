#pragma once
// Our small audio layer over SDL2_mixer: one output device, sound effects
// decoded into memory, music streamed from its bytes in memory, and a stop
// callback. Only a regular file of a sane size is read (a named pipe would
// block the mixer's own open for ever), and only a sound whose header the
// mixer can be trusted with is decoded: an Ogg Vorbis stream or a plain WAV
// of a sane rate, channel count and length (see SoundHeader.h).
//
// SDL_mixer reports the end of a music stream on its own audio thread and
// forbids mixer calls there, so the layer only records the event in an
// atomic flag; AudioDevice::update, called once a frame on the main
// thread, hands it to the registered callbacks. Every other call belongs to
// the main thread too.
#include <string>
#include <irrlicht.h>

namespace audio {

enum StopReason {
    STOP_CALLED,       // the program stopped (or replaced) the stream
    STREAM_ENDED       // the stream played to its end by itself
};

struct StopEvent {
    StopReason reason;
};

class StopCallback : public irr::IReferenceCounted {
public:
    virtual void streamStopped(const StopEvent& event) = 0;
};

// One playable sound: either a decoded effect or a music stream.
class OutputStream : public irr::IReferenceCounted {
public:
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() = 0;
    virtual void setVolume(irr::f32 volume) = 0;   // 0.0 .. 1.0
};

class AudioDevice : public irr::IReferenceCounted {
public:
    // Opens a sound file, decoding it into memory unless `streamed`
    // (music). Returns null when the file does not open or decode; `why`
    // then says why a file that was there was refused, be it for what it
    // is (a folder, a pipe, too large, unreadable) or for what it holds
    // (and stays empty for a missing or empty one).
    virtual OutputStream* openSound(const char* path, bool streamed, std::string& why) = 0;
    OutputStream* openSound(const char* path, bool streamed)
    {
        std::string why;
        return openSound(path, streamed, why);
    }
    virtual void registerCallback(StopCallback* callback) = 0;
    virtual void unregisterCallback(StopCallback* callback) = 0;
    // Delivers the stop events recorded since the last call. Main thread.
    virtual void update() = 0;
};

// Opens the default output device; null when there is none (no sound card,
// no audio driver). Only one device may be open at a time.
AudioDevice* openDevice();

}  // namespace audio
