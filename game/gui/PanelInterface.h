#pragma once
// What GuiManager asks of each screen. Panels are deleted through their own
// class, never through this base.
#include <irrlicht.h>

class PanelInterface {
public:
    // Removes the panel's GUI elements and hides its screen texts.
    virtual void hide() = 0;
    // Drawing before the GUI each frame.
    virtual void draw() = 0;
    // Mouse, key and GUI events while the panel is active and no fade runs.
    virtual void onEvent(const irr::SEvent& event) = 0;
    // Every frame while the panel is active and no fade runs.
    virtual void update(irr::u32 timeMs, irr::u32 deltaMs) = 0;

    irr::s32 id = 0;

protected:
    explicit PanelInterface(irr::s32 panelId) : id(panelId) {}
    ~PanelInterface() = default;
};
