/*
 * Answers from the GUI's current elements, so a removed dialog cannot leave it stale.
 */
#include "platform/GuiPointer.h"

namespace tolvar {

bool pointerOverGui(irr::gui::IGUIEnvironment* gui, irr::core::position2di at)
{
    if (!gui)
        return false;
    irr::gui::IGUIElement* root = gui->getRootGUIElement();
    irr::gui::IGUIElement* under = root->getElementFromPoint(at);
    // Only the root under the point means the 3D view.
    return under && under != root;
}

}  // namespace tolvar
