#pragma once
// Reading a level file into a plain description, with no engine objects
// made. Both programs read levels through here: the game's level manager
// walks the description to build the scene and the toys, the editor makes
// its toys and scene items from it, so the two read every file alike. The
// names and words come from the format library's tables.
//
// Level files may come from other players, so every value is checked here:
// an element that cannot be used is left out with one line that says where
// it was and why, and the rest of the level still loads.
#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>
#include <vector3d.h>
#include "format/LevelLimits.h"
#include "format/LevelNames.h"
#include "format/LogSink.h"
#include "format/ToyKinds.h"

class TiXmlDocument;

namespace tolvar {

struct LevelBackground {
    std::string texture;        // path relative to the working folder; may be empty
};

struct LevelWater {
    std::string texture;
};

struct LevelBalloon {
    int kind = BalloonTips;
    int start = 0;              // seconds after the level start
    int duration = 0;           // seconds shown
    float x = 0.0f;
    float y = 0.0f;
    bool worldToScreen = false; // (x, y, 0) is a scene point projected every frame
    std::string text;           // single-byte, at most MaxBalloonTextBytes
};

struct LevelArea {
    float width = 1.0f;
    float height = 1.0f;
};

// A land globe; its top is a floor at height y. The decoration ball beside
// it is chosen at load time by the level manager.
struct LevelLand {
    float x = 0.0f;
    float y = 0.0f;
};

// A cloud layer: the game draws none, the editor keeps it.
struct LevelCloud {
    std::string texture;
};

// Scene items keep their document order: the sky's start angle and the land
// decorations draw random numbers in that order. A level has at most one
// background, one water and one area: a later one replaces the earlier, and
// stands where the later one stood.
using LevelSceneItem = std::variant<LevelBackground, LevelWater, LevelBalloon, LevelArea, LevelLand, LevelCloud>;

// One toy or subtoy of the file, with every attribute any kind reads (the
// kinds table says which); the others keep their defaults.
struct LevelToy {
    ToyType type = ToyFunnel;
    irr::core::vector3df position;  // world coordinates, also for subtoys
    int orientation = OrientLeft;   // the kind's default when missing (a detector: vertical)
    // The `orientation` text as the file holds it, when it has one: the game
    // plays a word that is not one of the kind's own as one of them, and the
    // editor, saving that one's word, tells the author.
    std::optional<std::string> orientationWord;
    int kind = 0;                   // track, join, separator and mill shape
    int color = BallRed;            // distributor's balls, painter's paint
    int ballCount = 1;              // distributor, 0..MaxBallsPerDistributor
    std::array<int, level_names::SlotCount> slots{{BallRed, BallRed, BallRed, BallRed, BallRed}};  // collector
    float duration = 5.0f;          // clock: seconds per cycle, always > 0
    std::vector<LevelToy> subtoys;  // only for kinds that may hold them, in document order
    int line = 0;                   // where its element stands in the file
};

// Why a file holds no level.
enum class LevelRefusal {
    None,
    NotFound,       // no file at that path
    NotALevel,      // not a regular file, not well-formed XML, or no `level` element
    TooLarge,       // beyond the file size or the limits of toys, balls and scene items
    NoMemory        // no memory to read it: no fault of the file's
};

// The few words a person is told: "not found", "not a level", "too large",
// "out of memory".
const char* refusalWords(LevelRefusal refusal);

// One thing of the file that was left out or read as a default.
struct LevelProblem {
    int line;             // where it stands in the file
    std::string what;     // for instance: skipped <wheel>: not a toy
};

// At most this many lines are written for one file; one more line then says
// how many were left out.
const int MaxLinesPerFile = 50;

struct LevelDescription {
    std::vector<LevelSceneItem> scene;
    std::vector<LevelToy> toys;     // document order
    int skipped = 0;                // nodes left out, each with one line
    int notes = 0;                  // unknown words read as their default, replaced scene items
    // What was not understood, in document order, as it went to the log (at
    // most MaxLinesPerFile of them).
    std::vector<LevelProblem> problems;
    LevelRefusal refusal = LevelRefusal::None;
    std::string why;                // for a refused file, the one line that says why
};

// Text of a file as a line for a person shows it: in double quotes,
// printable ASCII only (any other byte as "?"), at most 40 characters.
std::string quotedText(const char* text);

// Whether toys of this kind may hold subtoys.
bool mayHoldSubtoys(ToyType type);

// False when the file cannot be read, is not well-formed XML, has no
// `level` element or holds more toys, balls or scene items of one kind than
// the limits of LevelLimits.h; `level` then is empty but for `refusal` and
// `why`, and the log gets that one line. Otherwise true, also when parts were skipped; the log gets the
// lines of `problems` (and a last one when more were left out). A null
// sink writes nothing.
bool readLevelFile(const std::string& path, LevelDescription& level, const LogSink& log);
bool readLevelText(const std::string& text, LevelDescription& level, const LogSink& log);
// The same for a document already parsed, its lines beginning with
// `source`. The XML loader's bounds on size, elements and depth are not
// applied here: text from a file goes through the two readers above.
bool readLevelDocument(const TiXmlDocument& doc, LevelDescription& level, const LogSink& log,
                       const std::string& source);

}  // namespace tolvar
