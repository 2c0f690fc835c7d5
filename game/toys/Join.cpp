#include "Join.h"

#include "Types.h"
#include "level/LevelFile.h"

using namespace irr;

namespace {

struct JoinMeshes {
    const c8* left;   // orientation left and every value but right
    const c8* right;
    bool turnForRight;
};

// By kind: mirror, back, edge, block, cone, sopo.
const JoinMeshes Meshes[] = {
    {"Data/Mesh/join_mirror.X", "Data/Mesh/join_mirror.X", false},
    {"Data/Mesh/join_back.X", "Data/Mesh/join_back.X", true},
    {"Data/Mesh/join_edge.X", "Data/Mesh/join_edge_mirror.X", false},
    {"Data/Mesh/join_block.X", "Data/Mesh/join_block.X", false},
    {"Data/Mesh/join_cone.X", "Data/Mesh/join_cone_mirror.X", false},
    {"Data/Mesh/join_sopo.X", "Data/Mesh/join_sopo.X", false},
};
const s32 JoinKinds = sizeof Meshes / sizeof Meshes[0];

}  // namespace

Join::Join(const ToyContext& context)
    : Toy(context)
{
    type = ToyJoin;
    followAnimation = 0;
}

bool Join::createFromLevel(const tolvar::LevelToy& entry) { return create(entry.kind, entry.orientation); }

bool Join::create(s32 kind, s32 orientation_)
{
    if (kind < 0 || kind >= JoinKinds)
        return false;
    const JoinMeshes& meshes = Meshes[kind];
    const bool right = orientation_ == OrientRight;
    if (!createNodes(right ? meshes.right : meshes.left, nullptr, 0))
        return false;
    orientation = orientation_;
    if (right && meshes.turnForRight) {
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
