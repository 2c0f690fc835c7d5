/*
 * Keeps the hint label under the chest buttons in step with the mouse: the label is made once with
 * the language text of selectlevel, then switched between that idle text and "n. name" as hover
 * and leave events come from chest buttons, which are told from other elements by ids at or above
 * ChestGuiIdBase.
 */
#include "ChestPanels.h"

#include "GuiManager.h"
#include "PanelKit.h"
#include "TextManager.h"

using namespace irr;

void showHintLabel(TextItem*& label, const core::recti& rect)
{
    if (label) {
        label->visible = 1;
        return;
    }
    // Without the text manager no label is made and label stays null, so the setters and the hide
    // below do nothing with it.
    if (!textManager)
        return;
    wchar_t text[CaptionSize];
    languageText("selectlevel", text, CaptionSize);
    label = textManager->addText(rect, HintIdleColour, text);
}

void setIdleHint(TextItem* label)
{
    if (!label)
        return;
    wchar_t text[CaptionSize];
    languageText("selectlevel", text, CaptionSize);
    label->setText(text);
    label->colour = HintIdleColour;
}

void setChestHint(TextItem* label, s32 index, const wchar_t* name)
{
    if (!label)
        return;
    // Chest numbers count from one on screen: index 0 reads "1. name".
    formatTextInto(label->text, TextItemSize, L"%d. %ls", index + 1, name);
    label->colour = HintChestColour;
}

void hideHintLabel(TextItem* label)
{
    if (label)
        label->visible = 0;
}

void removeChests(std::vector<gui::IGUIButton*>& chests)
{
    for (gui::IGUIButton* chest : chests)
        chest->remove();
    chests.clear();
}

namespace {

bool chestCaller(const SEvent& event, s32& index)
{
    if (event.EventType != EET_GUI_EVENT || !event.GUIEvent.Caller)
        return false;
    s32 id = event.GUIEvent.Caller->getID();
    // Every id from ChestGuiIdBase up counts as a chest; id 5003 gives index 3.
    if (id < ChestGuiIdBase)
        return false;
    index = id - ChestGuiIdBase;
    return true;
}

}  // namespace

bool followChestHover(const SEvent& event, TextItem* label, const ChestName& nameOf)
{
    s32 index = 0;
    if (!chestCaller(event, index))
        return false;
    if (event.GUIEvent.EventType == gui::EGET_ELEMENT_HOVERED) {
        std::wstring name;
        if (nameOf(index, name))
            setChestHint(label, index, name.c_str());
        else
            setIdleHint(label);
        return true;
    }
    if (event.GUIEvent.EventType == gui::EGET_ELEMENT_LEFT) {
        setIdleHint(label);
        return true;
    }
    return false;
}

bool isChestClick(const SEvent& event, s32& index)
{
    return chestCaller(event, index) && event.GUIEvent.EventType == gui::EGET_BUTTON_CLICKED;
}
