/*
 * Shows the big logo centred and leaves for the main menu on a click, a key press or after
 * LogoShowMs. The fade that setPanel starts stops further updates, so this switch happens once.
 */
#include "PanelLogo.h"

#include "GuiManager.h"
#include "PanelKit.h"
#include "app/Globals.h"
#include "game/Types.h"

using namespace irr;

void PanelLogo::show()
{
    core::dimension2di screen = screenSize();
    image = addPicture("Data/Texture/logotype-big.png",
                       core::position2di((screen.Width - 512) / 2, (screen.Height - 256) / 2));
    shownTime = timer ? timer->getTime() : 0;
}

void PanelLogo::hide() { removeElement(image); }

void PanelLogo::onEvent(const SEvent& event)
{
    if ((isLeftPress(event) || isKeyPress(event)) && guiManager)
        guiManager->setPanel(PanelMainMenuId);
}

void PanelLogo::update(u32, u32)
{
    if (timer && guiManager && timer->getTime() - shownTime > LogoShowMs)
        guiManager->setPanel(PanelMainMenuId);
}
