#pragma once
// The pieces the scene items build their panels from: labels and number
// boxes as the "Scene property" window shows them, typed numbers taken
// with the game's limits.
#include <irrlicht.h>

namespace editor {

// A static text without border or background, with word wrap.
irr::gui::IGUIStaticText* addLabel(irr::gui::IGUIElement* window, const wchar_t* text, const irr::core::recti& at);
// An edit box with a border, holding "0".
irr::gui::IGUIEditBox* addNumberBox(irr::gui::IGUIElement* window, const irr::core::recti& at, irr::s32 id);

// Removes a control the item created and forgets it.
template <typename Control>
void removeControl(Control*& control)
{
    if (control)
        control->remove();
    control = nullptr;
}

// A label over two number boxes side by side: the area's size, the land's
// position. Values are shown with two decimals.
struct NumberPairPanel {
    void create(irr::gui::IGUIElement* window, const wchar_t* text, irr::s32 firstId, irr::s32 secondId);
    void show(float firstValue, float secondValue);
    void remove();

    irr::gui::IGUIStaticText* label = nullptr;
    irr::gui::IGUIEditBox* first = nullptr;
    irr::gui::IGUIEditBox* second = nullptr;
};

// Whether the event is a change of that control's text.
bool isTextChange(const irr::SEvent& event, const irr::gui::IGUIElement* control);

// A number typed into a box, taken only when the game would accept it: a
// decimal within lowest..highest, an integer within lowest..highest. A box
// whose text is refused shows it in red and the value keeps what it was.
bool takeTypedDecimal(irr::gui::IGUIEditBox* box, float lowest, float highest, float& value);
bool takeTypedInteger(irr::gui::IGUIEditBox* box, int lowest, int highest, int& value);

}  // namespace editor
