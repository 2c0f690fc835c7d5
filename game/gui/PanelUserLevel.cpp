#include "PanelUserLevel.h"

#include "ChestPanels.h"
#include "GuiManager.h"
#include "PanelKit.h"
#include "app/Globals.h"
#include "game/Types.h"
#include "level/UserProgress.h"
#include "platform/DataLookup.h"

using namespace irr;

namespace {

// A file removed since the list was built has no name to show.
bool userLevelName(s32 index, std::wstring& name)
{
    std::optional<std::wstring> found = userProgress ? userProgress->getUserLevelName(index) : std::nullopt;
    if (found)
        name = *found;
    return found.has_value();
}

}  // namespace

void PanelUserLevel::show()
{
    // Level with the level choice's back button, inside an 800 x 600 screen.
    backButton = addCaptionButton(guiManager->layoutRect(640, 550, 150, 42, 0), UserLevelBackId, "back");
    // A player copies a level and its pictures into the data folder while
    // the game runs: each level listed here plays with them.
    tolvar::refreshDataFolder();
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
    if (followChestHover(event, label, userLevelName))
        return;
    s32 index = 0;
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
