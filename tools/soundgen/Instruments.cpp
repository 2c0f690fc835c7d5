/*
 * Renders single notes and drum hits sample by sample, mixing each into a Buffer from the frame
 * where its start time falls. Each instrument works out its own length from its parameters and
 * shapes its signal with an envelope from Synth.h (swell or the three-argument pluck). It then
 * adds the result with out.add, so several calls can overlap in one buffer. Noise is seeded per
 * call, so the same seed reproduces the same sound. Each call also creates fresh filters, so no
 * filter state carries over from one note to the next.
 */
#include "Instruments.h"

#include <algorithm>

namespace synth {

namespace {
// Negative times clamp to frame 0.
size_t frameAt(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * SampleRate); }
}  // namespace

void bell(Buffer& out, double start, double note, float amp, float pan, double decay)
{
    const double hz = midiToHz(note);
    struct Partial { double ratio; float level; double decayShare; };
    // Each partial has a frequency ratio to the fundamental, a level and a share of `decay`. The
    // upper partials use 25% and 8% of it, so they fade well before the fundamental.
    const Partial partials[] = {{1.0, 1.f, 1.0}, {3.93, 0.22f, 0.25}, {9.1, 0.06f, 0.08}};
    const size_t first = frameAt(start);
    const size_t length = frameAt(decay * 6);
    for (size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        float value = 0.f;
        for (const Partial& p : partials) {
            // Partials above SampleRate / 2.2, near the Nyquist limit, are left out of high notes.
            if (hz * p.ratio > SampleRate / 2.2)
                continue;
            value += p.level * sine(hz * p.ratio * t) * pluck(t, 0.002, decay * p.decayShare);
        }
        out.add(first + i, amp * value, pan);
    }
}

void pluck(Buffer& out, double start, double note, float amp, float pan, double decay, uint32_t seed)
{
    Noise noise(seed);
    const double hz = midiToHz(note);
    // The delay line holds one period of the note, rounded to whole samples and at least two
    // samples long.
    const int period = std::max(2, static_cast<int>(SampleRate / hz + 0.5));
    std::vector<float> line(period);
    LowPass soften;
    soften.setCutoff(hz * 6);
    for (float& s : line)
        s = soften.process(noise.next());
    // Loss per period that gives the wanted decay time.
    const float loss = static_cast<float>(std::exp(-1.0 / (decay * hz)));
    const size_t first = frameAt(start);
    const size_t length = frameAt(decay * 5);
    size_t pos = 0;
    for (size_t i = 0; i < length; ++i) {
        const size_t next = (pos + 1) % period;
        const float value = line[pos];
        // Averaging each sample with its neighbour and scaling by `loss` damps the string. loss =
        // exp(-1 / (decay·hz)) shrinks the line by e^-1 over decay·hz periods, before the
        // averaging's own loss. For example, decay 1.2 at about 262 Hz gives about 0.9968.
        line[pos] = loss * 0.5f * (line[pos] + line[next]);
        pos = next;
        // A 60-sample ramp softens the start of the noise burst.
        const float attack = std::min(1.f, static_cast<float>(i) / 60.f);
        out.add(first + i, amp * value * attack, pan);
    }
}

void pad(Buffer& out, double start, double note, double length, float amp, float pan)
{
    // A 1.2 s note gets a 0.48 s attack, and from 2 s on the attack stays at 0.8 s. The 1.2 s
    // release lies past `length`, so `frames` covers both.
    const double attack = std::min(0.8, length * 0.4), release = 1.2;
    const double hz = midiToHz(note);
    const double detune[] = {-0.004, 0.0, 0.005};
    LowPass filter, filter2;
    filter.setCutoff(std::min(1400.0, hz * 5));
    filter2.setCutoff(std::min(1400.0, hz * 5));
    const size_t first = frameAt(start);
    const size_t frames = frameAt(length + release);
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        float saw = 0.f;
        for (double d : detune) {
            const double phase = hz * (1.0 + d) * t;
            // Three saws detuned by -0.4%, 0 and +0.5% drift against each other. Each saw's phase,
            // counted in cycles, is mapped to the range -1 to 1. The two cascaded low passes at
            // min(1400, 5·hz) then round them off.
            saw += static_cast<float>(2.0 * (phase - std::floor(phase)) - 1.0);
        }
        const float value = filter2.process(filter.process(saw / 3.f));
        out.add(first + i, amp * value * swell(t, length, attack, release), pan);
    }
}

void bass(Buffer& out, double start, double note, double length, float amp)
{
    const double hz = midiToHz(note);
    const size_t first = frameAt(start);
    const double release = 0.12;
    const size_t frames = frameAt(length + release);
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        float value = sine(hz * t) + 0.25f * sine(2 * hz * t) + 0.08f * sine(3 * hz * t);
        // tanh rounds off peaks in the summed harmonics smoothly instead of cutting them.
        value = std::tanh(1.2f * value);
        // Only 35% of the level follows the pluck envelope; the rest follows swell alone.
        const float env = swell(t, length, 0.012, release) * (0.65f + 0.35f * pluck(t, 0.0, 0.25));
        out.add(first + i, amp * value * env);
    }
}

void kick(Buffer& out, double start, float amp)
{
    const size_t first = frameAt(start);
    double phase = 0.0;
    for (size_t i = 0; i < frameAt(0.4); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // Pitch falls from 115 Hz at the start toward 45 Hz with a 40 ms time constant. Phase is
        // summed per sample because sine takes cycles, and hz·t would jump whenever hz changes.
        const double hz = 45.0 + 70.0 * std::exp(-t / 0.04);
        phase += hz / SampleRate;
        out.add(first + i, amp * sine(phase) * pluck(t, 0.003, 0.14));
    }
}

void rim(Buffer& out, double start, float amp, float pan, uint32_t seed)
{
    Noise noise(seed);
    BandPass body;
    body.set(1900.0, 4.0);
    const size_t first = frameAt(start);
    for (size_t i = 0; i < frameAt(0.25); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // Band-passed noise around 1900 Hz plus a 330 Hz tone, each with its own short envelope,
        // over a fixed 0.25 s.
        const float value = 0.7f * body.process(noise.next()) * pluck(t, 0.001, 0.05) +
                            0.4f * sine(330.0 * t) * pluck(t, 0.001, 0.03);
        out.add(first + i, amp * value, pan);
    }
}

void hat(Buffer& out, double start, float amp, float pan, double decay, uint32_t seed)
{
    Noise noise(seed);
    LowPass low;
    low.setCutoff(6000.0);
    const size_t first = frameAt(start);
    for (size_t i = 0; i < frameAt(decay * 6); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const float white = noise.next();
        // White noise minus its 6 kHz low pass leaves the part above 6 kHz.
        out.add(first + i, amp * (white - low.process(white)) * pluck(t, 0.001, decay), pan);
    }
}

void glide(Buffer& out, double start, double length, double fromHz, double toHz, float amp,
           float square, double attack, double release)
{
    const size_t first = frameAt(start);
    double phase = 0.0;
    for (size_t i = 0; i < frameAt(length + release); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double share = std::min(1.0, t / length);
        // Frequency moves exponentially, so the glide is even in pitch: 90 to 35 Hz over 0.3 s
        // passes about 56 Hz at 0.15 s. `share` clamps at 1, so the release holds toHz.
        const double hz = fromHz * std::pow(toHz / fromHz, share);
        phase += hz / SampleRate;
        float value = sine(phase);
        if (square > 0.f)
            value = (1.f - square) * value + square * (sine(phase) + sine(3 * phase) / 3.f + sine(5 * phase) / 5.f);
        out.add(first + i, amp * value * swell(t, length, attack, release));
    }
}

void noiseSweep(Buffer& out, double start, double length, double fromHz, double toHz, float amp,
                double decay, uint32_t seed)
{
    Noise noise(seed);
    LowPass filter, filter2;
    const size_t first = frameAt(start);
    const size_t frames = frameAt(length);
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double hz = fromHz * std::pow(toHz / fromHz, t / length);
        // Both filters follow the same sweeping cutoff at every sample.
        filter.setCutoff(hz);
        filter2.setCutoff(hz);
        const float value = filter2.process(filter.process(noise.next()));
        // `fade` ramps to zero over the last 20 ms, since the sweep stops at `length` with no
        // release.
        const float fade = static_cast<float>(std::min(1.0, (length - t) / 0.02));
        out.add(first + i, amp * value * pluck(t, 0.004, decay) * fade);
    }
}

void knock(Buffer& out, double start, double hz, float amp, double decay, uint32_t seed)
{
    Noise noise(seed);
    BandPass ring;
    ring.set(hz, 12.0);
    const size_t first = frameAt(start);
    for (size_t i = 0; i < frameAt(decay * 6 + 0.01); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // A noise burst with a very short envelope excites the band pass set at hz, and a sine at
        // hz with the longer `decay` adds the tone.
        const float impulse = noise.next() * pluck(t, 0.0005, 0.004);
        const float value = ring.process(impulse) * 3.f + 0.5f * sine(hz * t) * pluck(t, 0.001, decay);
        out.add(first + i, amp * value);
    }
}

}  // namespace synth
