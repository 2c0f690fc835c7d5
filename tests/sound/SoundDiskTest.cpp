// Through SDL's disk audio driver, which writes what the mixer plays into a
// file: real samples must come out of the generated sounds and music.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "SoundTestSupport.h"

using namespace soundtest;

namespace {

struct Level {
    double peak = 0;   // 0..1
    double rms = 0;    // over the loud part
};

// The mixer was opened as 16-bit stereo; the disk driver keeps that format.
Level measure(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    Level level;
    double sum = 0;
    size_t loud = 0;
    for (int16_t s : samples) {
        const double v = std::fabs(s / 32768.0);
        level.peak = std::max(level.peak, v);
        if (v > 0.001) {
            sum += v * v;
            ++loud;
        }
    }
    level.rms = loud ? std::sqrt(sum / loud) : 0;
    return level;
}

// Plays through a fresh device writing to `output`, then closes it.
template <typename Play>
Level record(const std::string& output, float soundVolume, float musicVolume, Play play)
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    if (!startSound(soundVolume, musicVolume))
        return Level{};
    play();
    stopSound();
    return measure(output);
}

TEST(SoundDisk, EffectsComeOutAudibleAndScaledByTheSoundVolume)
{
    TempFolder folder;
    auto playEffect = [] {
        irr::s32 id = -1;
        ASSERT_TRUE(soundManager->loadSound("Data/Sound/collector_success.ogg", id));
        ASSERT_TRUE(soundManager->playSound(id));
        ASSERT_TRUE(waitFor([] { return !soundManager->sounds[0]->stream->isPlaying(); }));
        SDL_Delay(100);
    };
    const Level full = record(folder.file("full.raw"), 1.f, 0.f, playEffect);
    const Level quarter = record(folder.file("quarter.raw"), 0.25f, 0.f, playEffect);

    EXPECT_GT(full.peak, 0.3) << "the chime is missing or far too quiet";
    EXPECT_GT(full.rms, 0.02);
    EXPECT_NEAR(quarter.peak / full.peak, 0.25, 0.03);
}

TEST(SoundDisk, MusicComesOutAtTheMusicVolume)
{
    TempFolder folder;
    const Level music = record(folder.file("music.raw"), 0.f, 0.35f, [] {
        ASSERT_TRUE(soundManager->playMusic(musicTracks[3]));
        SDL_Delay(1500);
    });
    EXPECT_GT(music.peak, 0.02) << "the opening track is silent";
    EXPECT_LT(music.peak, 0.36) << "the music volume was not applied";
}

}  // namespace
