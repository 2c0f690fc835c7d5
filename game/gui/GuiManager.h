#pragma once
// Owns the game's screens and switches between them through a short fade
// to white; draws the GUI layer of every frame with the custom cursor on
// top; keeps the click sound; shows the menu backdrop (a turning sky, a
// small logo, a backdrop picture).
#include <irrlicht.h>

class GuiSkinSystem;
class PanelInterface;
class PanelLogo;
class PanelMenuMain;
class PanelLevel;
class PanelHelp;
class PanelGame;
class PanelUserLevel;
class PanelLevelComplete;

const irr::u32 PanelFadeMs = 250;

class GuiManager {
public:
    GuiManager() = default;
    ~GuiManager();
    GuiManager(const GuiManager&) = delete;
    GuiManager& operator=(const GuiManager&) = delete;

    bool init();
    // Immediate when no panel is active, else after a fade-out.
    void setPanel(irr::s32 id);
    void update(irr::u32 timeMs, irr::u32 deltaMs);
    void draw();
    // Key events, for the active panel unless a fade runs.
    void onEvent(const irr::SEvent& event);
    // anchored 0: a rectangle of the 800 x 600 layout centred on the screen;
    // anchored with x < 0: measured from the right screen edge; otherwise
    // screen pixels as given.
    irr::core::recti layoutRect(irr::s32 x, irr::s32 y, irr::s32 width, irr::s32 height,
                                irr::s32 anchored) const;
    // A panel switch is under way; panels get neither events nor updates.
    bool fading() const;
    // A button, list or window of the GUI lies under this screen point; a
    // press there is the GUI's and must not also reach the level behind it.
    bool takesMouse(irr::core::position2di at) const;

    PanelLogo* panelLogo = nullptr;
    PanelMenuMain* panelMenuMain = nullptr;
    PanelLevel* panelLevel = nullptr;
    PanelHelp* panelHelp = nullptr;
    PanelGame* panelGame = nullptr;
    PanelUserLevel* panelUserLevel = nullptr;
    PanelLevelComplete* panelLevelComplete = nullptr;
    PanelInterface* activePanel = nullptr;
    irr::s32 pendingPanel = 0;
    irr::gui::IGUIInOutFader* fader = nullptr;
    GuiSkinSystem* skinSystem = nullptr;
    irr::s32 cursorMode = 1;    // 1 pointer, 2 drag, anything else no cursor
    irr::video::ITexture* cursorOverTexture = nullptr;
    irr::video::ITexture* cursorDragTexture = nullptr;
    irr::gui::IGUIImage* smallLogo = nullptr;
    irr::gui::IGUIImage* backdrop = nullptr;
    irr::scene::ISceneNode* menuSky = nullptr;
    irr::f32 menuSkyYaw = 1.f;
    irr::s32 clickSound = -1;

private:
    void showPanel(irr::s32 id);
    void startFade(bool out);
    void tellOfSavegameNews();
};

// Bounded wide formatting into a 64-character buffer; longer results are
// cut to 63 characters. Wide string arguments take %ls.
const int FormatTextSize = 64;
void formatText(wchar_t* out, const wchar_t* format, ...);
// The same into a buffer of `capacity` characters.
void formatTextInto(wchar_t* out, int capacity, const wchar_t* format, ...);
