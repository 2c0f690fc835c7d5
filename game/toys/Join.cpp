#include "Join.h"

#include "format/ToyMeshes.h"
#include "Types.h"
#include "level/LevelFile.h"

using namespace irr;

Join::Join(const ToyContext& context)
    : Toy(context)
{
    type = ToyJoin;
    followAnimation = 0;
}

bool Join::createFromLevel(const tolvar::LevelToy& entry) { return create(entry.kind, entry.orientation); }

bool Join::create(s32 kind, s32 orientation_)
{
    const tolvar::ToyMeshes* meshes = tolvar::toyMeshes(ToyJoin, kind, orientation_);
    if (!meshes || !createNodes(meshes->main, meshes->add, 0))
        return false;
    orientation = orientation_;
    if (meshes->turned) {
        node->setRotation(core::vector3df(0.f, 180.f, 0.f));
        node->updateAbsolutePosition();
    }
    createBodiesFromMesh();
    return true;
}

void Join::onBallLeave(Toy* ball)
{
    // The ball goes on as a plain vertical fall in the play plane, whatever
    // it did inside, so the next piece can be placed straight below the exit.
    holdBallInPlane(ball, 1);
}
