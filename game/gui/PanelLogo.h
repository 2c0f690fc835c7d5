#pragma once
// The first screen: the big logo, until ten seconds have passed or the
// player clicks or presses a key.
#include "PanelInterface.h"
#include "Types.h"

class PanelLogo final : public PanelInterface {
public:
    PanelLogo() : PanelInterface(PanelLogoId) {}

    void show();
    void hide() override;
    void draw() override {}
    void onEvent(const irr::SEvent& event) override;
    void update(irr::u32 timeMs, irr::u32 deltaMs) override;

    irr::gui::IGUIImage* image = nullptr;
    irr::u32 shownTime = 0;
};

const irr::u32 LogoShowMs = 10000;
