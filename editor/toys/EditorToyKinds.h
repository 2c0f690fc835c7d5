#pragma once
// Every toy kind of the editor in one table: the controls of its panel and
// the setting each one shows. Element names, words, which attributes a kind
// reads and the meshes it shows come from the format's tables
// (format/ToyKinds.h, format/ToyMeshes.h); nothing here spells them.
#include <string>
#include <irrlicht.h>
#include "format/ToyKinds.h"
#include "format/ToyMeshes.h"

namespace editor {

// The editor's own numbering of its toy kinds; never stored in a file.
// The gate and the teleport are named by their elements here: the editor's
// gate is a teleport's entry, its teleport the exit.
enum EditorToyType {
    EditorFunnel = 0, EditorCollector = 1, EditorDistributor = 2, EditorClock = 3, EditorTrack = 4,
    EditorJoin = 5, EditorSeparator = 6, EditorSwitch = 7, EditorMill = 8, EditorTrap = 9, EditorRounder = 10,
    EditorGate = 11, EditorTeleport = 12, EditorPainter = 13, EditorDetector = 14, EditorBlocker = 15,
    EditorDestroyer = 16, EditorTroy = 17, EditorMag = 18, EditorClone = 19, EditorDoper = 20,
    EditorPinpoint = 21
};

// A fixed table and its length, made from an array.
template <class T>
struct TableOf {
    const T* items = nullptr;
    int count = 0;

    constexpr TableOf() = default;
    template <size_t N>
    constexpr TableOf(const T (&table)[N]) : items(table), count(static_cast<int>(N)) {}
    const T* begin() const { return items; }
    const T* end() const { return items + count; }
    bool empty() const { return count == 0; }
    const T& operator[](int i) const { return items[i]; }
};

// A setting of a toy that a control of its panel shows.
enum class Setting { Orientation, Kind, BallColor, BallCount, Slot1, Slot2, Slot3, Slot4, Slot5 };

// A rectangle of a panel, in the "Properties" window's coordinates.
struct Box {
    irr::s32 left, top, right, bottom;
    irr::core::recti rect() const { return irr::core::recti(left, top, right, bottom); }
};

// An item of a combo box and the value of the setting it stands for.
struct Choice {
    const wchar_t* text;
    irr::s32 value;
};

struct ComboField {
    const wchar_t* label;     // the static text before it, or null
    Box labelAt;
    irr::s32 id;
    Box at;
    Setting setting;
    TableOf<Choice> choices;  // none: every ball count the game accepts, each item its number
    bool rebuilds;            // the setting chooses the meshes: a change builds them anew
};

// The clock's duration box.
struct EditField {
    const wchar_t* label;
    Box labelAt;
    irr::s32 id;
    Box at;
};

struct EditorToyKind {
    EditorToyType type;
    ToyType fileType;
    irr::s32 positionLabelRight;  // the "Position" text ends at 70 or at 50
    irr::s32 xEditId, yEditId;
    TableOf<ComboField> combos;
    const EditField* durationEdit; // null but for the clock

    const tolvar::ToyKind& file() const { return *tolvar::toyKindOf(fileType); }
    const char* element() const { return file().element; }
    bool subtoy() const { return file().isSubtoy(); }
    // The meshes it shows, as the game shows them; null: none.
    const tolvar::ToyMeshes* meshesFor(irr::s32 shape, irr::s32 orientation) const
    {
        return tolvar::toyMeshes(fileType, shape, orientation);
    }
};

// The toys in the order the "Import toy" dialog lists them, then the
// subtoys in the order of the "Import subtoy" dialog.
extern const TableOf<EditorToyKind> EditorToyKinds;

// The kind with this element name (exact), or null.
const EditorToyKind* findEditorToyKind(const std::string& element);

}  // namespace editor
