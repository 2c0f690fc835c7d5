/*
 * Runs the level choice screen: back and more buttons, the chest buttons that the user progress
 * builds, and a hint label that followChestHover fills through levelTitle. Events are tried in a
 * fixed order: Escape, chest hover, chest click, then the two buttons. The first one that applies
 * ends the handling.
 */
#include "PanelLevel.h"

#include "ChestPanels.h"
#include "GuiManager.h"
#include "PanelKit.h"
#include "app/Globals.h"
#include "text/Language.h"
#include "game/Types.h"
#include "level/UserProgress.h"

using namespace irr;

namespace {

bool levelTitle(s32 id, std::wstring& name)
{
    // Zero-filled so that, without user progress, the decoded title is empty rather than stray
    // bytes.
    char title[LevelTitleSize] = {};
    if (userProgress)
        userProgress->getLevelTitle(id, title, sizeof title);
    // Titles are UTF-8 like the language files: a level's title is text of
    // the catalogue's author, not a file name.
    wchar_t wide[LevelTitleSize];
    decodeLanguageText(title, wide, LevelTitleSize);
    name = wide;
    // A title is always reported, even an empty one.
    return true;
}

}  // namespace

void PanelLevel::show()
{
    backButton = addCaptionButton(guiManager->layoutRect(640, 550, 150, 42, 0), LevelBackId, "back");
    moreButton = addCaptionButton(guiManager->layoutRect(480, 550, 150, 42, 0), LevelMoreId, "more");
    if (userProgress)
        userProgress->createLevelButtons(chestButtons);
    showHintLabel(label, guiManager->layoutRect(30, 200, 300, 60, 0));
}

void PanelLevel::hide()
{
    removeElement(backButton);
    removeElement(moreButton);
    removeChests(chestButtons);
    hideHintLabel(label);
}

void PanelLevel::onEvent(const SEvent& event)
{
    if (isEscapePress(event)) {
        guiManager->setPanel(PanelMainMenuId);
        return;
    }
    // Hover comes before clicks; when it claims the event, no click test sees it.
    if (followChestHover(event, label, levelTitle))
        return;
    s32 index = 0;
    if (isChestClick(event, index)) {
        onChestClick(index);
        return;
    }
    s32 id = 0;
    if (!isButtonClick(event, id))
        return;
    if (id == LevelBackId)
        guiManager->setPanel(PanelMainMenuId);
    else if (id == LevelMoreId)
        guiManager->setPanel(PanelUserLevelsId);
}

void PanelLevel::onChestClick(s32 id)
{
    if (userProgress && userProgress->isAvailable(id)) {
        userProgress->currentLevel = id;
        // Mode 0 marks a catalogue level. The result screen returns here for any mode other than
        // 1.
        userProgress->mode = 0;
        guiManager->setPanel(PanelGameId);
        return;
    }
    // Both a locked level and missing user progress end up at this message.
    showLanguageMessage("levelnotavailable", LockedTextSize);
}
