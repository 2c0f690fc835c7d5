#pragma once
// The words of the level file the editor's toys read and write. Kept in
// one place; the game reads the same words.

namespace editor {

struct WordCode {
    const char* word;
    int code;
};

// Colour words by BallColor code 0..5; 6 (no colour) is written "unknown".
extern const char* const ColorWords[7];
extern const char* const OrientationWords[2];    // left, right
extern const char* const TrackWords[10];
extern const char* const JoinWords[6];

// The index of `word` in `words`, or -1 (exact match, letter case included).
int findWord(const char* const* words, int count, const char* word);
// A colour word's code; any other word is 6 (no colour).
int colorCode(const char* word);

}  // namespace editor
