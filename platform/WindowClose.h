#pragma once
// The window's close box. The engine ends its device as soon as the window
// manager asks the window to close, with no chance to ask the user first;
// a program that must ask takes the request out of the queue before the
// engine sees it.
#include <irrlicht.h>

namespace tolvar {

// True once for every close request that arrived since the last call.
// Always false without a window (the null driver).
bool takeCloseRequest(irr::IrrlichtDevice* device);

}  // namespace tolvar
