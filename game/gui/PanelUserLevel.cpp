#include "PanelUserLevel.h"

#include "ChestPanels.h"
#include "GuiManager.h"
#include "PanelKit.h"
#include "game/Globals.h"
#include "game/Types.h"
#include "game/UserProgress.h"

using namespace irr;

void PanelUserLevel::show()
{
    // Level with the level choice's back button, inside an 800 x 600 screen.
    backButton = addCaptionButton(guiManager->layoutRect(640, 550, 150, 42, 0), UserLevelBackId, "back");
    if (userProgress)
        userProgress->createUserLevelButtons(chestButtons);
    showHintLabel(label, guiManager->layoutRect(30, 230, 300, 60, 0));
}

void PanelUserLevel::hide()
{
    removeElement(backButton);
    removeChests(chestButtons);
    hideHintLabel(label);
}

void PanelUserLevel::onEvent(const SEvent& event)
{
    if (isEscapePress(event)) {
        guiManager->setPanel(PanelLevelChoiceId);
        return;
    }
    s32 index = 0;
    switch (chestHover(event, index)) {
    case ChestEntered: {
        std::optional<std::wstring> name = userProgress ? userProgress->getUserLevelName(index) : std::nullopt;
        // A file removed since the list was built has no name to show.
        if (name)
            setChestHint(label, index, name->c_str());
        else
            setIdleHint(label);
        return;
    }
    case ChestLeft:
        setIdleHint(label);
        return;
    default:
        break;
    }
    if (isChestClick(event, index)) {
        if (userProgress) {
            userProgress->currentLevel = index;
            userProgress->mode = 1;
        }
        guiManager->setPanel(PanelGameId);
        return;
    }
    s32 id = 0;
    if (isButtonClick(event, id) && id == UserLevelBackId)
        guiManager->setPanel(PanelLevelChoiceId);
}
