/*
 * Gives the collector its five colour slots. readSettings turns each slot attribute into a colour
 * code, and the panel shows one combo per slot whose item index is that code. A choice in a combo
 * stores its index back in the slot, and save writes each slot's colour word. whyTheGameSkips
 * looks at the same slots to tell whether the game keeps the toy.
 */
#include "editor/toys/Collector.h"

#include <string>
#include "format/LevelNames.h"
#include "editor/level/NumberFormat.h"

using namespace irr;

namespace editor {

namespace {

// Every colour the game knows, white too, and "unknown" for an unused slot:
// the index of an item is its colour code.
const wchar_t* const SlotItems[7] = {L"red", L"green", L"blue", L"yellow", L"black", L"white", L"unknown"};

// Places of the five slot combos, in slot order: three in the second row, two below them.
const core::recti SlotRects[Collector::SlotCount] = {{60, 70, 120, 90}, {130, 70, 190, 90}, {200, 70, 260, 90},
                                                      {60, 100, 120, 120}, {130, 100, 190, 120}};

const char* slotAttribute(int i) { return tolvar::level_names::Slots[i]; }

// The word saved for a slot. A code with no word falls back to the word of BallNoColor, so every
// slot always gets an attribute.
const char* colourWord(s32 colour)
{
    const char* word = tolvar::ColourWords.wordOf(colour);
    return word ? word : tolvar::ColourWords.wordOf(BallNoColor);
}

}  // namespace

Collector::Collector() : Toy(EditorCollector, ToyCollector)
{
    // Each slot starts at code 0, the first item of its combo.
    for (s32& slot : slots)
        slot = 0;
}

bool Collector::readSettings(const TiXmlElement& e, std::string& why)
{
    // A missing attribute keeps the slot as it was. Reading never fails, so why is left untouched.
    for (int i = 0; i < SlotCount; ++i)
        if (const char* colour = e.Attribute(slotAttribute(i)))
            slots[i] = tolvar::colourCode(colour);
    return true;
}

void Collector::createPanel(gui::IGUIElement* window)
{
    // A second call while the panel is up adds nothing.
    if (panelShown || !window)
        return;
    createPositionRow(window);
    slotsLabel = addLabel(window, L"Slots type", core::recti(10, 70, 70, 90));
    for (int i = 0; i < SlotCount; ++i)
        slotCombos[i] = addCombo(window, SlotRects[i], FirstSlotComboId + i, SlotItems, 7);
    panelShown = 1;
}

void Collector::removePanel()
{
    for (gui::IGUIComboBox*& combo : slotCombos)
        removeControl(combo);
    removeControl(slotsLabel);
    Toy::removePanel();
}

void Collector::refreshPanel()
{
    if (!panelShown)
        return;
    refreshPositionRow();
    // A code outside 0 to 6 selects item 6, "unknown", so an odd value read from a file still
    // shows as something.
    for (int i = 0; i < SlotCount; ++i)
        selectIfWithin(slotCombos[i], slots[i] >= 0 && slots[i] <= 6 ? slots[i] : 6);
}

void Collector::onGuiEvent(const SEvent& event)
{
    if (applyPositionEdit(event))
        return;
    for (int i = 0; i < SlotCount; ++i) {
        // Only the combo that raised the event counts, and a slot whose combo was never made is
        // skipped. A negative result leaves the slot unchanged.
        const int chosen = slotCombos[i] && event.GUIEvent.Caller == slotCombos[i]
                               ? chosenIndex(event, FirstSlotComboId + i) : -1;
        if (chosen >= 0)
            slots[i] = chosen;
    }
}

const char* Collector::whyTheGameSkips() const
{
    // One slot from BallRed to BallWhite is enough for the game to keep the collector. The reason
    // is returned only when every slot lies outside that range.
    for (s32 slot : slots)
        if (slot >= BallRed && slot <= BallWhite)
            return nullptr;
    return "none of its slots has a colour";
}

void Collector::save(TiXmlNode* parent) const
{
    if (!parent)
        return;
    TiXmlElement e = positionElement();
    for (int i = 0; i < SlotCount; ++i)
        e.SetAttribute(slotAttribute(i), colourWord(slots[i]));
    parent->InsertEndChild(e);
}

}  // namespace editor
