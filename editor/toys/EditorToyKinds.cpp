/*
 * Lays out every editor toy kind in one table. Each row gives the ids of the kind's position
 * boxes, where its "Position" text ends, and the combo fields of its panel with their choices and
 * the setting each one shows. The clock also gets its duration box. The rows point at the static
 * arrays above them, which TableOf turns into a pointer and a length. findEditorToyKind walks the
 * rows in order and returns the first one whose file element matches.
 */
#include "editor/toys/EditorToyKinds.h"

namespace editor {

namespace {

// Panel control ids: most panels use the first row; the clone and the
// rounder, the teleport and the detector, and the gate have their own.
enum : irr::s32 {
    // The shared row: 2201 and 2202 are the position boxes, and 2203 to 2207 are the combos in
    // order. These are the same numbers as Collector's FirstSlotComboId and Distributor's
    // BallCountComboId and ColorComboId.
    XId = 2201, YId = 2202, Combo1 = 2203, Combo2 = 2204, Combo3 = 2205, Combo4 = 2206, Combo5 = 2207,
    // The clone and the rounder share the Own ids; the teleport and the detector share the Exit
    // ids.
    OwnX = 2701, OwnY = 2702, OwnCombo = 2703, ExitX = 4101, ExitY = 4102, ExitCombo = 4103,
    GateX = 4401, GateY = 4402
};

// Where the "Position" text ends.
const irr::s32 Wide = 70, Narrow = 50;

// Label boxes of the second and third rows, used by most panels.
const Box SecondRowLabel = {10, 70, 70, 90};
const Box ThirdRowLabel = {10, 100, 70, 120};

// Each item carries the code it stands for, so an item's value, not its place in the list, is the
// setting.
const Choice LeftRight[] = {{L"Left", OrientLeft}, {L"Right", OrientRight}};
const Choice DetectorSides[] = {{L"Vertical", OrientVertical}, {L"Horizontal", OrientHorizontal}};
const Choice Colours[] = {{L"red", BallRed},       {L"green", BallGreen}, {L"blue", BallBlue},
                          {L"yellow", BallYellow}, {L"black", BallBlack}, {L"white", BallWhite}};
// A slot asks for any colour the game knows, white too; "unknown" leaves it unused.
const Choice SlotColours[] = {{L"red", BallRed},     {L"green", BallGreen}, {L"blue", BallBlue},
                              {L"yellow", BallYellow}, {L"black", BallBlack}, {L"white", BallWhite},
                              {L"unknown", BallNoColor}};
// The items stand in the order of the format's shape words: index = code.
const Choice TrackShapes[] = {{L"Track small", 0}, {L"Track long", 1}, {L"Track normal", 2}, {L"Track tiny", 3},
                              {L"Spiral short", 4}, {L"Spiral back", 5}, {L"Row normal", 6}, {L"Row small", 7},
                              {L"Row long", 8},     {L"Row tiny", 9}};
// Same order as JoinItems and the mesh table in Join.cpp, so codes 0 to 5 agree.
const Choice JoinShapes[] = {{L"Mirror", 0}, {L"Back", 1}, {L"Edge", 2}, {L"Block", 3}, {L"Cone", 4}, {L"Sopo", 5}};
const Choice MillShapes[] = {{L"Up", 0}, {L"Skew", 1}};
const Choice SeparatorShapes[] = {{L"Dual", 0}, {L"Block", 1}};

// Left or right, in the second row; the mesh follows it.
const ComboField TurningPanel[] = {
    {L"Orientation", SecondRowLabel, Combo1, {60, 70, 120, 90}, Setting::Orientation, LeftRight, true}};
// The rounder's orientation is only its turning direction: no new meshes.
const ComboField RounderPanel[] = {
    {L"Orientation", SecondRowLabel, OwnCombo, {60, 70, 120, 90}, Setting::Orientation, LeftRight, false}};
// Here the type combo takes Combo2 and the orientation Combo1, the other way round from the mill.
// Ids follow the field, not its row.
const ComboField TrackPanel[] = {
    {L"Type", SecondRowLabel, Combo2, {60, 70, 130, 90}, Setting::Kind, TrackShapes, true},
    {L"Orientation", ThirdRowLabel, Combo1, {60, 100, 120, 120}, Setting::Orientation, LeftRight, true}};
const ComboField JoinPanel[] = {
    {L"Type", SecondRowLabel, Combo2, {60, 70, 120, 90}, Setting::Kind, JoinShapes, true},
    {L"Orientation", ThirdRowLabel, Combo1, {60, 100, 120, 120}, Setting::Orientation, LeftRight, true}};
const ComboField MillPanel[] = {
    {L"Type", SecondRowLabel, Combo1, {60, 70, 120, 90}, Setting::Kind, MillShapes, true},
    {L"Orientation", ThirdRowLabel, Combo2, {60, 100, 120, 120}, Setting::Orientation, LeftRight, true}};
const ComboField SeparatorPanel[] = {
    {L"Type", SecondRowLabel, Combo1, {60, 70, 130, 90}, Setting::Kind, SeparatorShapes, true}};
// Empty choices: the count combo is filled with every count the game accepts. The colour row's
// label box is its own, lower than the third row's.
const ComboField DistributorPanel[] = {
    {L"Ball count", SecondRowLabel, Combo1, {55, 70, 95, 90}, Setting::BallCount, {}, false},
    {L"Type", {10, 110, 70, 130}, Combo2, {55, 110, 115, 130}, Setting::BallColor, Colours, false}};
const ComboField PainterPanel[] = {
    {L"Type", SecondRowLabel, Combo1, {55, 70, 115, 90}, Setting::BallColor, Colours, false}};
// Only the first slot carries the label. The boxes are the same as Collector's SlotRects, in slot
// order.
const ComboField CollectorPanel[] = {
    {L"Slots type", SecondRowLabel, Combo1, {60, 70, 120, 90}, Setting::Slot1, SlotColours, false},
    {nullptr, {}, Combo2, {130, 70, 190, 90}, Setting::Slot2, SlotColours, false},
    {nullptr, {}, Combo3, {200, 70, 260, 90}, Setting::Slot3, SlotColours, false},
    {nullptr, {}, Combo4, {60, 100, 120, 120}, Setting::Slot4, SlotColours, false},
    {nullptr, {}, Combo5, {130, 100, 190, 120}, Setting::Slot5, SlotColours, false}};
// The detector's row stands at the height of a third row.
const ComboField DetectorPanel[] = {
    {L"Orientation", ThirdRowLabel, ExitCombo, {60, 100, 120, 120}, Setting::Orientation, DetectorSides,
     true}};
// The duration box reuses the Combo1 id. Only the clock's row points at it.
const EditField ClockDuration = {L"Duration", SecondRowLabel, Combo1, {60, 70, 120, 90}};

// Rows with empty combos show only the position row. findEditorToyKind returns the first row that
// matches, so an element listed twice would only ever find its first row.
const EditorToyKind KindRows[] = {
    {EditorBlocker, ToyBlocker, Narrow, XId, YId, TurningPanel, nullptr},
    {EditorClone, ToyClone, Narrow, OwnX, OwnY, {}, nullptr},
    {EditorCollector, ToyCollector, Wide, XId, YId, CollectorPanel, nullptr},
    {EditorDoper, ToyDoper, Wide, XId, YId, {}, nullptr},
    {EditorDestroyer, ToyDestroyer, Narrow, XId, YId, TurningPanel, nullptr},
    {EditorDistributor, ToyDistributor, Wide, XId, YId, DistributorPanel, nullptr},
    {EditorFunnel, ToyFunnel, Wide, XId, YId, {}, nullptr},
    {EditorJoin, ToyJoin, Wide, XId, YId, JoinPanel, nullptr},
    {EditorMag, ToyMag, Wide, XId, YId, {}, nullptr},
    {EditorMill, ToyMill, Wide, XId, YId, MillPanel, nullptr},
    {EditorPainter, ToyPainter, Wide, XId, YId, PainterPanel, nullptr},
    {EditorPinpoint, ToyPinpoint, Narrow, XId, YId, TurningPanel, nullptr},
    {EditorRounder, ToyRounder, Narrow, OwnX, OwnY, RounderPanel, nullptr},
    {EditorSeparator, ToySeparator, Narrow, XId, YId, SeparatorPanel, nullptr},
    {EditorTeleport, ToyTeleport, Narrow, ExitX, ExitY, {}, nullptr},
    {EditorTrack, ToyTrack, Wide, XId, YId, TrackPanel, nullptr},
    {EditorTrap, ToyTrap, Narrow, XId, YId, TurningPanel, nullptr},
    {EditorTroy, ToyTroy, Narrow, XId, YId, TurningPanel, nullptr},
    // Subtoys.
    {EditorClock, ToyClock, Wide, XId, YId, {}, &ClockDuration},
    {EditorDetector, ToyDetector, Wide, ExitX, ExitY, DetectorPanel, nullptr},
    {EditorGate, ToyTeleportGate, Wide, GateX, GateY, {}, nullptr},
    {EditorSwitch, ToySwitch, Wide, XId, YId, {}, nullptr},
};

}  // namespace

// TableOf takes the length from the array, so adding a row needs no count kept by hand.
const TableOf<EditorToyKind> EditorToyKinds = KindRows;

// A linear search with an exact string compare. Returns null when no row has this element.
const EditorToyKind* findEditorToyKind(const std::string& element)
{
    for (const EditorToyKind& kind : EditorToyKinds)
        if (element == kind.element())
            return &kind;
    return nullptr;
}

}  // namespace editor
