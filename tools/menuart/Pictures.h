// Every menu picture, at the size the menus draw it.
#pragma once

#include "Canvas.h"
#include "Text.h"

namespace menuart {

Canvas cursorPointer();   // 32 x 32, tip at (7, 7)
Canvas cursorDrag();      // 32 x 32, tip at (7, 7)
Canvas chest(int state);  // 64 x 64: 0 completed, 1 open, 2 locked
Canvas iconMenu();        // 32 x 32
Canvas iconIdea();        // 32 x 32
Canvas iconBuyBalls();    // 32 x 32
Canvas logo(const Font& font, int width); // width x width/2
Canvas menuBackdrop(const Font& font); // 512 x 512
Canvas resultLevelComplete(); // 512 x 512
Canvas resultLevelFailed();   // 512 x 512
Canvas resultGameComplete();  // 512 x 512
Canvas balloon(bool tailTopLeft); // 256 x 64

} // namespace menuart
