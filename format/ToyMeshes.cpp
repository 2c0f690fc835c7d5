/*
 * Maps a toy's type, shape code and orientation code to mesh file names. toyMeshes first checks
 * them against the kind's row in ToyKinds: an unknown type, a shape outside the kind's words, or
 * an orientation the kind refuses gives null. The orientation is then turned into its played code,
 * and an ordered row table is scanned; Any matches every value, and the first matching row wins.
 * The collector's slot meshes and the land globe are kept as separate named constants.
 */
#include "format/ToyMeshes.h"

namespace tolvar {

namespace {

// Has the same value as Refused in the kind table. toyMeshes turns a refused orientation away
// before the row scan, so a wildcard never stands in for one.
const int Any = -1;
// Aliases used only in the row table.
const int Left = OrientLeft, Right = OrientRight, Vertical = OrientVertical, Horizontal = OrientHorizontal;

// One candidate in the table. Rows for the same type must go from specific to general, because the
// scan stops at the first match.
struct MeshRow {
    ToyType type;
    int shape;          // Any, or the shape code
    int orientation;    // Any, or the played orientation
    ToyMeshes meshes;
};

// The first row that matches is taken.
const MeshRow Rows[] = {
    {ToyFunnel, Any, Any, {"Data/Mesh/Funnel.x", nullptr, false}},
    {ToyDistributor, Any, Any, {"Data/Mesh/distributor.x", "Data/Mesh/distributor_add.x", false}},
    {ToyCollector, Any, Any, {"Data/Mesh/Collector.x", nullptr, false}},
    {ToySeparator, 0, Any, {"Data/Mesh/separator.x", "Data/Mesh/separator_add.x", false}},
    {ToySeparator, 1, Any, {"Data/Mesh/sepblock.x", "Data/Mesh/sepblock_add.x", false}},
    // A right track is its mesh turned half round. The two small shapes are
    // the meshes named short, and spiralback is the big spiral.
    {ToyTrack, 0, Left, {"Data/Mesh/track_short.x", nullptr, false}},
    {ToyTrack, 0, Right, {"Data/Mesh/track_short.x", nullptr, true}},
    {ToyTrack, 1, Left, {"Data/Mesh/track_long.x", nullptr, false}},
    {ToyTrack, 1, Right, {"Data/Mesh/track_long.x", nullptr, true}},
    {ToyTrack, 2, Left, {"Data/Mesh/track_normal.x", nullptr, false}},
    {ToyTrack, 2, Right, {"Data/Mesh/track_normal.x", nullptr, true}},
    {ToyTrack, 3, Left, {"Data/Mesh/track_tiny.X", nullptr, false}},
    {ToyTrack, 3, Right, {"Data/Mesh/track_tiny.X", nullptr, true}},
    {ToyTrack, 4, Left, {"Data/Mesh/spiral_short.X", nullptr, false}},
    {ToyTrack, 4, Right, {"Data/Mesh/spiral_short.X", nullptr, true}},
    {ToyTrack, 5, Left, {"Data/Mesh/spiral_big.X", nullptr, false}},
    {ToyTrack, 5, Right, {"Data/Mesh/spiral_big.X", nullptr, true}},
    {ToyTrack, 6, Left, {"Data/Mesh/track_row_normal.X", nullptr, false}},
    {ToyTrack, 6, Right, {"Data/Mesh/track_row_normal.X", nullptr, true}},
    {ToyTrack, 7, Left, {"Data/Mesh/track_row_short.X", nullptr, false}},
    {ToyTrack, 7, Right, {"Data/Mesh/track_row_short.X", nullptr, true}},
    {ToyTrack, 8, Left, {"Data/Mesh/track_row_long.X", nullptr, false}},
    {ToyTrack, 8, Right, {"Data/Mesh/track_row_long.X", nullptr, true}},
    {ToyTrack, 9, Left, {"Data/Mesh/track_row_tiny.X", nullptr, false}},
    {ToyTrack, 9, Right, {"Data/Mesh/track_row_tiny.X", nullptr, true}},
    // Edge and cone have mirrored meshes; a right back join is turned half
    // round; the others look the same both ways.
    {ToyJoin, 0, Any, {"Data/Mesh/join_mirror.X", nullptr, false}},
    {ToyJoin, 1, Left, {"Data/Mesh/join_back.X", nullptr, false}},
    {ToyJoin, 1, Right, {"Data/Mesh/join_back.X", nullptr, true}},
    {ToyJoin, 2, Left, {"Data/Mesh/join_edge.X", nullptr, false}},
    {ToyJoin, 2, Right, {"Data/Mesh/join_edge_mirror.X", nullptr, false}},
    {ToyJoin, 3, Any, {"Data/Mesh/join_block.X", nullptr, false}},
    {ToyJoin, 4, Left, {"Data/Mesh/join_cone.X", nullptr, false}},
    {ToyJoin, 4, Right, {"Data/Mesh/join_cone_mirror.X", nullptr, false}},
    {ToyJoin, 5, Any, {"Data/Mesh/join_sopo.X", nullptr, false}},
    {ToyTrap, Any, Left, {"Data/Mesh/Trap.x", "Data/Mesh/Trap_add.x", false}},
    {ToyTrap, Any, Right, {"Data/Mesh/trap_mirror.X", "Data/Mesh/trap_mirror_add.X", false}},
    {ToySwitch, Any, Any, {"Data/Mesh/Switch.x", nullptr, false}},
    {ToyClock, Any, Any, {"Data/Mesh/Clock.x", nullptr, false}},
    {ToyMill, 0, Left, {"Data/Mesh/millup.x", "Data/Mesh/millup_add.x", false}},
    {ToyMill, 0, Right, {"Data/Mesh/millup_mirror.x", "Data/Mesh/millup_mirror_add.x", false}},
    {ToyMill, 1, Left, {"Data/Mesh/Mill.x", "Data/Mesh/Mill_add.x", false}},
    {ToyMill, 1, Right, {"Data/Mesh/Mill_mirror.x", "Data/Mesh/Mill_mirror_add.x", false}},
    // The rounder's orientation is only its turning direction.
    {ToyRounder, Any, Any, {"Data/Mesh/rounder.X", "Data/Mesh/rounder_add.x", false}},
    {ToyTeleport, Any, Any, {"Data/Mesh/teleport_out.X", nullptr, false}},
    {ToyTeleportGate, Any, Any, {"Data/Mesh/teleport_in.X", nullptr, false}},
    {ToyPainter, Any, Any, {"Data/Mesh/painter.x", "Data/Mesh/painter_add.x", false}},
    {ToyBlocker, Any, Left, {"Data/Mesh/blocker.X", "Data/Mesh/blocker_add.x", false}},
    {ToyBlocker, Any, Right, {"Data/Mesh/blocker_mirror.X", "Data/Mesh/blocker_mirror_add.x", false}},
    // The names are the other way round: "detector.x" is the one whose beam
    // runs up and down.
    {ToyDetector, Any, Vertical, {"Data/Mesh/detector.x", nullptr, false}},
    {ToyDetector, Any, Horizontal, {"Data/Mesh/detector_vert.x", nullptr, false}},
    // The troy is the other way round too: its left is the mirrored mesh.
    {ToyTroy, Any, Left, {"Data/Mesh/troy_mirror.X", "Data/Mesh/troy_add.x", false}},
    {ToyTroy, Any, Right, {"Data/Mesh/troy.X", "Data/Mesh/troy_add.x", false}},
    {ToyDestroyer, Any, Left, {"Data/Mesh/destroyer.x", nullptr, false}},
    {ToyDestroyer, Any, Right, {"Data/Mesh/destroyer_mirror.x", nullptr, false}},
    {ToyMag, Any, Any, {"Data/Mesh/mag.x", nullptr, false}},
    {ToyClone, Any, Any, {"Data/Mesh/clone.x", "Data/Mesh/clone_add.x", false}},
    {ToyDoper, Any, Any, {"Data/Mesh/doper.x", "Data/Mesh/doper_add.x", false}},
    {ToyPinpoint, Any, Left, {"Data/Mesh/pinpoint.x", "Data/Mesh/pinpoint_add.x", false}},
    {ToyPinpoint, Any, Right, {"Data/Mesh/pinpoint_mirror.X", "Data/Mesh/pinpoint_mirror_add.X", false}},
};

}  // namespace

// Indexed by the number of slots used minus one: a collector using 3 slots takes index 2,
// "collector_slot_three.X".
const char* const CollectorSlotMeshes[5] = {"Data/Mesh/collector_slot_one.X", "Data/Mesh/collector_slot_two.X",
                                            "Data/Mesh/collector_slot_three.X", "Data/Mesh/collector_slot_four.X",
                                            "Data/Mesh/collector_slot_five.X"};

// The path of the scene's globe mesh.
const char* const LandMesh = "Data/Mesh/globe.x";

// Worked case: a track (5) with shape 1 and orientation 2. Shape 1 is "tracklong" in TrackWords,
// so it passes. LeftRightWords has no code 2, so the played orientation is the track's
// otherOrientation, OrientLeft. The first matching row is {ToyTrack, 1, Left}, giving
// "Data/Mesh/track_long.x", not turned.
const ToyMeshes* toyMeshes(ToyType type, int shape, int orientation)
{
    // Null for ToyBall and for codes with no kind row.
    const ToyKind* kind = toyKindOf(type);
    if (!kind)
        return nullptr;
    // A shape outside the kind's words has no mesh.
    if (kind->shapes ? !kind->shapes->wordOf(shape) : false)
        return nullptr;
    // For kinds without an orientation set this is the caller's code. All of those kinds have only
    // Any-orientation rows, so any code matches them.
    const int played = playedOrientation(*kind, orientation);
    // A trap with code 3, or a pinpoint with code 2, plays as -1 and gets no mesh.
    if (kind->orientations && played < 0)
        return nullptr;
    // Kinds without shape words pass any shape value here, and their rows use Any for the shape.
    // Joins 0, 3 and 5 ignore the orientation because their rows use Any.
    for (const MeshRow& row : Rows)
        if (row.type == type && (row.shape == Any || row.shape == shape)
            && (row.orientation == Any || row.orientation == played))
            return &row.meshes;
    // Reached only when no row matches the type, shape and played orientation.
    return nullptr;
}

}  // namespace tolvar
