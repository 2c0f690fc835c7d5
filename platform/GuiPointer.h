#pragma once
// Whether the pointer is over a GUI element or over the 3D view behind it.
//
// The engine tells a program when the pointer enters and leaves elements,
// but not when an element is removed from under it (a dialog closed by its
// own button, a window removed by a command): a flag kept from those events
// then stays set and the next click in the view is taken for a click on the
// GUI. Asking the GUI at the moment of the click cannot go stale.
#include <irrlicht.h>

namespace tolvar {

bool pointerOverGui(irr::gui::IGUIEnvironment* gui, irr::core::position2di at);

}  // namespace tolvar
