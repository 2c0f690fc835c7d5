#include "editor/toys/ShapedToy.h"

#include "editor/level/FileWords.h"

using namespace irr;

namespace editor {

namespace {

const wchar_t* const OrientationItems[2] = {L"Left", L"Right"};

}  // namespace

bool ShapedToy::readSettings(const TiXmlElement& e, std::string& why)
{
    // Unknown words keep the defaults, as the game reads them.
    int read = findWord(OrientationWords, 2, e.Attribute("orientation"));
    if (read >= 0)
        orientation = read;
    read = findWord(kindWords, kindCount, e.Attribute("type"));
    if (read >= 0)
        kind = read;
    return true;
}

void ShapedToy::createPanel(gui::IGUIElement* window)
{
    if (panelShown || !window)
        return;
    createPositionRow(window);
    kindLabel = addLabel(window, L"Type", core::recti(10, 70, 70, 90));
    kindCombo = addCombo(window, core::recti(60, 70, kindComboRight, 90), KindComboId, kindItems, kindCount);
    orientationLabel = addLabel(window, L"Orientation", core::recti(10, 100, 70, 120));
    orientationCombo = addCombo(window, core::recti(60, 100, 120, 120), OrientationComboId, OrientationItems, 2);
    panelShown = 1;
}

void ShapedToy::removePanel()
{
    removeControl(orientationCombo);
    removeControl(kindCombo);
    removeControl(kindLabel);
    removeControl(orientationLabel);
    Toy::removePanel();
}

void ShapedToy::refreshPanel()
{
    if (!panelShown)
        return;
    refreshPositionRow();
    selectIfWithin(orientationCombo, orientation);
    selectIfWithin(kindCombo, kind);
}

void ShapedToy::onGuiEvent(const SEvent& event)
{
    if (applyPositionEdit(event))
        return;
    const gui::IGUIElement* from = event.GUIEvent.Caller;
    int chosen = -1;
    if (from && from == orientationCombo && (chosen = chosenIndex(event, OrientationComboId)) >= 0) {
        if (chosen < 2 && chosen != orientation) {
            orientation = chosen;
            rebuild();
        }
    } else if (from && from == kindCombo && (chosen = chosenIndex(event, KindComboId)) >= 0) {
        if (chosen < kindCount && chosen != kind) {
            kind = chosen;
            rebuild();
        }
    }
}

void ShapedToy::save(TiXmlNode* parent) const
{
    if (!parent)
        return;
    TiXmlElement e = positionElement();
    if (orientation >= 0 && orientation < 2)
        e.SetAttribute("orientation", OrientationWords[orientation]);
    if (kind >= 0 && kind < kindCount)
        e.SetAttribute("type", kindWords[kind]);
    parent->InsertEndChild(e);
}

}  // namespace editor
