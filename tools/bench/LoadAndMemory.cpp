// Start-up's data index, cold and warm load of the largest level, one
// savegame write, and resident memory over many level starts.
#include <algorithm>
#include <cstdio>
#include "Bench.h"
#include "BenchSupport.h"
#include "app/FrameCosts.h"
#include "app/Globals.h"
#include "level/UserProgress.h"
#include "platform/DataLookup.h"

namespace bench {

void loadTimes(const Options& options)
{
    std::printf("\n## Start-up and loading\n\n| what | figure |\n|---|---|\n");
    tolvar::DataIndex index;
    const double indexStart = steadySeconds();
    index.build("Data");
    std::printf("| start-up data index (files listed) | %.2f ms (%zu files) |\n",
                (steadySeconds() - indexStart) * 1000.0, index.size());

    const CatalogueLevel level = largestLevel();
    // An empty file name means no level was found; the index row has already been printed.
    if (level.file.empty()) {
        std::printf("| largest level | no catalogue |\n");
        return;
    }
    // This counts as cold only because main runs this before any other level start. Each start is
    // followed by destroyLevel, so the next one begins from no level.
    const double cold = startLevel(level.id);
    destroyLevel();
    // The seed of 1e9 is larger than any real time, so the first warm run always replaces it.
    double warm = 1e9;
    for (int i = 0; i < (options.quick ? 3 : 10); ++i) {
        warm = std::min(warm, startLevel(level.id));
        destroyLevel();
    }
    std::printf("| cold load, %s | %.2f ms |\n", level.file.c_str(), cold * 1000.0);
    std::printf("| warm load, %s (best of %d) | %.2f ms |\n", level.file.c_str(), options.quick ? 3 : 10,
                warm * 1000.0);

    const double saveStart = steadySeconds();
    // If userProgress is null, the write is skipped and the row shows a near-zero time marked
    // failed.
    const bool saved = userProgress && userProgress->save();
    std::printf("| one savegame write (scratch folder) | %.2f ms%s |\n", (steadySeconds() - saveStart) * 1000.0,
                saved ? "" : " (failed)");
}

void memoryCycles(const Options& options)
{
    const CatalogueLevel level = largestLevel();
    if (level.file.empty())
        return;
    const int cycles = options.quick ? 20 : 100;
    std::printf("\n## Resident memory over %d load and destroy cycles of %s\n\n", cycles, level.file.c_str());
    std::printf("| after cycle | resident KiB |\n|---|---|\n");
    const long before = residentKb();
    std::printf("| 0 | %ld |\n", before);
    // Growth is measured from after cycle 1, so whatever the first load leaves resident does not
    // count.
    long first = 0;
    for (int i = 1; i <= cycles; ++i) {
        startLevel(level.id);
        // A few frames, so the level runs as well as loads.
        runGame(160, 16);
        destroyLevel();
        if (i == 1)
            first = residentKb();
        // With 100 cycles, rows are printed after cycles 1, 10, 50 and 100; with 20 cycles, after
        // 1, 2, 10 and 20.
        if (i == 1 || i == cycles / 10 || i == cycles / 2 || i == cycles)
            std::printf("| %d | %ld |\n", i, residentKb());
    }
    std::printf("| growth from cycle 1 to %d | %+ld |\n", cycles, residentKb() - first);
}

}  // namespace bench
