/*
 * Builds a track toy from one of ten meshes picked by its shape number; TrackItems lists the names
 * for the same shape numbers in the same order as TrackMeshes, so entry i of one matches entry i
 * of the other.
 */
#include "editor/toys/Track.h"


namespace editor {

namespace {

const wchar_t* const TrackItems[10] = {L"Track small", L"Track long", L"Track normal", L"Track tiny",
                                       L"Spiral short", L"Spiral back", L"Row normal", L"Row small",
                                       L"Row long", L"Row tiny"};
// The mesh of each shape: the two small ones are named short, spiralback is the big spiral.
const char* const TrackMeshes[10] = {
    "Data/Mesh/track_short.x",      "Data/Mesh/track_long.x",      "Data/Mesh/track_normal.x",
    "Data/Mesh/track_tiny.X",       "Data/Mesh/spiral_short.X",    "Data/Mesh/spiral_big.X",
    "Data/Mesh/track_row_normal.X", "Data/Mesh/track_row_short.X", "Data/Mesh/track_row_long.X",
    "Data/Mesh/track_row_tiny.X"};

}  // namespace

Track::Track() : ShapedToy(EditorTrack, ToyTrack, TrackItems, 130) {}

bool Track::build()
{
    // A shape outside 0..9 would index past both tables, so the build fails before any node is
    // made.
    if (kind < 0 || kind >= 10 || !buildNodes(TrackMeshes[kind], nullptr))
        return false;
    // Orientation 1 turns the node 180 degrees about the vertical axis, and the absolute
    // transformation is refreshed at once to include the turn.
    if (orientation == 1) {
        node->setRotation(irr::core::vector3df(0, 180, 0));
        node->updateAbsolutePosition();
    }
    return true;
}

}  // namespace editor
