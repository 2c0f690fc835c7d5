#pragma once
// The result of a level over the still running scene: level complete,
// level failed or game complete, with its sound. After three seconds a
// click or a key ends the level and goes back to where it was chosen.
#include "PanelInterface.h"
#include "Types.h"

enum ResultMode { ResultWon = 0, ResultFailed = 1, ResultGameComplete = 2 };

const irr::u32 ResultInputDelayMs = 3000;

class PanelLevelComplete final : public PanelInterface {
public:
    // Keeps 7 for all three results.
    PanelLevelComplete() : PanelInterface(PanelLevelCompleteId) {}

    void show(irr::s32 mode);
    void hide() override;
    void draw() override {}
    void onEvent(const irr::SEvent& event) override;
    void update(irr::u32, irr::u32) override {}

    irr::gui::IGUIImage* image = nullptr;
    irr::u32 shownTime = 0;
    irr::s32 winSound = -1;
    irr::s32 failSound = -1;
};
