#pragma once
// What the level choice and the user level list share: the chest buttons
// and the hint label that names the chest under the mouse.
#include <irrlicht.h>
#include <functional>
#include <string>
#include <vector>

struct TextItem;

const irr::s32 ChestGuiIdBase = 5000;
const irr::u32 HintIdleColour = 0xFF0576C6;
const irr::u32 HintChestColour = 0xFF0294DD;

// Creates the label on the first show; later shows only make it visible,
// with whatever text it had.
void showHintLabel(TextItem*& label, const irr::core::recti& rect);
// The idle text (the language text of selectlevel) in the idle colour.
void setIdleHint(TextItem* label);
// "n. name" for chest number `index` in the chest colour.
void setChestHint(TextItem* label, irr::s32 index, const wchar_t* name);
void hideHintLabel(TextItem* label);
void removeChests(std::vector<irr::gui::IGUIButton*>& chests);

// The chest's name for the hint label; false when it has none.
using ChestName = std::function<bool(irr::s32 index, std::wstring& name)>;
// Follows the mouse onto and off the chest buttons: the label names the
// chest under the mouse, else asks to choose. True for such an event.
bool followChestHover(const irr::SEvent& event, TextItem* label, const ChestName& nameOf);
// A click on a chest button.
bool isChestClick(const irr::SEvent& event, irr::s32& index);
