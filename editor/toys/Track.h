#pragma once
// Tracks, spirals and rows: ten shapes; a right track is the left mesh
// turned half round about the vertical axis.
#include "editor/toys/ShapedToy.h"

namespace editor {

class Track : public ShapedToy {
public:
    Track();

protected:
    bool build() override;
};

}  // namespace editor
