// Makes every sound effect and music track of the game from our own
// synthesis and writes them as Ogg Vorbis into Data/Sound and Data/Music.
// Run from the repository root. The output is the same on every run.
#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Effects.h"
#include "Music.h"
#include "OggWriter.h"

namespace {

struct Job {
    std::string path;
    std::function<synth::Buffer()> make;
    float quality;
};

}  // namespace

int main()
{
    mkdir("Data", 0755);
    mkdir("Data/Sound", 0755);
    mkdir("Data/Music", 0755);

    std::vector<Job> jobs;
    // The long music tracks first, so the threads finish together.
    for (const MusicTrack& track : musicTracks())
        jobs.push_back({std::string("Data/Music/") + track.file, [&track] { return renderTrack(track); }, 0.3f});
    for (const SoundEffect& effect : soundEffects())
        jobs.push_back({std::string("Data/Sound/") + effect.file, effect.make, 0.5f});

    std::atomic<size_t> nextJob{0};
    std::atomic<int> failures{0};
    auto worker = [&] {
        for (size_t i = nextJob++; i < jobs.size(); i = nextJob++) {
            if (!writeOgg(jobs[i].path, jobs[i].make(), jobs[i].quality)) {
                std::fprintf(stderr, "soundgen: cannot write %s\n", jobs[i].path.c_str());
                ++failures;
            }
        }
    };
    const unsigned threadCount = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < threadCount; ++i)
        threads.emplace_back(worker);
    for (std::thread& thread : threads)
        thread.join();
    return failures == 0 ? 0 : 1;
}
