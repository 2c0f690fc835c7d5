/*
 * Handles toys set by a shape and an orientation. Words read from the file pass through the kind's
 * own word tables to codes. The panel shows a type combo with the items the subclass gives and a
 * Left/Right combo, and a new choice rebuilds the meshes. save turns the codes back into words.
 */
#include "editor/toys/ShapedToy.h"

#include "format/LevelNames.h"

using namespace irr;

namespace editor {

namespace {

const wchar_t* const OrientationItems[2] = {L"Left", L"Right"};

}  // namespace

bool ShapedToy::readSettings(const TiXmlElement& e, std::string& why)
{
    // Unknown words keep the defaults, as the game reads them.
    namespace names = tolvar::level_names;
    // find gets the attribute as it is, null when it is missing. Any word it does not know leaves
    // the value set at construction.
    if (const tolvar::KindWord* side = fileKind.orientations->find(e.Attribute(names::Orientation)))
        orientation = side->code;
    if (const tolvar::KindWord* shape = fileKind.shapes->find(e.Attribute(names::Type)))
        kind = shape->code;
    return true;
}

void ShapedToy::createPanel(gui::IGUIElement* window)
{
    if (panelShown || !window)
        return;
    createPositionRow(window);
    kindLabel = addLabel(window, L"Type", core::recti(10, 70, 70, 90));
    // The width of the type combo comes from the subclass; the join passes 120.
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
        // Only a different choice within range rebuilds, so picking the same item again leaves the
        // meshes alone.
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
    // A code with no word leaves that attribute out of the element.
    if (const char* side = fileKind.orientations->wordOf(orientation))
        e.SetAttribute(tolvar::level_names::Orientation, side);
    if (const char* shape = fileKind.shapes->wordOf(kind))
        e.SetAttribute(tolvar::level_names::Type, shape);
    parent->InsertEndChild(e);
}

}  // namespace editor
