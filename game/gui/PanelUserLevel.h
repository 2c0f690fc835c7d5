#pragma once
// The user levels: one chest per level file in the user level folder, all
// of them open.
#include <vector>

#include "PanelInterface.h"
#include "Types.h"

struct TextItem;

enum UserLevelId { UserLevelBackId = 1203 };

class PanelUserLevel final : public PanelInterface {
public:
    PanelUserLevel() : PanelInterface(PanelUserLevelsId) {}

    void show();
    void hide() override;
    void draw() override {}
    void onEvent(const irr::SEvent& event) override;
    void update(irr::u32, irr::u32) override {}

    irr::gui::IGUIButton* backButton = nullptr;
    TextItem* label = nullptr;
    std::vector<irr::gui::IGUIButton*> chestButtons;
};
