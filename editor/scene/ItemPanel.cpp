#include "editor/scene/ItemPanel.h"

#include "editor/app/EditorGlobals.h"
#include "editor/level/NumberFormat.h"
#include "editor/level/TextBytes.h"
#include "format/LevelFile.h"
#include "format/LevelLimits.h"
#include "format/NumberText.h"

using namespace irr;

namespace editor {

namespace {

const video::SColor RefusedText(255, 200, 0, 0);

bool takeable(bool usable, gui::IGUIEditBox* box)
{
    markRefused(box, !usable);
    return usable;
}

}  // namespace

gui::IGUIStaticText* addLabel(gui::IGUIElement* window, const wchar_t* text, const core::recti& at)
{
    if (!guiEnvironment)
        return nullptr;
    return guiEnvironment->addStaticText(text, at, false, true, window, -1, false);
}

gui::IGUIEditBox* addNumberBox(gui::IGUIElement* window, const core::recti& at, s32 id, const char* name)
{
    if (!guiEnvironment)
        return nullptr;
    gui::IGUIEditBox* box = guiEnvironment->addEditBox(L"0", at, true, window, id);
    box->setName(name);
    return box;
}

void NumberPairPanel::create(gui::IGUIElement* window, const wchar_t* text, s32 firstId, s32 secondId,
                             const char* firstName, const char* secondName)
{
    label = addLabel(window, text, core::recti(10, 240, 100, 260));
    first = addNumberBox(window, core::recti(10, 250, 50, 270), firstId, firstName);
    second = addNumberBox(window, core::recti(55, 250, 95, 270), secondId, secondName);
}

void NumberPairPanel::show(float firstValue, float secondValue)
{
    showKept(first, formatFixedW(firstValue, 2));
    showKept(second, formatFixedW(secondValue, 2));
}

void NumberPairPanel::remove()
{
    removeControl(label);
    removeControl(first);
    removeControl(second);
}

bool isTextChange(const SEvent& event, const gui::IGUIElement* control)
{
    return control && event.EventType == EET_GUI_EVENT && event.GUIEvent.Caller == control
        && event.GUIEvent.EventType == gui::EGET_EDITBOX_CHANGED;
}

bool takeTypedDecimal(gui::IGUIEditBox* box, float lowest, float highest, float& value)
{
    double typed = 0.0;
    bool usable = tolvar::readDecimal(narrowText(box->getText()).c_str(), typed) == tolvar::NumberRead::Ok
               && typed >= lowest && typed <= highest;
    if (usable)
        value = static_cast<float>(typed);
    return takeable(usable, box);
}

bool takeTypedInteger(gui::IGUIEditBox* box, int lowest, int highest, int& value)
{
    int typed = 0;
    bool usable = tolvar::readInteger(narrowText(box->getText()).c_str(), typed) == tolvar::NumberRead::Ok
               && typed >= lowest && typed <= highest;
    if (usable)
        value = typed;
    return takeable(usable, box);
}

void markRefused(gui::IGUIEditBox* box, bool refused)
{
    if (!box)
        return;
    box->setOverrideColor(RefusedText);
    box->enableOverrideColor(refused);
}

bool showsRefusedText(const gui::IGUIElement* control)
{
    // A colour of its own is no mark by itself: the background's file name
    // box keeps the skin's text colour so that it reads while disabled. A
    // refused text is one the author typed, so only a box that takes typing
    // shows one, and it shows it in the refused red exactly. The first test
    // holds even under a skin whose text colour is that red; the second
    // against any box that is given a colour of its own to read better.
    if (!control || control->getType() != gui::EGUIET_EDIT_BOX || !control->isEnabled())
        return false;
    const auto* box = static_cast<const gui::IGUIEditBox*>(control);
    return box->isOverrideColorEnabled() && box->getOverrideColor() == RefusedText;
}

void showKept(gui::IGUIEditBox* box, const std::wstring& text)
{
    if (!box)
        return;
    box->setText(text.c_str());
    markRefused(box, false);
}

std::vector<RefusedBox> refusedBoxes(const gui::IGUIElement* window)
{
    std::vector<RefusedBox> refused;
    if (!window)
        return refused;
    for (gui::IGUIElement* child : window->getChildren())
        if (showsRefusedText(child))
            refused.push_back(RefusedBox{static_cast<gui::IGUIEditBox*>(child), child->getText()});
    return refused;
}

std::vector<std::wstring> keptValues(const std::vector<RefusedBox>& refused)
{
    std::vector<std::wstring> lines;
    for (const RefusedBox& r : refused)
        lines.push_back(widenText(r.box->getName()) + L" " + r.box->getText() + L" (its box showed "
                        + widenText(tolvar::quotedText(narrowText(r.shown.c_str()).c_str()).c_str()) + L")");
    return lines;
}

}  // namespace editor
