#pragma once
// Carries one toy with the mouse while the left button is held: in practice
// the ball a distributor offers. While carried the toy is out of the physics
// world and follows the cursor on the play plane; on release a ball goes to
// the game logic, which puts it into play over a free funnel or flies it back.
#include <irrlicht.h>

class Toy;

class ToyDragger {
public:
    // Nothing while a drag is under way.
    void begin(Toy* toy);
    void move();
    void drop();
    // Ends a drag without a drop: the toy it carries is being destroyed.
    void cancel();

    Toy* toy = nullptr;
    irr::s32 dragging = 0;
};

// Where the cursor's ray meets the play plane, or (0, 0) when it misses it.
irr::core::vector3df cursorOnPlayPlane();
