#include "Track.h"

#include "Types.h"
#include "level/LevelFile.h"

using namespace irr;

namespace {

// By kind, as the level file's type words map to them.
const c8* const TrackMeshes[] = {
    "Data/Mesh/track_short.x",       "Data/Mesh/track_long.x",       "Data/Mesh/track_normal.x",
    "Data/Mesh/track_tiny.X",        "Data/Mesh/spiral_short.X",     "Data/Mesh/spiral_big.X",
    "Data/Mesh/track_row_normal.X",  "Data/Mesh/track_row_short.X",  "Data/Mesh/track_row_long.X",
    "Data/Mesh/track_row_tiny.X",
};
const s32 TrackKinds = sizeof TrackMeshes / sizeof TrackMeshes[0];

}  // namespace

Track::Track(const ToyContext& context)
    : Toy(context)
{
    type = ToyTrack;
    followAnimation = 0;
}

bool Track::createFromLevel(const tolvar::LevelToy& entry) { return create(entry.kind, entry.orientation); }

bool Track::create(s32 kind, s32 orientation_)
{
    if (kind < 0 || kind >= TrackKinds)
        return false;
    if (!createNodes(TrackMeshes[kind], nullptr, 0))
        return false;
    orientation = orientation_;
    // Right runs the other way: the same channel turned half round.
    if (orientation == OrientRight) {
        node->setRotation(core::vector3df(0.f, 180.f, 0.f));
        node->updateAbsolutePosition();
    }
    createBodiesFromMesh();
    return true;
}
