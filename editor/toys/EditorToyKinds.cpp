#include "editor/toys/EditorToyKinds.h"

namespace editor {

namespace {

// Panel control ids: most panels use the first row; the clone and the
// rounder, the teleport and the detector, and the gate have their own.
enum : irr::s32 {
    XId = 2201, YId = 2202, Combo1 = 2203, Combo2 = 2204, Combo3 = 2205, Combo4 = 2206, Combo5 = 2207,
    OwnX = 2701, OwnY = 2702, OwnCombo = 2703, ExitX = 4101, ExitY = 4102, ExitCombo = 4103,
    GateX = 4401, GateY = 4402
};

// Where the "Position" text ends.
const irr::s32 Wide = 70, Narrow = 50;

const Box SecondRowLabel = {10, 70, 70, 90};
const Box ThirdRowLabel = {10, 100, 70, 120};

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
const Choice JoinShapes[] = {{L"Mirror", 0}, {L"Back", 1}, {L"Edge", 2}, {L"Block", 3}, {L"Cone", 4}, {L"Sopo", 5}};
const Choice MillShapes[] = {{L"Up", 0}, {L"Skew", 1}};
const Choice SeparatorShapes[] = {{L"Dual", 0}, {L"Block", 1}};

// Left or right, in the second row; the mesh follows it.
const ComboField TurningPanel[] = {
    {L"Orientation", SecondRowLabel, Combo1, {60, 70, 120, 90}, Setting::Orientation, LeftRight, true}};
// The rounder's orientation is only its turning direction: no new meshes.
const ComboField RounderPanel[] = {
    {L"Orientation", SecondRowLabel, OwnCombo, {60, 70, 120, 90}, Setting::Orientation, LeftRight, false}};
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
const ComboField DistributorPanel[] = {
    {L"Ball count", SecondRowLabel, Combo1, {55, 70, 95, 90}, Setting::BallCount, {}, false},
    {L"Type", {10, 110, 70, 130}, Combo2, {55, 110, 115, 130}, Setting::BallColor, Colours, false}};
const ComboField PainterPanel[] = {
    {L"Type", SecondRowLabel, Combo1, {55, 70, 115, 90}, Setting::BallColor, Colours, false}};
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
const EditField ClockDuration = {L"Duration", SecondRowLabel, Combo1, {60, 70, 120, 90}};

const int Any = -1;
const int Left = OrientLeft, Right = OrientRight;

const MeshChoice FunnelMesh[] = {{Any, Any, "Data/Mesh/Funnel.x", nullptr, false}};
const MeshChoice SwitchMesh[] = {{Any, Any, "Data/Mesh/Switch.x", nullptr, false}};
const MeshChoice MagMesh[] = {{Any, Any, "Data/Mesh/mag.x", nullptr, false}};
const MeshChoice CloneMeshes[] = {{Any, Any, "Data/Mesh/clone.x", "Data/Mesh/clone_add.x", false}};
const MeshChoice DoperMeshes[] = {{Any, Any, "Data/Mesh/doper.x", "Data/Mesh/doper_add.x", false}};
const MeshChoice GateMesh[] = {{Any, Any, "Data/Mesh/teleport_in.X", nullptr, false}};
const MeshChoice TeleportMesh[] = {{Any, Any, "Data/Mesh/teleport_out.X", nullptr, false}};
const MeshChoice ClockMesh[] = {{Any, Any, "Data/Mesh/Clock.x", nullptr, false}};
const MeshChoice CollectorMesh[] = {{Any, Any, "Data/Mesh/Collector.x", nullptr, false}};
const MeshChoice DistributorMeshes[] = {{Any, Any, "Data/Mesh/Distributor.x", "Data/Mesh/Distributor_add.x", false}};
const MeshChoice PainterMeshes[] = {{Any, Any, "Data/Mesh/painter.x", "Data/Mesh/painter_add.x", false}};
// A vertical detector has the plain mesh and a vertical beam.
const MeshChoice DetectorMeshes[] = {{Any, OrientVertical, "Data/Mesh/detector.X", nullptr, false},
                                     {Any, Any, "Data/Mesh/detector_vert.X", nullptr, false}};

const MeshChoice TrapMeshes[] = {{Any, Left, "Data/Mesh/trap.x", "Data/Mesh/trap_add.x", false},
                                 {Any, Right, "Data/Mesh/trap_mirror.x", "Data/Mesh/trap_mirror_add.x", false}};
const MeshChoice RounderMeshes[] = {{Any, Any, "Data/Mesh/rounder.x", "Data/Mesh/rounder_add.x", false}};
const MeshChoice BlockerMeshes[] = {
    {Any, Left, "Data/Mesh/blocker.x", "Data/Mesh/blocker_add.x", false},
    {Any, Right, "Data/Mesh/blocker_mirror.x", "Data/Mesh/blocker_mirror_add.x", false}};
const MeshChoice DestroyerMeshes[] = {{Any, Left, "Data/Mesh/destroyer.X", nullptr, false},
                                      {Any, Right, "Data/Mesh/destroyer_mirror.X", nullptr, false}};
// The troy is the other way round: its left is the mirrored mesh.
const MeshChoice TroyMeshes[] = {{Any, Left, "Data/Mesh/troy_mirror.x", "Data/Mesh/troy_add.x", false},
                                 {Any, Right, "Data/Mesh/troy.x", "Data/Mesh/troy_add.x", false}};
const MeshChoice PinpointMeshes[] = {
    {Any, Left, "Data/Mesh/pinpoint.x", "Data/Mesh/pinpoint_add.x", false},
    {Any, Right, "Data/Mesh/pinpoint_mirror.x", "Data/Mesh/pinpoint_mirror_add.x", false}};

// A right track is its mesh turned half round. The two small shapes are the
// meshes named short, and spiralback is the big spiral.
const MeshChoice TrackMeshes[] = {
    {0, Right, "Data/Mesh/track_short.x", nullptr, true},       {0, Left, "Data/Mesh/track_short.x", nullptr, false},
    {1, Right, "Data/Mesh/track_long.x", nullptr, true},        {1, Left, "Data/Mesh/track_long.x", nullptr, false},
    {2, Right, "Data/Mesh/track_normal.x", nullptr, true},      {2, Left, "Data/Mesh/track_normal.x", nullptr, false},
    {3, Right, "Data/Mesh/track_tiny.X", nullptr, true},        {3, Left, "Data/Mesh/track_tiny.X", nullptr, false},
    {4, Right, "Data/Mesh/spiral_short.X", nullptr, true},      {4, Left, "Data/Mesh/spiral_short.X", nullptr, false},
    {5, Right, "Data/Mesh/spiral_big.X", nullptr, true},        {5, Left, "Data/Mesh/spiral_big.X", nullptr, false},
    {6, Right, "Data/Mesh/track_row_normal.X", nullptr, true},  {6, Left, "Data/Mesh/track_row_normal.X", nullptr, false},
    {7, Right, "Data/Mesh/track_row_short.X", nullptr, true},   {7, Left, "Data/Mesh/track_row_short.X", nullptr, false},
    {8, Right, "Data/Mesh/track_row_long.X", nullptr, true},    {8, Left, "Data/Mesh/track_row_long.X", nullptr, false},
    {9, Right, "Data/Mesh/track_row_tiny.X", nullptr, true},    {9, Left, "Data/Mesh/track_row_tiny.X", nullptr, false}};
// Edge and cone have mirrored meshes; a right back join is turned half
// round; the others look the same both ways.
const MeshChoice JoinMeshes[] = {
    {0, Any, "Data/Mesh/join_mirror.X", nullptr, false},
    {1, Right, "Data/Mesh/join_back.X", nullptr, true},  {1, Any, "Data/Mesh/join_back.X", nullptr, false},
    {2, Right, "Data/Mesh/join_edge_mirror.X", nullptr, false}, {2, Any, "Data/Mesh/join_edge.X", nullptr, false},
    {3, Any, "Data/Mesh/join_block.X", nullptr, false},
    {4, Right, "Data/Mesh/join_cone_mirror.X", nullptr, false}, {4, Any, "Data/Mesh/join_cone.X", nullptr, false},
    {5, Any, "Data/Mesh/join_sopo.X", nullptr, false}};
// Any orientation but left takes the mirrored pair.
const MeshChoice MillMeshes[] = {
    {0, Left, "Data/Mesh/millup.x", "Data/Mesh/millup_add.x", false},
    {0, Any, "Data/Mesh/millup_mirror.x", "Data/Mesh/millup_mirror_add.x", false},
    {1, Left, "Data/Mesh/mill.x", "Data/Mesh/mill_add.x", false},
    {1, Any, "Data/Mesh/mill_mirror.x", "Data/Mesh/mill_mirror_add.x", false}};
const MeshChoice SeparatorMeshes[] = {{0, Any, "Data/Mesh/separator.X", "Data/Mesh/separator_add.X", false},
                                      {1, Any, "Data/Mesh/sepblock.X", "Data/Mesh/sepblock_add.X", false}};

const EditorToyKind KindRows[] = {
    {EditorBlocker, ToyBlocker, Narrow, XId, YId, TurningPanel, nullptr, BlockerMeshes},
    {EditorClone, ToyClone, Narrow, OwnX, OwnY, {}, nullptr, CloneMeshes},
    {EditorCollector, ToyCollector, Wide, XId, YId, CollectorPanel, nullptr, CollectorMesh},
    {EditorDoper, ToyDoper, Wide, XId, YId, {}, nullptr, DoperMeshes},
    {EditorDestroyer, ToyDestroyer, Narrow, XId, YId, TurningPanel, nullptr, DestroyerMeshes},
    {EditorDistributor, ToyDistributor, Wide, XId, YId, DistributorPanel, nullptr,
     DistributorMeshes},
    {EditorFunnel, ToyFunnel, Wide, XId, YId, {}, nullptr, FunnelMesh},
    {EditorJoin, ToyJoin, Wide, XId, YId, JoinPanel, nullptr, JoinMeshes},
    {EditorMag, ToyMag, Wide, XId, YId, {}, nullptr, MagMesh},
    {EditorMill, ToyMill, Wide, XId, YId, MillPanel, nullptr, MillMeshes},
    {EditorPainter, ToyPainter, Wide, XId, YId, PainterPanel, nullptr, PainterMeshes},
    {EditorPinpoint, ToyPinpoint, Narrow, XId, YId, TurningPanel, nullptr, PinpointMeshes},
    {EditorRounder, ToyRounder, Narrow, OwnX, OwnY, RounderPanel, nullptr, RounderMeshes},
    {EditorSeparator, ToySeparator, Narrow, XId, YId, SeparatorPanel, nullptr, SeparatorMeshes},
    {EditorTeleport, ToyTeleport, Narrow, ExitX, ExitY, {}, nullptr, TeleportMesh},
    {EditorTrack, ToyTrack, Wide, XId, YId, TrackPanel, nullptr, TrackMeshes},
    {EditorTrap, ToyTrap, Narrow, XId, YId, TurningPanel, nullptr, TrapMeshes},
    {EditorTroy, ToyTroy, Narrow, XId, YId, TurningPanel, nullptr, TroyMeshes},
    // Subtoys.
    {EditorClock, ToyClock, Wide, XId, YId, {}, &ClockDuration, ClockMesh},
    {EditorDetector, ToyDetector, Wide, ExitX, ExitY, DetectorPanel, nullptr, DetectorMeshes},
    {EditorGate, ToyTeleportGate, Wide, GateX, GateY, {}, nullptr, GateMesh},
    {EditorSwitch, ToySwitch, Wide, XId, YId, {}, nullptr, SwitchMesh},
};

}  // namespace

const TableOf<EditorToyKind> EditorToyKinds = KindRows;

const MeshChoice* EditorToyKind::meshesFor(irr::s32 kind, irr::s32 orientation) const
{
    for (const MeshChoice& m : meshes)
        if ((m.kind == Any || m.kind == kind) && (m.orientation == Any || m.orientation == orientation))
            return &m;
    return nullptr;
}

const EditorToyKind* findEditorToyKind(const std::string& element)
{
    for (const EditorToyKind& kind : EditorToyKinds)
        if (element == kind.element())
            return &kind;
    return nullptr;
}

}  // namespace editor
