/*
 * Builds a track piece for a level entry: looks up the meshes of its kind and orientation, makes
 * its nodes, turns a turned piece half round, then makes its bodies.
 */
#include "Track.h"

#include "format/ToyMeshes.h"
#include "Types.h"
#include "level/LevelFile.h"

using namespace irr;

Track::Track(const ToyContext& context)
    : Toy(context)
{
    type = ToyTrack;
    followAnimation = 0;
}

bool Track::createFromLevel(const tolvar::LevelToy& entry) { return create(entry.kind, entry.orientation); }

bool Track::create(s32 kind, s32 orientation_)
{
    const tolvar::ToyMeshes* meshes = tolvar::toyMeshes(ToyTrack, kind, orientation_);
    if (!meshes || !createNodes(meshes->main, meshes->add, 0))
        return false;
    orientation = orientation_;
    // Right runs the other way: the same channel turned half round.
    if (meshes->turned) {
        node->setRotation(core::vector3df(0.f, 180.f, 0.f));
        // Made current here, before the bodies below are made, not at the next scene draw.
        node->updateAbsolutePosition();
    }
    createBodiesFromMesh();
    return true;
}
