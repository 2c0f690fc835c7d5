// The check a sound passes before the mixer decodes it: every sound and
// track the game ships, checked as the game checks them, files of forged
// page headers as large as a sound and a track may be, and page headers as
// close as they can be against as many bytes of true pages.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include "Bench.h"
#include "app/FrameCosts.h"
#include "common/HostileSounds.h"
#include "common/TempFolder.h"
#include "platform/FileList.h"
#include "platform/SoundHeader.h"

namespace bench {

namespace {

std::vector<std::string> oggFiles(const std::string& folder)
{
    std::vector<std::string> sounds;
    for (const std::string& name : tolvar::listFiles(folder, "*.ogg"))
        sounds.push_back(readTextFile(tolvar::joinPath(folder, name)));
    return sounds;
}

// The best of `runs` checks of every sound, as effects or as music: the
// time, and the bytes the check looked at against the bytes there.
void row(const std::string& what, const std::vector<std::string>& sounds, bool music, int runs)
{
    size_t bytes = 0;
    for (const std::string& sound : sounds)
        bytes += sound.size();
    double best = 1e30;
    uint64_t read = 0;
    for (int run = 0; run < runs; ++run) {
        const uint64_t before = audio::soundCheckBytesRead();
        const double start = steadySeconds();
        for (const std::string& sound : sounds)
            audio::checkSound(sound.data(), sound.size(), music ? audio::MaxMusicSeconds : audio::MaxEffectSeconds,
                              !music);
        best = std::min(best, steadySeconds() - start);
        read = audio::soundCheckBytesRead() - before;
    }
    std::printf("| %s | %zu KiB | %llu KiB (%.2f x) | %.2f ms |\n", what.c_str(), bytes >> 10,
                static_cast<unsigned long long>(read >> 10), bytes ? double(read) / bytes : 0., best * 1000.0);
}

}  // namespace

void soundCheck(const Options& options)
{
    const int runs = options.quick ? 1 : 5;
    std::printf("\n## The sound check (best of %d)\n\n", runs);
    std::printf("| what | bytes | looked at by the check | check |\n|---|---|---|---|\n");
    const std::vector<std::string> effects = oggFiles("Data/Sound"), tracks = oggFiles("Data/Music");
    row("the " + std::to_string(effects.size()) + " sounds of Data/Sound, as effects", effects, false, runs);
    row("the " + std::to_string(tracks.size()) + " tracks of Data/Music, as music", tracks, true, runs);
    const std::string click = readTextFile("Data/Sound/button_click.ogg");
    if (click.empty())
        return;
    // As large as a sound and a track may be (smaller in the short form).
    const size_t effectBytes = (options.quick ? 1u : 16u) << 20, trackBytes = (options.quick ? 4u : 64u) << 20;
    row("an effect of forged page headers (" + std::to_string(effectBytes >> 20) + " MiB)",
        {hostile::slowToCheckOgg(click, effectBytes)}, false, runs);
    row("a track of forged page headers (" + std::to_string(trackBytes >> 20) + " MiB)",
        {hostile::slowToCheckOgg(click, trackBytes)}, true, runs);
    // Page headers as close as they can be, against as many bytes of pages
    // with right checksums.
    const std::string mib = " (" + std::to_string(effectBytes >> 20) + " MiB)";
    const std::string sealed = hostile::sealedPagesOgg(click, effectBytes),
                      everyFive = hostile::pageHeadersEveryFiveBytes(click, effectBytes),
                      everySeven = hostile::fullPageHeadersEverySevenBytes(click, effectBytes);
    row("pages with right checksums, as an effect" + mib, {sealed}, false, runs);
    row("pages with right checksums, as music" + mib, {sealed}, true, runs);
    row("page headers every 5 bytes, as an effect" + mib, {everyFive}, false, runs);
    row("page headers every 5 bytes, as music" + mib, {everyFive}, true, runs);
    row("255-segment page headers every 7 bytes, as an effect" + mib, {everySeven}, false, runs);
    row("255-segment page headers every 7 bytes, as music" + mib, {everySeven}, true, runs);
}

}  // namespace bench
