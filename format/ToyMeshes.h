#pragma once
// Which mesh files a toy shows, for the game and the editor alike: by kind,
// shape and orientation. File names are spelled as the mesh generator
// writes them; nothing else in either program names a toy's mesh.
#include "format/ToyKinds.h"

namespace tolvar {

struct ToyMeshes {
    const char* main;
    const char* add;      // the second node, a child of the main one; null: none
    bool turned;          // the main node is turned half round about the vertical axis
};

// The meshes for a toy of `type` with the `shape` code of its `type`
// attribute and any orientation code of the file (0 to 3, played as
// playedOrientation says). Null when the game makes no such toy: a shape
// outside the kind's words, or an orientation the kind refuses.
const ToyMeshes* toyMeshes(ToyType type, int shape = 0, int orientation = OrientLeft);

// A collector's slot row, by the number of slots used (1 to 5).
extern const char* const CollectorSlotMeshes[5];

// The land globe of the scene.
extern const char* const LandMesh;

}  // namespace tolvar
