#include "editor/scene/ItemPanel.h"

#include "editor/app/EditorGlobals.h"
#include "editor/level/NumberFormat.h"
#include "editor/level/TextBytes.h"
#include "format/LevelLimits.h"
#include "format/NumberText.h"

using namespace irr;

namespace editor {

namespace {

const video::SColor RefusedText(255, 200, 0, 0);

bool takeable(bool usable, gui::IGUIEditBox* box)
{
    if (usable)
        box->enableOverrideColor(false);
    else
        box->setOverrideColor(RefusedText);
    return usable;
}

}  // namespace

gui::IGUIStaticText* addLabel(gui::IGUIElement* window, const wchar_t* text, const core::recti& at)
{
    if (!guiEnvironment)
        return nullptr;
    return guiEnvironment->addStaticText(text, at, false, true, window, -1, false);
}

gui::IGUIEditBox* addNumberBox(gui::IGUIElement* window, const core::recti& at, s32 id)
{
    if (!guiEnvironment)
        return nullptr;
    return guiEnvironment->addEditBox(L"0", at, true, window, id);
}

void NumberPairPanel::create(gui::IGUIElement* window, const wchar_t* text, s32 firstId, s32 secondId)
{
    label = addLabel(window, text, core::recti(10, 240, 100, 260));
    first = addNumberBox(window, core::recti(10, 250, 50, 270), firstId);
    second = addNumberBox(window, core::recti(55, 250, 95, 270), secondId);
}

void NumberPairPanel::show(float firstValue, float secondValue)
{
    if (first)
        first->setText(formatFixedW(firstValue, 2).c_str());
    if (second)
        second->setText(formatFixedW(secondValue, 2).c_str());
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

}  // namespace editor
