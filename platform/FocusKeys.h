#pragma once
// Space and Enter against the control that has the keyboard focus.
//
// The engine's GUI hands every key to the focused element, and a button
// keeps the focus once it has been clicked: Space or Enter then clicks it
// again, as often as the key is pressed (a check box flips, a combo box
// opens its list). Both programs give these keys jobs of their own, so
// their event receivers act on the key and then keep it from such a
// control. Edit boxes and lists keep every key; Escape and the other keys
// reach the GUI as before.
#include <irrlicht.h>

namespace tolvar {

// Whether the event is Space or Enter, pressed or let go, while a button,
// check box or combo box has the focus.
bool keyWouldPressFocusedControl(irr::gui::IGUIEnvironment* gui, const irr::SEvent& event);

}  // namespace tolvar
