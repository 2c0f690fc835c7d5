/*
 * Declares the main menu panel, which keeps its three buttons between show and hide and owns a
 * quit question.
 */
#pragma once
// The main menu: start (the level choice), help, and exit with its quit
// question.
#include "PanelInterface.h"
#include "Types.h"
#include "QuitWindow.h"

enum MainMenuId { MenuStartId = 1501, MenuHelpId = 1503, MenuExitId = 1504, MenuQuitYesId = 1505,
                  MenuQuitNoId = 1506 };

class PanelMenuMain final : public PanelInterface {
public:
    // The quit question answers to the menu's own yes and no ids, so its clicks reach onEvent like
    // the menu's.
    PanelMenuMain() : PanelInterface(PanelMainMenuId), quitWindow(MenuQuitYesId, MenuQuitNoId) {}

    void show();
    void hide() override;
    void draw() override {}
    void onEvent(const irr::SEvent& event) override;
    void update(irr::u32, irr::u32) override {}

    irr::gui::IGUIButton* startButton = nullptr;
    irr::gui::IGUIButton* helpButton = nullptr;
    irr::gui::IGUIButton* exitButton = nullptr;
    QuitWindow quitWindow;
};
