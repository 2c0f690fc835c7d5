#pragma once
// The game's screens, one row each: which panel object shows it, and what
// of the menu backdrop (the turning sky, the small logo, the backdrop
// picture) is seen with it. A new screen is a new row in PanelTable.cpp.
#include <irrlicht.h>

class GuiManager;
class PanelInterface;

// What showing a panel does to an element of the menu backdrop.
enum class Seen { Hidden, Shown, Unchanged };

struct PanelRow {
    irr::s32 id;    // PanelId
    // Makes the panel object on its first showing, then shows it.
    PanelInterface* (*show)(GuiManager& gui, irr::s32 id);
    void (*release)(GuiManager& gui);
    Seen sky;
    Seen logo;
    Seen backdrop;
};

// The row of a panel id, or null for an id without a panel.
const PanelRow* panelRow(irr::s32 id);
// Hides and deletes every panel object, in the table's order.
void releasePanels(GuiManager& gui);
