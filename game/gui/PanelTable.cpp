#include "PanelTable.h"

#include "GuiManager.h"
#include "PanelGame.h"
#include "PanelHelp.h"
#include "PanelLevel.h"
#include "PanelLevelComplete.h"
#include "PanelLogo.h"
#include "PanelMenuMain.h"
#include "PanelUserLevel.h"
#include "app/Globals.h"
#include "app/StateManager.h"
#include "game/Types.h"

using namespace irr;

namespace {

template <class Panel, Panel* GuiManager::*object>
Panel* panelObject(GuiManager& gui)
{
    Panel*& panel = gui.*object;
    if (!panel)
        panel = new Panel();
    return panel;
}

template <class Panel, Panel* GuiManager::*object>
PanelInterface* showPlain(GuiManager& gui, s32)
{
    Panel* panel = panelObject<Panel, object>(gui);
    panel->show();
    return panel;
}

PanelInterface* showGame(GuiManager& gui, s32 id)
{
    // The chosen level runs before the game panel builds its buttons.
    if (stateManager)
        stateManager->command(CmdStartLevel, 0);
    // A level that cannot be played put its level list on screen instead.
    if (gui.activePanel)
        return gui.activePanel;
    return showPlain<PanelGame, &GuiManager::panelGame>(gui, id);
}

// One result panel object shows all three result screens.
PanelInterface* showResult(GuiManager& gui, s32 id)
{
    PanelLevelComplete* panel = panelObject<PanelLevelComplete, &GuiManager::panelLevelComplete>(gui);
    panel->show(id - PanelLevelCompleteId);
    return panel;
}

// Panels are deleted through their own class; releasing twice is harmless.
template <class Panel, Panel* GuiManager::*object>
void release(GuiManager& gui)
{
    Panel*& panel = gui.*object;
    if (!panel)
        return;
    panel->hide();
    delete panel;
    panel = nullptr;
}

// A panel of its own class with a plain show operation.
template <class Panel, Panel* GuiManager::*object>
constexpr PanelRow plainRow(s32 id, Seen sky, Seen logo, Seen backdrop)
{
    return PanelRow{id, showPlain<Panel, object>, release<Panel, object>, sky, logo, backdrop};
}

// A screen of the one result panel: the backdrop stays as it was.
constexpr PanelRow resultRow(s32 id)
{
    return PanelRow{id, showResult, release<PanelLevelComplete, &GuiManager::panelLevelComplete>, Seen::Unchanged,
                    Seen::Unchanged, Seen::Unchanged};
}

// Every screen, one row each, in the order in which they are released.
constexpr PanelRow PanelRows[] = {
    plainRow<PanelLogo, &GuiManager::panelLogo>(PanelLogoId, Seen::Shown, Seen::Hidden, Seen::Hidden),
    plainRow<PanelMenuMain, &GuiManager::panelMenuMain>(PanelMainMenuId, Seen::Shown, Seen::Hidden, Seen::Shown),
    plainRow<PanelLevel, &GuiManager::panelLevel>(PanelLevelChoiceId, Seen::Shown, Seen::Shown, Seen::Hidden),
    plainRow<PanelHelp, &GuiManager::panelHelp>(PanelHelpId, Seen::Shown, Seen::Shown, Seen::Hidden),
    {PanelGameId, showGame, release<PanelGame, &GuiManager::panelGame>, Seen::Hidden, Seen::Hidden, Seen::Hidden},
    plainRow<PanelUserLevel, &GuiManager::panelUserLevel>(PanelUserLevelsId, Seen::Shown, Seen::Shown, Seen::Hidden),
    resultRow(PanelLevelCompleteId),
    resultRow(PanelLevelFailedId),
    resultRow(PanelGameCompleteId),
};

}  // namespace

const PanelRow* panelRow(s32 id)
{
    for (const PanelRow& row : PanelRows)
        if (row.id == id)
            return &row;
    return nullptr;
}

void releasePanels(GuiManager& gui)
{
    for (const PanelRow& row : PanelRows)
        row.release(gui);
}
