// A sound's header is checked before the mixer decodes it: a stream whose
// rate, channel count or length is out of all proportion to its bytes is
// refused at once, with its reason, and every generated sound still plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/HostileSounds.h"
#include "common/TempFolder.h"
#include "platform/Audio.h"
#include "platform/FileList.h"
#include "platform/SoundHeader.h"

namespace {

// ---- Ogg pages, written as a hostile author would --------------------------

size_t pageLength(const std::string& ogg, size_t at)
{
    const size_t segments = static_cast<unsigned char>(ogg[at + 26]);
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i)
        body += static_cast<unsigned char>(ogg[at + 27 + i]);
    return 27 + segments + body;
}

std::vector<size_t> pageStarts(const std::string& ogg)
{
    std::vector<size_t> starts;
    for (size_t at = 0; at + 27 <= ogg.size(); at += pageLength(ogg, at))
        starts.push_back(at);
    return starts;
}

void putLittle(std::string& bytes, size_t at, uint64_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

// Gives the page at `at` a right checksum again, as a careful forger would.
void reseal(std::string& ogg, size_t at)
{
    putLittle(ogg, at + 22, hostile::pageChecksum(ogg.substr(at, pageLength(ogg, at))), 4);
}

// The identification header's bytes sit after the first page's one lacing value.
const size_t IdHeader = 28;

// Files of page headers as close as they can be: large enough that a
// check whose cost per header grows with what it claims shows.
const size_t DenseBytes = 4u << 20;

std::vector<std::string> oggFiles(const std::string& folder)
{
    std::vector<std::string> paths;
    for (const std::string& name : tolvar::listFiles(folder, "*.ogg"))
        paths.push_back(tolvar::joinPath(folder, name));
    return paths;
}

// How long a check of `bytes` takes, in seconds.
double checkSeconds(const std::string& bytes, bool streamed)
{
    const auto start = std::chrono::steady_clock::now();
    audio::checkSound(bytes.data(), bytes.size(), streamed ? audio::MaxMusicSeconds : audio::MaxEffectSeconds,
                      !streamed);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string wave(uint16_t channels, uint32_t rate, uint16_t tag, uint32_t dataBytes)
{
    std::string w = "RIFF____WAVEfmt ";
    std::string fmt(20, '\0');
    putLittle(fmt, 0, 16, 4);
    putLittle(fmt, 4, tag, 2);
    putLittle(fmt, 6, channels, 2);
    putLittle(fmt, 8, rate, 4);
    putLittle(fmt, 12, uint64_t(rate) * channels * 2, 4);
    putLittle(fmt, 16, channels * 2u, 2);
    putLittle(fmt, 18, 16, 2);
    w += fmt + "data____" + std::string(dataBytes, '\0');
    putLittle(w, 4, w.size() - 8, 4);
    putLittle(w, 40, dataBytes, 4);
    return w;
}

class SoundHeaderCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        click = readTextFile("Data/Sound/button_click.ogg");
        track = readTextFile("Data/Music/tolvar_theme.ogg");
        ASSERT_GT(click.size(), 1000u) << "sounds are not generated; run the build";
        ASSERT_GT(track.size(), 100000u) << "music is not generated; run the build";
        ASSERT_EQ(std::string("\x01vorbis", 7), click.substr(IdHeader, 7));
    }
    // The click with the identification header changed and resealed.
    std::string clickWith(size_t offset, uint64_t value, int count) const
    {
        std::string ogg = click;
        putLittle(ogg, IdHeader + offset, value, count);
        reseal(ogg, 0);
        return ogg;
    }
    // `ogg` with its last page's granule position (its length) changed.
    static std::string withLength(std::string ogg, uint64_t samples)
    {
        const size_t last = pageStarts(ogg).back();
        putLittle(ogg, last + 6, samples, 8);
        reseal(ogg, last);
        return ogg;
    }
    std::string click, track;
};

TEST_F(SoundHeaderCheck, EveryGeneratedSoundAndTrackPassesTheCheck)
{
    const struct {
        const char* folder;
        double maxSeconds;
        bool decodedWhole;
    } folders[] = {{"Data/Sound", audio::MaxEffectSeconds, true}, {"Data/Music", audio::MaxMusicSeconds, false}};
    for (const auto& f : folders) {
        const std::vector<std::string> files = oggFiles(f.folder);
        EXPECT_GE(files.size(), 4u) << f.folder;
        for (const std::string& path : files) {
            const std::string bytes = readTextFile(path);
            audio::SoundHeader header;
            const uint64_t readBefore = audio::soundCheckBytesRead();
            EXPECT_EQ("", audio::checkSound(bytes.data(), bytes.size(), f.maxSeconds, f.decodedWhole, &header))
                << path;
            EXPECT_LE(audio::soundCheckBytesRead() - readBefore, 2 * bytes.size()) << path;
            EXPECT_EQ(44100u, header.rate) << path;
            EXPECT_GT(header.samples, 0u) << path;
        }
    }
}

TEST_F(SoundHeaderCheck, AStreamOutOfProportionToItsBytesIsRefusedWithItsReason)
{
    const uint64_t hour = 44100ull * 3600;
    std::string otherStream = click;
    const size_t last = pageStarts(otherStream).back();
    putLittle(otherStream, last + 14, 0x5eed, 4);
    reseal(otherStream, last);
    std::string unsealed = click;
    putLittle(unsealed, IdHeader + 12, 2, 4);
    const struct {
        const char* what;
        std::string bytes;
        bool streamed;
        std::string why;   // a part of the reason
        bool decoderRefuses = false;   // the check lets it through, the mixer does not take it
        bool asQuickAsPages = false;   // checked within ten times as long as as many bytes of true pages
    } cases[] = {
        {"a rate of 2 Hz", clickWith(12, 2, 4), false, "rate of 2 Hz"},
        {"a rate of 2 Hz, as music", clickWith(12, 2, 4), true, "rate of 2 Hz"},
        {"a rate of 0 Hz", clickWith(12, 0, 4), false, "rate of 0 Hz"},
        {"a rate of 7999 Hz", clickWith(12, 7999, 4), false, "rate of 7999 Hz"},
        {"a rate of 4 GHz", clickWith(12, 0xffffffffu, 4), false, "rate of 4294967295 Hz"},
        {"no channel", clickWith(11, 0, 1), false, "0 channels"},
        {"255 channels", clickWith(11, 255, 1), false, "255 channels"},
        {"Vorbis version 1", clickWith(7, 1, 4), false, "version 1"},
        {"a setup packet in the identification's place", clickWith(0, 5, 1), false, "not an Ogg Vorbis"},
        {"a block of 2^14 samples", clickWith(28, 0xe8, 1), false, "damaged"},
        {"a short block longer than the long one", clickWith(28, 0x9b, 1), false, "damaged"},
        {"a block of 32 samples", clickWith(28, 0xb5, 1), false, "damaged"},
        {"no framing bit", clickWith(29, 0, 1), false, "damaged"},
        // A header changed without its checksum: the decoder would skip the page.
        {"a changed first page", unsealed, false, "not an Ogg sound"},
        {"an effect of an hour", withLength(click, hour), false, "plays 3600 s"},
        {"music of ten hours", withLength(track, 10 * hour), true, "plays 36000 s"},
        {"a last page without a length", withLength(click, ~0ull), false, "no length"},
        {"a last page of another stream", otherStream, false, "no last page of its stream"},
        // Minutes of music passed off as a short effect by its last page.
        {"many packets behind a short length", withLength(track, 44100), false, "may decode to"},
        {"a WAV at 2 Hz", wave(1, 2, 1, 4000), false, "rate of 2 Hz"},
        {"a compressed WAV", wave(1, 44100, 2, 4000), false, "compressed WAV"},
        {"a WAV of a minute and more", wave(1, 8000, 1, 8000u * 2 * 61), false, "plays 61 s"},
        {"neither", std::string("ID3\x03") + std::string(4000, '\xff'), false, "neither"},
        {"nothing", std::string(), false, "neither"},
        // Page headers every few hundred bytes, each claiming 64 KiB under a
        // wrong checksum: as costly to check as to read, no more.
        {"an effect of forged page headers", hostile::slowToCheckOgg(click, 1u << 20), false, "does not decode", true},
        {"music of forged page headers", hostile::slowToCheckOgg(click, 4u << 20), true, "does not decode", true},
        // Page headers as close as they can be, each claiming some 7 or 32
        // KiB: each costs the check the same few steps, however many
        // segments it claims.
        {"an effect of page headers every 5 bytes", hostile::pageHeadersEveryFiveBytes(click, DenseBytes), false,
         "does not decode", true, true},
        {"music of page headers every 5 bytes", hostile::pageHeadersEveryFiveBytes(click, DenseBytes), true,
         "does not decode", true, true},
        {"an effect of 255-segment page headers every 7 bytes",
         hostile::fullPageHeadersEverySevenBytes(click, DenseBytes), false, "does not decode", true, true},
        {"music of 255-segment page headers every 7 bytes", hostile::fullPageHeadersEverySevenBytes(click, DenseBytes),
         true, "does not decode", true, true},
    };
    // What the dense rows are timed against: as many bytes of pages with
    // right checksums, checked as an effect so that every page is read.
    const std::string pages = hostile::sealedPagesOgg(click, DenseBytes);

    TempFolder folder;
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio::AudioDevice* device = audio::openDevice();
    ASSERT_NE(nullptr, device) << "the dummy audio driver does not open";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const uint64_t readBefore = audio::soundCheckBytesRead();
        const std::string why = audio::checkSound(c.bytes.data(), c.bytes.size(),
                                                  c.streamed ? audio::MaxMusicSeconds : audio::MaxEffectSeconds,
                                                  !c.streamed);
        // Whatever its pages claim, a file's bytes are read a few times at most.
        EXPECT_LE(audio::soundCheckBytesRead() - readBefore, 3 * c.bytes.size());
        if (c.asQuickAsPages) {
            // The bytes read tell the cost but for the steps each page
            // header takes; the time tells those too. Each time is the best
            // of a few runs, the two taken in turn so that a busy machine
            // slows both, and the bound has a floor for a fast machine, where
            // a few milliseconds more are the scheduler's.
            double pagesSeconds = 1e30, ownSeconds = 1e30;
            for (int run = 0; run < 3; ++run) {
                pagesSeconds = std::min(pagesSeconds, checkSeconds(pages, false));
                ownSeconds = std::min(ownSeconds, checkSeconds(c.bytes, c.streamed));
            }
            EXPECT_LT(ownSeconds, std::max(10 * pagesSeconds, 0.1))
                << "as many bytes of pages with right checksums take " << pagesSeconds << " s";
        }
        if (c.decoderRefuses)
            EXPECT_EQ("", why);
        else
            EXPECT_NE(std::string::npos, why.find(c.why)) << "refused for: \"" << why << "\"";
        if (c.bytes.empty())
            continue;
        // Through the device as the game opens it: refused before the
        // decoder sees it, so at once and with the same reason.
        folder.write("hostile.ogg", c.bytes);
        std::string told;
        const auto start = std::chrono::steady_clock::now();
        audio::OutputStream* stream = device->openSound(folder.file("hostile.ogg").c_str(), c.streamed, told);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(nullptr, stream);
        if (stream)
            stream->drop();
        if (c.decoderRefuses)
            EXPECT_EQ(0u, told.find(c.why)) << "refused for: \"" << told << "\"";
        else
            EXPECT_EQ(why, told);
        EXPECT_LT(seconds, 2.) << "refusing took long: the decoder saw it";
    }
    // What is not there is left out without a word, as before.
    std::string missing = "untouched";
    EXPECT_EQ(nullptr, device->openSound(folder.file("missing.ogg").c_str(), false, missing));
    EXPECT_EQ("", missing);
    device->drop();
    ::unsetenv("SDL_AUDIODRIVER");
}

TEST_F(SoundHeaderCheck, EveryGeneratedSoundOpensAndPlays)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio::AudioDevice* device = audio::openDevice();
    ASSERT_NE(nullptr, device);
    const std::vector<std::string> effects = oggFiles("Data/Sound");
    ASSERT_GE(effects.size(), 4u);
    for (const std::string& path : effects) {
        std::string why;
        audio::OutputStream* stream = device->openSound(path.c_str(), false, why);
        ASSERT_NE(nullptr, stream) << path << ": " << why;
        stream->play();
        EXPECT_TRUE(stream->isPlaying()) << path;
        stream->drop();
    }
    device->drop();
    ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
