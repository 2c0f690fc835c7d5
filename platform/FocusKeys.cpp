/*
 * Decides whether Space or Enter would press the focused button, check box or combo box, so a
 * receiver can withhold it.
 */
#include "platform/FocusKeys.h"

namespace tolvar {

bool keyWouldPressFocusedControl(irr::gui::IGUIEnvironment* gui, const irr::SEvent& event)
{
    if (!gui || event.EventType != irr::EET_KEY_INPUT_EVENT)
        return false;
    // PressedDown is not checked, so letting go of the key counts as much as pressing it.
    if (event.KeyInput.Key != irr::KEY_SPACE && event.KeyInput.Key != irr::KEY_RETURN)
        return false;
    const irr::gui::IGUIElement* focus = gui->getFocus();
    if (!focus)
        return false;
    switch (focus->getType()) {
    case irr::gui::EGUIET_BUTTON:
    case irr::gui::EGUIET_CHECK_BOX:
    case irr::gui::EGUIET_COMBO_BOX:
        return true;
    default:
        return false;
    }
}

}  // namespace tolvar
