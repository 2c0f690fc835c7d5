#pragma once
// The instruments that both the effects and the music play. Each adds one
// note into a buffer, starting at `start` seconds.
#include "Synth.h"

namespace synth {

// Struck bar (marimba, glass chime): a few inharmonic partials that die fast.
void bell(Buffer& out, double start, double note, float amp, float pan, double decay);
// Plucked string (Karplus-Strong), soft and warm.
void pluck(Buffer& out, double start, double note, float amp, float pan, double decay, uint32_t seed);
// Slow, soft chord pad: detuned saws through a low pass.
void pad(Buffer& out, double start, double note, double length, float amp, float pan);
// Round bass: sine with a little second harmonic and a gentle attack.
void bass(Buffer& out, double start, double note, double length, float amp);
// Drums.
void kick(Buffer& out, double start, float amp);
void rim(Buffer& out, double start, float amp, float pan, uint32_t seed);
void hat(Buffer& out, double start, float amp, float pan, double decay, uint32_t seed);
// A tone gliding from one frequency to another; `square` mixes in odd harmonics.
void glide(Buffer& out, double start, double length, double fromHz, double toHz, float amp,
           float square, double attack, double release);
// Filtered noise whose low-pass cutoff glides from `fromHz` to `toHz`.
void noiseSweep(Buffer& out, double start, double length, double fromHz, double toHz, float amp,
                double decay, uint32_t seed);
// A short mechanical knock: a resonant ping over a noise transient.
void knock(Buffer& out, double start, double hz, float amp, double decay, uint32_t seed);

}  // namespace synth
