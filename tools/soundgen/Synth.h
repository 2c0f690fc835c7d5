#pragma once
// Small building blocks for our sound effects and music: a deterministic
// noise source, oscillators, envelopes, filters and a mixing buffer.
#include <cmath>
#include <cstdint>
#include <vector>

namespace synth {

const int SampleRate = 44100;
const double Pi = 3.14159265358979323846;

// Same seed, same noise: the generated files must not change between builds.
class Noise {
public:
    explicit Noise(uint32_t seed) : state(seed ? seed : 1) {}
    // -1 .. 1
    float next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.f - 1.f;
    }
    // 0 .. n-1
    int below(int n) { return static_cast<int>((next() * 0.5f + 0.5f) * n) % n; }

private:
    uint32_t state;
};

inline double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

inline float sine(double phase) { return static_cast<float>(std::sin(2.0 * Pi * phase)); }

// Attack-decay envelope: linear rise over `attack` s, exponential fall with
// time constant `decay` s.
inline float pluck(double t, double attack, double decay)
{
    if (t < 0)
        return 0.f;
    if (t < attack)
        return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / decay));
}

// Attack-sustain-release over a note of `length` s.
inline float swell(double t, double length, double attack, double release)
{
    if (t < 0 || t > length + release)
        return 0.f;
    double level = t < attack ? t / attack : 1.0;
    if (t > length)
        level *= 1.0 - (t - length) / release;
    return static_cast<float>(level);
}

class LowPass {
public:
    void setCutoff(double hz) { k = static_cast<float>(1.0 - std::exp(-2.0 * Pi * hz / SampleRate)); }
    float process(float x) { return y += k * (x - y); }

private:
    float k = 1.f;
    float y = 0.f;
};

// Resonant band pass (state-variable filter).
class BandPass {
public:
    void set(double hz, double q)
    {
        f = static_cast<float>(2.0 * std::sin(Pi * std::min(hz, SampleRate / 6.0) / SampleRate));
        damping = static_cast<float>(1.0 / q);
    }
    float process(float x)
    {
        low += f * band;
        const float high = x - low - damping * band;
        band += f * high;
        return band;
    }

private:
    float f = 0.1f, damping = 1.f, low = 0.f, band = 0.f;
};

// Mono or stereo float samples.
struct Buffer {
    int channels = 1;
    std::vector<float> samples;   // interleaved

    Buffer(int channelCount, double seconds)
        : channels(channelCount), samples(static_cast<size_t>(seconds * SampleRate) * channelCount, 0.f) {}
    size_t frames() const { return samples.size() / channels; }
    // Adds a mono sample at frame i with a pan of -1 (left) .. 1 (right).
    void add(size_t i, float value, float pan = 0.f)
    {
        if (i >= frames())
            return;
        if (channels == 1) {
            samples[i] += value;
            return;
        }
        samples[2 * i] += value * std::sqrt(0.5f * (1.f - pan));
        samples[2 * i + 1] += value * std::sqrt(0.5f * (1.f + pan));
    }
    // Scales to the given peak, fading the last `fadeOut` s to silence.
    void finish(float peak, double fadeOut = 0.01);
};

// A small room reverb (parallel combs into all-passes) that adds
// `wet` of the reverberated signal to a stereo buffer.
void addReverb(Buffer& buffer, float wet, float roomSize);

}  // namespace synth
