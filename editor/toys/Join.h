#pragma once
// Joins: six shapes. Edge and cone have mirrored meshes for right; a right
// back join is its mesh turned half round; the others look the same both ways.
#include "editor/toys/ShapedToy.h"

namespace editor {

class Join : public ShapedToy {
public:
    Join();

protected:
    bool build() override;
};

}  // namespace editor
