#pragma once
// What the level choice and the user level list share: the chest buttons
// and the hint label that names the chest under the mouse.
#include <irrlicht.h>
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

enum ChestHover { ChestNotHovered, ChestEntered, ChestLeft };
// The mouse entering or leaving a chest button; `index` is its number
// (GUI id - 5000).
ChestHover chestHover(const irr::SEvent& event, irr::s32& index);
// A click on a chest button.
bool isChestClick(const irr::SEvent& event, irr::s32& index);
