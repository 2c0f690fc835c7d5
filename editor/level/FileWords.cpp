/*
 * Holds the word tables of the level file and looks words up in them by exact, case-sensitive
 * comparison.
 */
#include "editor/level/FileWords.h"

#include <cstring>

namespace editor {

const char* const ColorWords[7] = {"red", "green", "blue", "yellow", "black", "white", "unknown"};
const char* const OrientationWords[2] = {"left", "right"};
const char* const TrackWords[10] = {"tracksmall", "tracklong", "tracknormal", "tracktiny", "spiralshort",
                                    "spiralback", "row-normal", "row-small", "row-long", "row-tiny"};
const char* const JoinWords[6] = {"mirror", "back", "edge", "block", "cone", "sopo"};

int findWord(const char* const* words, int count, const char* word)
{
    // A null word finds nothing and gives -1.
    for (int i = 0; word && i < count; ++i)
        if (std::strcmp(words[i], word) == 0)
            return i;
    return -1;
}

int colorCode(const char* word)
{
    // Only the six real colours are searched, so "unknown" itself also falls back to 6. For
    // example, "blue" gives 2 and "Red" gives 6.
    int code = findWord(ColorWords, 6, word);
    return code < 0 ? 6 : code;
}

}  // namespace editor
