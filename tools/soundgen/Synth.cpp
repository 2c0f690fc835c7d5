/*
 * Normalising and reverb for synth::Buffer. addReverb runs each channel on its own through four
 * parallel damped feedback combs, passes their sum through two all-passes in series and adds a
 * quarter of it, times wet, onto the dry sample; Comb and AllPass are circular delay lines
 * advancing one sample per call.
 */
#include "Synth.h"

#include <algorithm>

namespace synth {

void Buffer::finish(float peak, double fadeOut)
{
    // The tiny floor keeps a silent buffer from dividing by zero.
    float top = 1e-9f;
    for (float s : samples)
        top = std::max(top, std::fabs(s));
    const float gain = peak / top;
    const size_t fadeFrames = static_cast<size_t>(fadeOut * SampleRate);
    const size_t total = frames();
    for (size_t i = 0; i < total; ++i) {
        float g = gain;
        // Linear fade over the last fadeFrames frames: with 1.5 s that is 66150 frames, the final
        // frame scaled by 1/66150.
        if (i + fadeFrames > total)
            g *= static_cast<float>(total - i) / fadeFrames;
        for (int c = 0; c < channels; ++c)
            samples[i * channels + c] *= g;
    }
}

namespace {

class Comb {
public:
    Comb(int length, float feedback) : line(length, 0.f), feedback(feedback) {}
    float process(float x)
    {
        const float out = line[pos];
        // One-pole low pass in the feedback path, so each trip round the loop loses highs.
        damped = out * 0.7f + damped * 0.3f;
        line[pos] = x + damped * feedback;
        pos = (pos + 1) % line.size();
        return out;
    }

private:
    std::vector<float> line;
    float feedback;
    float damped = 0.f;
    size_t pos = 0;
};

class AllPass {
public:
    explicit AllPass(int length) : line(length, 0.f) {}
    float process(float x)
    {
        const float delayed = line[pos];
        const float out = delayed - 0.5f * x;
        line[pos] = x + 0.5f * delayed;
        pos = (pos + 1) % line.size();
        return out;
    }

private:
    std::vector<float> line;
    size_t pos = 0;
};

}  // namespace

void addReverb(Buffer& buffer, float wet, float roomSize)
{
    const int combLengths[] = {1116, 1188, 1277, 1356};
    const int allPassLengths[] = {556, 441};
    for (int channel = 0; channel < buffer.channels; ++channel) {
        std::vector<Comb> combs;
        for (int length : combLengths)
            combs.emplace_back(length + channel * 23, roomSize);
        std::vector<AllPass> allPasses;
        for (int length : allPassLengths)
            allPasses.emplace_back(length + channel * 23);
        for (size_t i = 0; i < buffer.frames(); ++i) {
            float& sample = buffer.samples[i * buffer.channels + channel];
            float sum = 0.f;
            for (Comb& comb : combs)
                sum += comb.process(sample);
            for (AllPass& allPass : allPasses)
                sum = allPass.process(sum);
            sample += wet * 0.25f * sum;
        }
    }
}

}  // namespace synth
