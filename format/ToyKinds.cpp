/*
 * Holds the table of toy kinds, the word sets its rows point at, and linear lookups over them.
 * Each word list is a file-local array wrapped by wordSet into a WordSet (a pointer and a count),
 * and the exported sets point into those arrays. ToyKinds rows refer to the sets by address. Every
 * lookup is a linear scan with exact, case-sensitive strcmp, so the first matching entry wins.
 * colourCode and orientationCode turn unknown or null words into fixed codes. playedOrientation
 * combines a row's orientation set with its otherOrientation column.
 */
#include "format/ToyKinds.h"

#include <cstring>
#include "format/LevelNames.h"

namespace tolvar {

namespace {

// N is deduced from the array itself, so the count always matches the list; wordSet(colours) gives
// a count of 7.
template <size_t N>
constexpr WordSet wordSet(const KindWord (&words)[N])
{
    return WordSet{words, N};
}

// Order matters for defaultCode, which takes the first word, so the colour default is red.
// colourCode does not use that default: it falls back to BallNoColor.
const KindWord colours[] = {{"red", BallRed}, {"green", BallGreen}, {"blue", BallBlue}, {"yellow", BallYellow},
                            {"black", BallBlack}, {"white", BallWhite}, {"unknown", BallNoColor}};
const KindWord orientations[] = {{"left", OrientLeft}, {"right", OrientRight}, {"horizontal", OrientHorizontal},
                                 {"vertical", OrientVertical}};
const KindWord leftRight[] = {{"left", OrientLeft}, {"right", OrientRight}};
// Vertical comes first, so DetectorWords.defaultCode() is OrientVertical, the same as the detector
// row's defaultOrientation.
const KindWord detector[] = {{"vertical", OrientVertical}, {"horizontal", OrientHorizontal}};
// The codes here are the shape codes that ToyMeshes matches rows on; "spiralback" is 5.
const KindWord tracks[] = {{"tracksmall", 0}, {"tracklong", 1}, {"tracknormal", 2}, {"tracktiny", 3},
                           {"spiralshort", 4}, {"spiralback", 5}, {"row-normal", 6}, {"row-small", 7},
                           {"row-long", 8}, {"row-tiny", 9}};
const KindWord joins[] = {{"mirror", 0}, {"back", 1}, {"edge", 2}, {"block", 3}, {"cone", 4}, {"sopo", 5}};
const KindWord separators[] = {{"dual", 0}, {"block", 1}};
const KindWord mills[] = {{"up", 0}, {"skew", 1}};
const KindWord balloons[] = {{"tips", BalloonTips}, {"tutorial", BalloonTutorial}};

}  // namespace

const WordSet ColourWords = wordSet(colours);
const WordSet OrientationWords = wordSet(orientations);
const WordSet LeftRightWords = wordSet(leftRight);
const WordSet DetectorWords = wordSet(detector);
const WordSet TrackWords = wordSet(tracks);
const WordSet JoinWords = wordSet(joins);
const WordSet SeparatorWords = wordSet(separators);
const WordSet MillWords = wordSet(mills);
const WordSet BalloonWords = wordSet(balloons);

namespace {

// Short aliases, used only in the ToyKinds rows below.
const unsigned Turning = ReadsOrientation;
const unsigned Shaped = ReadsShape;
const KindPlace Top = KindPlace::TopLevel;
const KindPlace After = KindPlace::HolderSubtoysAfter;
const KindPlace Before = KindPlace::HolderSubtoysBefore;
const KindPlace Sub = KindPlace::Subtoy;

}  // namespace

// One row per kind, in type-code order.
// Two-way toys play any other orientation code as one of their two sides,
// as their meshes and motions are chosen: a track or join as left, a mill,
// rounder, blocker, destroyer or troy as right; a trap or pinpoint is not
// made; a detector takes every code but vertical as horizontal.
const int Refused = -1;
// Columns: type, element, place, ToyAttribute bits, shape words, orientation words, default
// orientation, and the code that any orientation outside the word set plays as. For example, a
// mill with code 2 is not in LeftRightWords, so it plays as OrientRight.
const ToyKind ToyKinds[] = {
    {ToyFunnel, "funnel", Top, 0, nullptr, nullptr, OrientLeft, Refused},
    {ToyDistributor, "distributor", Top, ReadsBallCount | ReadsBallColour, nullptr, nullptr, OrientLeft, Refused},
    {ToyCollector, "collector", Top, ReadsSlots, nullptr, nullptr, OrientLeft, Refused},
    {ToySeparator, "separator", Before, Shaped, &SeparatorWords, nullptr, OrientLeft, Refused},
    {ToyTrack, "track", Top, Turning | Shaped, &TrackWords, &LeftRightWords, OrientLeft, OrientLeft},
    {ToyJoin, "join", Top, Turning | Shaped, &JoinWords, &LeftRightWords, OrientLeft, OrientLeft},
    {ToyTrap, "trap", Before, Turning, nullptr, &LeftRightWords, OrientLeft, Refused},
    {ToySwitch, "switch", Sub, 0, nullptr, nullptr, OrientLeft, Refused},
    {ToyClock, "clock", Sub, ReadsDuration, nullptr, nullptr, OrientLeft, Refused},
    {ToyMill, "mill", After, Turning | Shaped, &MillWords, &LeftRightWords, OrientLeft, OrientRight},
    {ToyRounder, "rounder", Before, Turning, nullptr, &LeftRightWords, OrientLeft, OrientRight},
    {ToyTeleport, "teleport", After, 0, nullptr, nullptr, OrientLeft, Refused},
    {ToyTeleportGate, "gate", Sub, 0, nullptr, nullptr, OrientLeft, Refused},
    {ToyPainter, "painter", Before, ReadsBallColour, nullptr, nullptr, OrientLeft, Refused},
    {ToyBlocker, "blocker", Before, Turning, nullptr, &LeftRightWords, OrientLeft, OrientRight},
    {ToyDetector, "detector", Sub, Turning, nullptr, &DetectorWords, OrientVertical, OrientHorizontal},
    {ToyTroy, "troy", Before, Turning, nullptr, &LeftRightWords, OrientLeft, OrientRight},
    {ToyDestroyer, "destroyer", Before, Turning, nullptr, &LeftRightWords, OrientLeft, OrientRight},
    {ToyMag, "mag", After, 0, nullptr, nullptr, OrientLeft, Refused},
    {ToyClone, "clone", Top, 0, nullptr, nullptr, OrientLeft, Refused},
    {ToyDoper, "doper", Top, 0, nullptr, nullptr, OrientLeft, Refused},
    {ToyPinpoint, "pinpoint", Top, Turning, nullptr, &LeftRightWords, OrientLeft, Refused},
};
// Derived from the array's size, so adding a row changes the count with no other edit.
const size_t ToyKindCount = sizeof ToyKinds / sizeof ToyKinds[0];

// A null word skips the loop and yields null. If words repeat, the first one is returned.
const KindWord* WordSet::find(const char* word) const
{
    for (size_t i = 0; word && i < count; ++i)
        if (std::strcmp(words[i].word, word) == 0)
            return &words[i];
    return nullptr;
}

// Returns the first word with that code; ColourWords.wordOf(6) gives "unknown".
const char* WordSet::wordOf(int code) const
{
    for (size_t i = 0; i < count; ++i)
        if (words[i].code == code)
            return words[i].word;
    return nullptr;
}

const ToyKind* findToyKind(const char* element)
{
    for (size_t i = 0; element && i < ToyKindCount; ++i)
        if (std::strcmp(ToyKinds[i].element, element) == 0)
            return &ToyKinds[i];
    return nullptr;
}

// ToyBall (0) has no row, so it yields null like any unknown code.
const ToyKind* toyKindOf(int type)
{
    for (size_t i = 0; i < ToyKindCount; ++i)
        if (ToyKinds[i].type == type)
            return &ToyKinds[i];
    return nullptr;
}

// Matching is exact, so "Red", an empty word or null all read as BallNoColor (6).
int colourCode(const char* word)
{
    const KindWord* found = ColourWords.find(word);
    return found ? found->code : BallNoColor;
}

// Any word that is not one of the first three, such as "up" or "Left", reads as OrientVertical
// (3).
int orientationCode(const char* word)
{
    const KindWord* found = OrientationWords.find(word);
    return found ? found->code : OrientVertical;
}

// Kinds with no orientation set return `code` unchanged. A detector with code 0 is not in
// DetectorWords and plays as OrientHorizontal. A trap with code 2 yields Refused (-1).
int playedOrientation(const ToyKind& kind, int code)
{
    if (!kind.orientations || kind.orientations->wordOf(code))
        return code;
    return kind.otherOrientation;
}

}  // namespace tolvar
