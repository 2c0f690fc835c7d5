#include "PanelGame.h"

#include "play/GameLogic.h"

#include "BalloonManager.h"
#include "GuiManager.h"
#include "PanelKit.h"
#include "TextManager.h"
#include "app/Globals.h"
#include "app/StateManager.h"
#include "game/Types.h"
#include "level/UserProgress.h"

using namespace irr;

namespace {

// The savegame always holds a user element (an empty one when the file
// did not load), so this is safe every frame.
s32 currentPoints() { return userProgress ? userProgress->points() : 0; }

void command(s32 command)
{
    if (stateManager)
        stateManager->command(command, 0);
}

}  // namespace

void formatPoints(wchar_t* out, s32 points)
{
    wchar_t word[CaptionSize];
    languageText("points", word, CaptionSize);
    formatText(out, L"%05d %ls", points, word);
}

void PanelGame::show()
{
    menuButton = addIconButton(core::recti(10, 10, 43, 43), GameMenuIconId, "Data/Texture/menu-icon.png");
    ideaButton = addIconButton(core::recti(55, 10, 88, 43), GameIdeaIconId, "Data/Texture/menu-idea.png");
    buyButton = addIconButton(core::recti(100, 10, 133, 43), GameBuyIconId, "Data/Texture/buy-tolvar-icon.png");
    if (!pointsText && textManager) {
        s32 width = screenSize().Width;
        pointsText = textManager->addText(core::recti(width - 170, 7, width - 20, 107), PointsColour, L"");
    }
    if (pointsText)
        pointsText->visible = 1;
    writePoints(currentPoints());
}

void PanelGame::showPauseMenu()
{
    resumeButton = addCaptionButton(guiManager->layoutRect(325, 200, 150, 42, 0), GameResumeId, "resumegame");
    restartButton = addCaptionButton(guiManager->layoutRect(325, 260, 150, 42, 0), GameRestartId, "restartlevel");
    exitLevelButton = addCaptionButton(guiManager->layoutRect(325, 320, 150, 42, 0), GameExitLevelId, "exitlevel");
    exitButton = addCaptionButton(guiManager->layoutRect(325, 380, 150, 42, 0), GameExitId, "exit");
    pauseMenuShown = 1;
}

void PanelGame::hide()
{
    removeElement(menuButton);
    removeElement(ideaButton);
    removeElement(buyButton);
    removeElement(resumeButton);
    removeElement(restartButton);
    removeElement(exitLevelButton);
    removeElement(exitButton);
    if (pointsText)
        pointsText->visible = 0;
    pauseMenuShown = 0;
}

void PanelGame::update(u32, u32)
{
    s32 points = currentPoints();
    if (points != shownPoints)
        writePoints(points);
}

void PanelGame::writePoints(s32 points)
{
    shownPoints = points;
    if (!pointsText)
        return;
    formatPoints(pointsText->text, points);
    // The menu font makes "00125 points" wider than the 150 pixels the
    // corner has room for: such a text moves left so that it still ends
    // 20 pixels inside the screen.
    s32 right = screenSize().Width - 20;
    s32 left = right - 150;
    if (pointsText->font) {
        s32 width = static_cast<s32>(pointsText->font->getDimension(pointsText->text).Width);
        if (width > right - left)
            left = right - width;
    }
    pointsText->rect.UpperLeftCorner.X = left;
}

void PanelGame::onEvent(const SEvent& event)
{
    if (isEscapePress(event)) {
        // Escape answers the quit question with no; resuming under the
        // still open question would leave it orphaned over the level.
        if (quitWindow.isOpen())
            quitWindow.close();
        else if (pauseMenuShown)
            resume();
        else
            pause();
        return;
    }
    if (quitWindow.onEvent(event))
        return;
    s32 id = 0;
    if (isButtonClick(event, id))
        onClick(id);
}

void PanelGame::pause()
{
    command(CmdPause);
    hide();
    showPauseMenu();
}

void PanelGame::resume()
{
    command(CmdResume);
    hide();
    show();
}

void PanelGame::onClick(s32 id)
{
    switch (id) {
    case GameMenuIconId:
        pause();
        break;
    case GameIdeaIconId:
        if (balloonManager)
            balloonManager->showNextTip();
        break;
    case GameBuyIconId:
        // A refill of every distributor, only when the points could be spent.
        if (gameLogic && gameLogic->addPoints(-GameLogic::RefillCost,
                                                  core::position2di(GameLogic::RefillTextX, GameLogic::RefillTextY)))
            gameLogic->resetDistributors();
        break;
    case GameResumeId:
        resume();
        break;
    case GameRestartId:
        // The same level again: the current level and mode stay as they are.
        command(CmdDestroyLevel);
        command(CmdStartLevel);
        resume();
        break;
    case GameExitLevelId:
        command(CmdResume);
        command(CmdDestroyLevel);
        guiManager->setPanel(PanelLevelChoiceId);
        break;
    case GameExitId:
        quitWindow.open();
        break;
    default:
        break;
    }
}
