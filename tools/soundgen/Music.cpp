/*
 * Composes and renders a whole piece from one MusicTrack. Arranger::render walks a fixed form of
 * 48 bars, and for each bar playBar lays down pad, arpeggio and bass, then drums or a lone hat,
 * and a two-bar bell phrase on even bars of melody sections. The phrases and every later seed come
 * from one Noise seeded with track.seed, so the order of calls decides the result. renderTrack
 * sizes the buffer with lengthSeconds, renders, adds reverb, then normalises and fades.
 */
#include "Music.h"

#include <cmath>

#include "Instruments.h"

using namespace synth;

namespace {

const int MajorScale[7] = {0, 2, 4, 5, 7, 9, 11};
const int MinorScale[7] = {0, 2, 3, 5, 7, 8, 10};

// A note of a phrase: onset and length in eighths, pitch in scale steps
// above the root of the chord under it.
struct MotifNote {
    // Steps are scale steps, so the even steps 0, 2, 4 and 6 above the chord root are its chord
    // tones.
    int onset, length, step;
};
using Motif = std::vector<MotifNote>;

// Rhythms of a two-bar phrase, in eighths (onset, length).
const std::vector<std::vector<std::pair<int, int>>> PhraseRhythms = {
    {{0, 2}, {2, 1}, {3, 1}, {4, 2}, {6, 2}, {8, 3}, {11, 1}, {12, 4}},
    {{0, 3}, {3, 1}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 4}},
    {{0, 1}, {1, 1}, {2, 2}, {4, 4}, {8, 1}, {9, 1}, {10, 2}, {12, 4}},
    {{0, 4}, {4, 2}, {6, 2}, {8, 4}, {12, 2}, {14, 2}},
    {{1, 1}, {2, 2}, {4, 2}, {6, 2}, {8, 4}, {13, 1}, {14, 2}},
};

class Arranger {
public:
    // A beat lasts 60/bpm s and a bar four beats: at 88 bpm a beat is about 0.682 s and a bar
    // about 2.727 s.
    Arranger(const MusicTrack& track, Buffer& out)
        : track(track), out(out), noise(track.seed),
          beat(60.0 / track.bpm), bar(4 * 60.0 / track.bpm) {}

    // Which instruments play in a section.
    struct Section {
        const int* chords;
        int bars;
        bool melody, drums, fullDrums, bass;
        const Motif* phrase;        // main phrase
        const Motif* answer;        // second phrase (bars 5-6)
        bool doubled;               // melody doubled an octave below
    };

    void render()
    {
        // The four motifs are drawn in this order before any bar plays; the A sections reuse a1/a2
        // and the B sections b1/b2, so every repeat of a section carries the same tune.
        const Motif a1 = makeMotif(), a2 = makeMotif(), b1 = makeMotif(), b2 = makeMotif();
        // Intro and outro have only pad, arpeggio, bass and a lone hat; both B sections and the
        // last A get the fuller drums, the second A and B the doubled melody.
        const Section form[] = {
            {track.sectionA, 4, false, false, false, true, nullptr, nullptr, false},
            {track.sectionA, 8, true, true, false, true, &a1, &a2, false},
            {track.sectionB, 8, true, true, true, true, &b1, &b2, false},
            {track.sectionA, 8, true, true, false, true, &a1, &a2, true},
            {track.sectionB, 8, true, true, true, true, &b1, &b2, true},
            {track.sectionA, 8, true, true, true, true, &a1, &a2, false},
            {track.sectionA, 4, false, false, false, true, nullptr, nullptr, false},
        };
        double time = 0.0;
        for (const Section& section : form) {
            for (int i = 0; i < section.bars; ++i)
                playBar(section, i, time + i * bar);
            time += section.bars * bar;
        }
        // Close on the tonic chord, left to ring out.
        for (int step : {0, 2, 4})
            pad(out, time, scaleNote(step) - 12, bar, 0.05f, step == 2 ? -0.4f : 0.4f);
        bass(out, time, track.tonic - 24, bar * 0.8, 0.28f);
        bell(out, time, track.tonic + 12, 0.2f, 0.f, 1.2);
    }

    static double lengthSeconds(const MusicTrack& track)
    {
        // The 48 bars of the form plus two for the closing chord, four beats each, plus 2 s: at 88
        // bpm 50 × 4 × 60 / 88 ≈ 136.4 s, so 138.4 s.
        return (4 + 8 * 5 + 4 + 2) * 4 * 60.0 / track.bpm + 2.0;
    }

private:
    // Pitch of a scale step counted from the tonic (any integer).
    int scaleNote(int step) const
    {
        const int* scale = track.minor ? MinorScale : MajorScale;
        // Floor division handles negative steps: step -1 gives octave -1 and index 6, in major
        // tonic - 12 + 11, a semitone below the tonic; step 9 gives tonic + 12 + 4.
        const int octave = static_cast<int>(std::floor(step / 7.0));
        return track.tonic + 12 * octave + scale[step - 7 * octave];
    }

    Motif makeMotif()
    {
        const auto& rhythm = PhraseRhythms[noise.below(static_cast<int>(PhraseRhythms.size()))];
        Motif motif;
        int step = noise.below(2) ? 2 : 4;
        for (const auto& [onset, length] : rhythm) {
            // Eight equally likely moves summing to 2, so the walk drifts up a quarter step per
            // note on average and repeats a step one time in eight.
            const int moves[] = {-2, -1, -1, 1, 1, 2, 0, 3};
            step += moves[noise.below(8)];
            // Out of range the walk is thrown back inside rather than clamped: below -1 it lands
            // on 1, above 8 on 6.
            if (step < -1) step = 1;
            if (step > 8) step = 6;
            // Strong beats rest on a chord tone.
            if (onset % 4 == 0 && step % 2 != 0)
                step += (noise.below(2) ? 1 : -1);
            // The nudged step is stored and the next move starts from it; after the nudge steps
            // lie in -2..8, as -1 can become -2 and 7 can become 8.
            motif.push_back({onset, length, step});
        }
        return motif;
    }

    void playBar(const Section& section, int index, double start)
    {
        const int chord = section.chords[index];
        // Wraps to chords[0] after the last bar of an eight-bar section; the bass approaches this
        // chord.
        const int next = section.chords[(index + 1) % 8];
        playPad(chord, start);
        playArpeggio(chord, start, section.melody ? 0.09f : 0.12f);
        if (section.bass)
            playBass(chord, next, start);
        if (section.drums)
            playDrums(start, section.fullDrums, index);
        else
            hat(out, start + 2 * beat, 0.05f, 0.3f, 0.03, noise.below(100000) + 1);
        // A phrase spans 16 eighths, two bars, so in an eight-bar melody section it starts on bars
        // 0, 2, 4 and 6: bar 4 plays the answer, bar 6 the phrase ending in the cadence.
        if (section.melody && index % 2 == 0) {
            const bool lastPhrase = index == section.bars - 2;
            const Motif& motif = index == 4 ? *section.answer : *section.phrase;
            playPhrase(motif, section, index, start, lastPhrase);
        }
    }

    void playPad(int chord, double start)
    {
        // Root, third, fifth and seventh of the chord (steps +0, +2, +4, +6), an octave below, the
        // seventh quieter.
        const float pans[] = {-0.5f, 0.f, 0.5f, 0.2f};
        for (int i = 0; i < 4; ++i)
            pad(out, start, scaleNote(chord + 2 * i) - 12, bar, i == 3 ? 0.025f : 0.045f, pans[i]);
    }

    void playArpeggio(int chord, double start, float amp)
    {
        // Scale steps above the chord root for the eight eighths of a bar; 7 is the octave, 9 the
        // third above it.
        const int patterns[3][8] = {{0, 2, 4, 7, 0, 2, 4, 7}, {0, 2, 4, 7, 9, 7, 4, 2}, {0, 4, 2, 7, 4, 9, 7, 4}};
        const int* pattern = patterns[track.arpeggio % 3];
        for (int i = 0; i < 8; ++i) {
            const double onset = start + i * beat / 2;
            pluck(out, onset, scaleNote(chord + pattern[i]), amp * (i % 2 ? 0.8f : 1.f),
                  i % 2 ? 0.45f : -0.45f, 0.7, noise.below(100000) + 1);
        }
    }

    void playBass(int chord, int nextChord, double start)
    {
        const int root = scaleNote(chord) - 24;
        const int fifth = scaleNote(chord + 4) - 24;
        // The scale step beside the next chord's root, from below when the next degree is higher,
        // otherwise from above: chord 0 to 5 approaches on step 4, chord 4 to 0 on step 1.
        const int approach = scaleNote(nextChord + (nextChord > chord ? -1 : 1)) - 24;
        // Root on 1, fifth on the and of 2, root on 3, its octave on 4 and the approach on the and
        // of 4, leading into the next bar.
        bass(out, start, root, beat * 1.4, 0.32f);
        bass(out, start + beat * 1.5, fifth, beat * 0.45, 0.22f);
        bass(out, start + beat * 2, root, beat * 0.9, 0.28f);
        bass(out, start + beat * 3, root + 12, beat * 0.45, 0.18f);
        bass(out, start + beat * 3.5, approach, beat * 0.45, 0.2f);
    }

    void playDrums(double start, bool full, int index)
    {
        // Kicks on 1 and 3, plus one on the and of 3 in odd bars of full sections; rims on 2 and
        // 4; eighth hats with each off-beat one delayed by 6% of a beat.
        kick(out, start, 0.38f);
        kick(out, start + 2 * beat, 0.3f);
        if (full && index % 2 == 1)
            kick(out, start + 2.5 * beat, 0.2f);
        rim(out, start + beat, 0.16f, -0.2f, noise.below(100000) + 1);
        rim(out, start + 3 * beat, 0.16f, -0.2f, noise.below(100000) + 1);
        for (int i = 0; i < 8; ++i) {
            const double swing = i % 2 ? beat * 0.06 : 0.0;
            hat(out, start + i * beat / 2 + swing, i % 2 ? 0.07f : 0.04f, 0.35f,
                full && i == 7 ? 0.08 : 0.025, noise.below(100000) + 1);
        }
    }

    void playPhrase(const Motif& motif, const Section& section, int index, double start, bool cadence)
    {
        for (size_t n = 0; n < motif.size(); ++n) {
            const MotifNote& note = motif[n];
            // The chord of the bar the note starts in: onset 12 in a phrase starting at bar 2
            // reads chords[3].
            const int chord = section.chords[index + note.onset / 8];
            // The section's last note comes home to the root of its chord
            // and rings.
            const bool last = cadence && n + 1 == motif.size();
            int step = chord + (last ? 0 : note.step);
            // Keep the tune within the bell's sweet range around the tonic.
            while (step > 9)
                step -= 7;
            while (step < -2)
                step += 7;
            // Folding by octaves keeps steps in -2..9: chord 5 with motif step 6 gives 11, played
            // as 4.
            const int pitch = scaleNote(step);
            const double length = last ? beat * 2 : note.length * beat / 2;
            const double onset = start + note.onset * beat / 2;
            // Ring time grows with note length up to 0.9: at 88 bpm a quarter note of 0.682 s
            // gives 0.25 + 0.341 ≈ 0.59.
            bell(out, onset, pitch, 0.26f, 0.1f, std::min(0.9, 0.25 + length * 0.5));
            if (section.doubled)
                pluck(out, onset, pitch - 12, 0.1f, -0.1f, 0.6, noise.below(100000) + 1);
        }
    }

    const MusicTrack& track;
    Buffer& out;
    Noise noise;
    const double beat, bar;
};

}  // namespace

const std::vector<MusicTrack>& musicTracks()
{
    static const std::vector<MusicTrack> tracks = {
        {"marble_garden.ogg", 65, false, 88, {0, 5, 3, 4, 0, 5, 1, 4}, {3, 4, 2, 5, 3, 1, 4, 4}, 1, 1201},
        {"slow_clockwork.ogg", 69, true, 80, {0, 5, 2, 6, 0, 5, 3, 4}, {3, 4, 0, 5, 3, 6, 4, 4}, 2, 2402},
        {"copper_rain.ogg", 62, false, 96, {0, 4, 5, 3, 0, 4, 3, 4}, {1, 4, 0, 5, 1, 3, 4, 4}, 0, 3603},
        {"tolvar_theme.ogg", 60, false, 92, {0, 3, 5, 4, 0, 3, 1, 4}, {5, 3, 0, 4, 5, 3, 1, 4}, 1, 4804},
    };
    return tracks;
}

Buffer renderTrack(const MusicTrack& track)
{
    Buffer out(2, Arranger::lengthSeconds(track));
    Arranger(track, out).render();
    // Reverb comes before finish, so normalisation measures the reverberated peak and the 1.5 s
    // fade closes the tail.
    addReverb(out, 0.35f, 0.78f);
    out.finish(0.8f, 1.5);
    return out;
}
