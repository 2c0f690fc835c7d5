/*
 * The main menu panel: show lays out three buttons stacked 60 units apart, hide removes them and
 * closes the quit question, and onEvent sends each click either to another panel or to the quit
 * question.
 */
#include "PanelMenuMain.h"

#include "GuiManager.h"
#include "PanelKit.h"
#include "app/Globals.h"
#include "game/Types.h"

using namespace irr;

void PanelMenuMain::show()
{
    startButton = addCaptionButton(guiManager->layoutRect(100, 290, 150, 42, 0), MenuStartId, "startgame");
    helpButton = addCaptionButton(guiManager->layoutRect(100, 350, 150, 42, 0), MenuHelpId, "help");
    exitButton = addCaptionButton(guiManager->layoutRect(100, 410, 150, 42, 0), MenuExitId, "exit");
}

void PanelMenuMain::hide()
{
    removeElement(startButton);
    removeElement(helpButton);
    removeElement(exitButton);
    quitWindow.close();
}

void PanelMenuMain::onEvent(const SEvent& event)
{
    // The quit question sees each event first, and a click on its yes or no button ends handling
    // here.
    if (quitWindow.onEvent(event))
        return;
    s32 id = 0;
    if (!isButtonClick(event, id))
        return;
    if (id == MenuStartId)
        guiManager->setPanel(PanelLevelChoiceId);
    else if (id == MenuHelpId)
        guiManager->setPanel(PanelHelpId);
    else if (id == MenuExitId)
        quitWindow.open();
}
