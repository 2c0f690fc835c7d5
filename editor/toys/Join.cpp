/*
 * Picks the join's mesh from its shape and orientation. The shape's row in Meshes gives a left and
 * a right file. A right back join is the same mesh turned half round once built.
 */
#include "editor/toys/Join.h"


namespace editor {

namespace {

const wchar_t* const JoinItems[6] = {L"Mirror", L"Back", L"Edge", L"Block", L"Cone", L"Sopo"};

struct JoinMeshes {
    const char* left;
    const char* right;
    bool turnedWhenRight;
};

const JoinMeshes Meshes[6] = {
    {"Data/Mesh/join_mirror.X", "Data/Mesh/join_mirror.X", false},
    {"Data/Mesh/join_back.X", "Data/Mesh/join_back.X", true},
    {"Data/Mesh/join_edge.X", "Data/Mesh/join_edge_mirror.X", false},
    {"Data/Mesh/join_block.X", "Data/Mesh/join_block.X", false},
    {"Data/Mesh/join_cone.X", "Data/Mesh/join_cone_mirror.X", false},
    {"Data/Mesh/join_sopo.X", "Data/Mesh/join_sopo.X", false}};

}  // namespace

Join::Join() : ShapedToy(EditorJoin, ToyJoin, JoinItems, 120) {}

bool Join::build()
{
    // A kind outside the six rows builds nothing rather than index past the table.
    if (kind < 0 || kind >= 6)
        return false;
    const JoinMeshes& m = Meshes[kind];
    // Orientation 1 is right; any other value takes the left mesh.
    if (!buildNodes(orientation == 1 ? m.right : m.left, nullptr))
        return false;
    if (orientation == 1 && m.turnedWhenRight) {
        node->setRotation(irr::core::vector3df(0, 180, 0));
        node->updateAbsolutePosition();
    }
    return true;
}

}  // namespace editor
