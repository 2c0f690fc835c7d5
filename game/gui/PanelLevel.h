#pragma once
// The level choice: one chest per catalogue level (completed, open or
// locked), a way back to the main menu and one on to the user levels.
#include <vector>

#include "PanelInterface.h"
#include "Types.h"

struct TextItem;

enum LevelChoiceId { LevelBackId = 1203, LevelMoreId = 1204 };

class PanelLevel final : public PanelInterface {
public:
    PanelLevel() : PanelInterface(PanelLevelChoiceId) {}

    void show();
    void hide() override;
    void draw() override {}
    void onEvent(const irr::SEvent& event) override;
    void update(irr::u32, irr::u32) override {}

    irr::gui::IGUIButton* backButton = nullptr;
    irr::gui::IGUIButton* moreButton = nullptr;
    TextItem* label = nullptr;
    std::vector<irr::gui::IGUIButton*> chestButtons;

private:
    void onChestClick(irr::s32 id);
};

// Capacity of the locked-level message.
const irr::s32 LockedTextSize = 164;
