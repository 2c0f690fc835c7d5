/*
 * Gives the dialog tests a mkdtemp folder that is removed on destruction, and finds the file
 * dialog's controls in the GUI tree by id. Lookups start at the root element and search all
 * descendants. The position helpers answer (-1, -1) when nothing is found, and the searches answer
 * null, an empty text or -1.
 */
#include "DialogFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include "platform/GuiFileDialog.h"

using namespace irr;

DialogFolder::DialogFolder()
{
    char name[] = "/tmp/tolvar-dialog-XXXXXX";
    if (::mkdtemp(name))
        path = name;
}

DialogFolder::~DialogFolder()
{
    std::error_code error;
    if (!path.empty())
        std::filesystem::remove_all(path, error);
}

void DialogFolder::write(const std::string& name, const std::string& text) const
{
    // The temporary stream truncates an existing file. Binary mode writes the text bytes
    // unchanged.
    std::ofstream(file(name), std::ios::binary) << text;
}

void DialogFolder::makeFolder(const std::string& name) const
{
    // Makes missing parents too. It throws on failure, since no error_code is passed.
    std::filesystem::create_directories(file(name));
}

namespace {

gui::IGUIElement* byId(gui::IGUIEnvironment* gui, s32 id)
{
    return gui->getRootGUIElement()->getElementFromId(id, true);
}

template <typename Visit>
void eachChild(gui::IGUIElement* element, Visit visit)
{
    for (gui::IGUIElement* child : element->getChildren()) {
        visit(child);
        eachChild(child, visit);
    }
}

}  // namespace

core::position2di centreOf(gui::IGUIEnvironment* gui, s32 id)
{
    gui::IGUIElement* element = byId(gui, id);
    return element ? element->getAbsolutePosition().getCenter() : core::position2di(-1, -1);
}

gui::IGUIElement* messageButton(gui::IGUIEnvironment* gui, const wchar_t* text)
{
    gui::IGUIElement* box = byId(gui, tolvar::FileDialogMessageId);
    gui::IGUIElement* found = nullptr;
    if (box)
        eachChild(box, [&](gui::IGUIElement* e) {
            // A later match overwrites found, so when two buttons share the text, the last one in
            // walk order is returned.
            if (e->getType() == gui::EGUIET_BUTTON && std::wstring(e->getText()) == text)
                found = e;
        });
    return found;
}

std::wstring messageText(gui::IGUIEnvironment* gui)
{
    gui::IGUIElement* box = byId(gui, tolvar::FileDialogMessageId);
    std::wstring text;
    if (box)
        eachChild(box, [&](gui::IGUIElement* e) {
            if (e->getType() == gui::EGUIET_STATIC_TEXT)
                text += e->getText();
        });
    return text;
}

core::position2di listLineCentre(gui::IGUIEnvironment* gui, s32 line)
{
    auto* list = static_cast<gui::IGUIListBox*>(byId(gui, tolvar::FileDialogListId));
    if (!list)
        return core::position2di(-1, -1);
    const core::recti area = list->getAbsolutePosition();
    // Probes one column 30 px in from the list's left edge across every pixel row. The first and
    // last rows that hit the line give its centre, so rows 120 to 135 give y 127. A scrolled-out
    // line, or line -1, gets no hit.
    const s32 x = area.UpperLeftCorner.X + 30;
    s32 first = -1, last = -1;
    for (s32 y = area.UpperLeftCorner.Y; y < area.LowerRightCorner.Y; ++y) {
        if (list->getItemAt(x, y) == line) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    return first < 0 ? core::position2di(-1, -1) : core::position2di(x, (first + last) / 2);
}

s32 listLineOf(gui::IGUIEnvironment* gui, const std::wstring& text)
{
    auto* list = static_cast<gui::IGUIListBox*>(byId(gui, tolvar::FileDialogListId));
    if (!list)
        return -1;
    for (u32 i = 0; i < list->getItemCount(); ++i)
        if (text == list->getListItem(i))
            return static_cast<s32>(i);
    return -1;
}
