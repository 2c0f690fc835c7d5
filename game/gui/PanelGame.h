#pragma once
// The screen of a running level: the icons for the pause menu, the next
// tip and buying a refill, and the player's points; and the pause menu
// with resume, restart, leave the level and quit.
#include "PanelInterface.h"
#include "Types.h"
#include "QuitWindow.h"

struct TextItem;

enum GameId { GameResumeId = 1701, GameExitLevelId = 1702, GameExitId = 1703, GameMenuIconId = 1704,
              GameIdeaIconId = 1705, GameBuyIconId = 1706, GameRestartId = 1707, GameQuitYesId = 1708,
              GameQuitNoId = 1709 };

const irr::u32 PointsColour = 0xFF28B849;

class PanelGame final : public PanelInterface {
public:
    PanelGame() : PanelInterface(PanelGameId), quitWindow(GameQuitYesId, GameQuitNoId) {}

    void show();
    void showPauseMenu();
    void hide() override;
    void draw() override {}
    void onEvent(const irr::SEvent& event) override;
    void update(irr::u32 timeMs, irr::u32 deltaMs) override;

    irr::gui::IGUIButton* menuButton = nullptr;
    irr::gui::IGUIButton* ideaButton = nullptr;
    irr::gui::IGUIButton* buyButton = nullptr;
    irr::gui::IGUIButton* resumeButton = nullptr;
    irr::gui::IGUIButton* restartButton = nullptr;
    irr::gui::IGUIButton* exitLevelButton = nullptr;
    irr::gui::IGUIButton* exitButton = nullptr;
    QuitWindow quitWindow;
    irr::s32 pauseMenuShown = 0;
    TextItem* pointsText = nullptr;
    irr::s32 shownPoints = 0;

private:
    void onClick(irr::s32 id);
    void pause();
    void resume();
    void writePoints(irr::s32 points);
};

// "00125 points": the points padded to five places and the word in the
// player's language.
void formatPoints(wchar_t* out, irr::s32 points);
