#pragma once
// The pieces the toys and scene items build their panels from: labels and
// number boxes, typed numbers taken with the game's limits, and the boxes
// whose text their owner could not keep.
#include <string>
#include <vector>
#include <irrlicht.h>
#include "format/LevelNames.h"

namespace editor {

// A static text without border or background, with word wrap.
irr::gui::IGUIStaticText* addLabel(irr::gui::IGUIElement* window, const wchar_t* text, const irr::core::recti& at);
// An edit box with a border, holding "0". `name` is what the author is
// told the value by (the attribute it is saved as).
irr::gui::IGUIEditBox* addNumberBox(irr::gui::IGUIElement* window, const irr::core::recti& at, irr::s32 id,
                                    const char* name);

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
    void create(irr::gui::IGUIElement* window, const wchar_t* text, irr::s32 firstId, irr::s32 secondId,
                const char* firstName = tolvar::level_names::X,
                const char* secondName = tolvar::level_names::Y);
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

// Red while the box shows text its owner could not keep (the owner keeps
// the value it had); plain again once it shows a value kept. A box shows
// refused text only in that red and while it takes typing.
void markRefused(irr::gui::IGUIEditBox* box, bool refused);
bool showsRefusedText(const irr::gui::IGUIElement* control);
// A value the owner keeps, written into its box: shown plainly.
void showKept(irr::gui::IGUIEditBox* box, const std::wstring& text);

// The boxes of a panel that show text their owner could not keep, with
// that text. Once the owner has shown its values again, keptValues says
// for each "duration 500 (its box showed 5000)".
struct RefusedBox {
    irr::gui::IGUIEditBox* box;
    std::wstring shown;
};
std::vector<RefusedBox> refusedBoxes(const irr::gui::IGUIElement* window);
std::vector<std::wstring> keptValues(const std::vector<RefusedBox>& refused);

}  // namespace editor
