/*
 * Gives the funnel a panel with only the position row, and saves its position element alone.
 */
#include "editor/toys/Funnel.h"

namespace editor {

void Funnel::createPanel(irr::gui::IGUIElement* window)
{
    if (panelShown || !window)
        return;
    createPositionRow(window);
    panelShown = 1;
}

void Funnel::save(TiXmlNode* parent) const
{
    if (parent)
        parent->InsertEndChild(positionElement());
}

}  // namespace editor
