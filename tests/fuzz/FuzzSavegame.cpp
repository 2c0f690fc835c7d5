// Any bytes as the savegame, then the changes a game makes; what would be
// saved must load again with the same progress.
#include <cstdint>
#include <cstdlib>
#include <string>
#include "level/UserProgress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UserProgress progress(tolvar::quietLog());
    progress.readCatalogueText("<levels><l id='1' filename='a' title='A'/><l id='2' filename='b' title='B'/></levels>");
    progress.readSavegameText(std::string(reinterpret_cast<const char*>(data), size));
    progress.isAvailable(2);
    progress.allCompleted();
    progress.changePoints(25);
    progress.markCompleted(1);
    const int points = progress.points();

    UserProgress reloaded(tolvar::quietLog());
    if (!reloaded.readSavegameText(progress.savegameText()))
        std::abort();
    if (reloaded.points() != points || !reloaded.isCompleted(1))
        std::abort();
    return 0;
}
