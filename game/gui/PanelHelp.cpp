#include "PanelHelp.h"

#include "GuiManager.h"
#include "PanelKit.h"
#include "app/EngineLog.h"
#include "app/Globals.h"
#include "level/LevelManager.h"
#include "play/GameLogic.h"

using namespace irr;

const char* const HelpToys[HelpToyCount] = {"blocker", "clone",  "destroyer", "doper",     "mag",      "painter",
                                            "pinpoint", "rounder", "separator", "teleport", "trap", "troy"};

std::string demonstrationFile(const char* toy) { return std::string("Data/Levels/level_help_") + toy + ".xml"; }

bool startDemonstration(const std::string& file)
{
    if (!levelManager || !gameLogic)
        return false;
    levelManager->destroyLevel();
    levelManager->restartRandomSequence();
    if (!levelManager->loadLevel(file.c_str())) {
        // Nothing runs: an empty scene in the player's hands would show no toy at work.
        logLine("The demonstration level " + file + " could not be loaded (" + levelManager->refusal + ")",
                ELL_WARNING);
        return false;
    }
    logInfo("Start level");
    gameLogic->start(1);
    // The camera stays where it is; the mouse reaches the level from now on.
    levelManager->state = LevelPlaying;
    return true;
}

void PanelHelp::show()
{
    backButton = addCaptionButton(guiManager->layoutRect(630, 548, 150, 42, 0), HelpBackId, "back");
    toyList = guiEnvironment->addListBox(guiManager->layoutRect(630, 360, 150, 170, 0), nullptr, HelpListId, false);
    for (const char* toy : HelpToys)
        toyList->addItem(core::stringw(toy).c_str());
    playing = -1;
}

void PanelHelp::hide()
{
    removeElement(backButton);
    removeElement(toyList);
    // The demonstration ends with the screen that shows it.
    if (levelManager)
        levelManager->destroyLevel();
}

void PanelHelp::onEvent(const SEvent& event)
{
    s32 id = 0;
    if (isEscapePress(event) || (isButtonClick(event, id) && id == HelpBackId)) {
        guiManager->setPanel(PanelMainMenuId);
        return;
    }
    if (event.EventType == EET_GUI_EVENT && event.GUIEvent.EventType == gui::EGET_LISTBOX_CHANGED &&
        event.GUIEvent.Caller && event.GUIEvent.Caller == toyList)
        playDemonstration(toyList->getSelected());
}

void PanelHelp::playDemonstration(s32 item)
{
    // The list reports a change also when the selected item is clicked
    // again more than half a second later: the running demonstration is
    // not started again.
    if (item < 0 || item >= HelpToyCount || item == playing || !levelManager || !gameLogic)
        return;
    playing = item;
    if (startDemonstration(demonstrationFile(HelpToys[item])))
        return;
    // As a level of the game that cannot be played: the player is told, the
    // screen stays, and choosing the toy again tries again.
    playing = -1;
    showLevelRefusal(levelManager->meshRefused.file);
}
