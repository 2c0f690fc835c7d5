#pragma once
// Moves the selected toy with the left mouse button: the toy keeps its
// offset from the cursor's point on the plane z = 1.
#include <irrlicht.h>

namespace editor {

class Toy;

class ToyDragger {
public:
    void begin(Toy* toy);
    void move();
    void end();
    // Ends a drag of `toy` (any drag for null): the toy is going away.
    void forget(Toy* toy);

    Toy* toy = nullptr;
    irr::s32 active = 0;
    irr::f32 offsetX = 0.f;
    irr::f32 offsetY = 0.f;
};

}  // namespace editor
