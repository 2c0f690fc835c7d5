#pragma once
// Every toy kind of the level file, in one table: its element, its code,
// the words of its `type` and `orientation` attributes and which attributes
// it reads. The game's level reader and the editor's reader and writer walk
// this table; no other file spells a toy element or a kind word.
//
// Engine-free on purpose: the editor links this without the game.
#include <cstddef>

// The codes are fixed: the programs store them and other code relies on them.
enum BallColor { BallRed = 0, BallGreen = 1, BallBlue = 2, BallYellow = 3, BallBlack = 4, BallWhite = 5,
                 BallNoColor = 6 };

enum Orientation { OrientLeft = 0, OrientRight = 1, OrientHorizontal = 2, OrientVertical = 3 };

enum ToyType {
    ToyBall = 0, ToyFunnel = 1, ToyDistributor = 2, ToyCollector = 3, ToySeparator = 4, ToyTrack = 5,
    ToyJoin = 6, ToyTrap = 7, ToySwitch = 8, ToyClock = 9, ToyMill = 10, ToyRounder = 11, ToyTeleport = 12,
    ToyTeleportGate = 13, ToyPainter = 14, ToyBlocker = 15, ToyDetector = 16, ToyTroy = 17,
    ToyDestroyer = 18, ToyMag = 19, ToyClone = 20, ToyDoper = 21, ToyPinpoint = 22
};

namespace tolvar {

// One word of an attribute and the code it stands for.
struct KindWord {
    const char* word;
    int code;
};

// A fixed set of words; the first is the default of a missing or unknown word.
struct WordSet {
    const KindWord* words;
    size_t count;

    const KindWord* find(const char* word) const;   // null when not in the set
    const char* wordOf(int code) const;             // null when no word has that code
    int defaultCode() const { return words[0].code; }
};

// What a toy element reads besides x, y and z. The game reads every one of
// them; the editor writes them in this order.
enum ToyAttribute : unsigned {
    ReadsOrientation = 1u << 0,  // `orientation`, a word of ToyKind::orientations
    ReadsShape = 1u << 1,        // `type`, a word of ToyKind::shapes
    ReadsBallColour = 1u << 2,   // `type`, a colour word (distributor's balls, painter's paint)
    ReadsBallCount = 1u << 3,    // `ball`, the number of balls
    ReadsSlots = 1u << 4,        // `slot1` .. `slot5`, colour words
    ReadsDuration = 1u << 5      // `duration`, seconds per cycle
};

// Where a kind may stand in the file and, for holders, where the game puts
// the subtoys in the toy manager's list: right after or right before the toy.
enum class KindPlace {
    TopLevel,                 // directly in <toys>, holds nothing
    HolderSubtoysAfter,       // in <toys>, may hold subtoys, added before them
    HolderSubtoysBefore,      // in <toys>, may hold subtoys, added after them
    Subtoy                    // only inside a holder
};

struct ToyKind {
    ToyType type;
    const char* element;
    KindPlace place;
    unsigned reads;              // ToyAttribute bits
    const WordSet* shapes;       // with ReadsShape, else null
    const WordSet* orientations; // with ReadsOrientation, else null
    int defaultOrientation;      // for a missing `orientation`
    // The game reads any orientation word (orientationCode); a code outside
    // `orientations` plays as this one of them, or the game makes no such
    // toy (-1).
    int otherOrientation;

    bool readsAttribute(ToyAttribute attribute) const { return (reads & attribute) != 0; }
    bool mayHoldSubtoys() const { return place == KindPlace::HolderSubtoysAfter || place == KindPlace::HolderSubtoysBefore; }
    bool isSubtoy() const { return place == KindPlace::Subtoy; }
};

// All 22 kinds, in type-code order (funnel first, pinpoint last).
extern const ToyKind ToyKinds[];
extern const size_t ToyKindCount;

// By element name, compared exactly; null for any other name.
const ToyKind* findToyKind(const char* element);
// By type code; null for the ball (never in a file) and unknown codes.
const ToyKind* toyKindOf(int type);

// Colour words: "red" 0 .. "white" 5, and "unknown" for 6 as the editor writes it.
extern const WordSet ColourWords;
// Orientation words: "left" 0, "right" 1, "horizontal" 2, "vertical" 3.
extern const WordSet OrientationWords;
// What left/right toys accept, and what a detector accepts.
extern const WordSet LeftRightWords;
extern const WordSet DetectorWords;
// Shapes of the track, join, separator and mill.
extern const WordSet TrackWords;
extern const WordSet JoinWords;
extern const WordSet SeparatorWords;
extern const WordSet MillWords;

// The game's reading of a colour word: any word but the six colours is 6.
int colourCode(const char* word);
// The game's reading of an orientation word: "left" 0, "right" 1,
// "horizontal" 2, any other word 3.
int orientationCode(const char* word);
// The code among the kind's own orientation words that plays as `code`
// does in the game, or -1 when the game makes no toy of that kind with it.
// For a kind without orientation, `code` itself.
int playedOrientation(const ToyKind& kind, int code);

}  // namespace tolvar
