// Any bytes as the level catalogue, then the lookups the panels make.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include "level/UserProgress.h"

// Parses any bytes as the catalogue text, then queries every parsed entry; a path or title that
// fills its whole buffer calls abort, so libFuzzer reports it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UserProgress progress(tolvar::quietLog());
    // A folder that does not exist, so no files on disk shape the result.
    progress.userLevelFolder = "/nonexistent";
    progress.readCatalogueText(std::string(reinterpret_cast<const char*>(data), size));
    char path[LevelPathSize];
    char title[LevelTitleSize];
    for (const LevelEntry& entry : progress.levels) {
        progress.isAvailable(entry.id);
        progress.getLevelPath(entry.id, 0, path);
        progress.getLevelTitle(entry.id, title);
        if (std::strlen(path) >= sizeof path || std::strlen(title) >= sizeof title)
            std::abort();
    }
    // An id that no entry has, followed by the check across all levels.
    progress.isAvailable(-1);
    progress.allCompleted();
    return 0;
}
