#pragma once
// A headless game GUI: the null driver on a 1024 x 768 screen, the state
// manager as event receiver, English texts, a catalogue and savegame given
// as text, and an engine timer that moves only when a test steps it.
#include <gtest/gtest.h>
#include <irrlicht.h>
#include <string>

class GuiFixture : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Moves the engine timer on and runs one GUI frame.
    void step(irr::u32 ms);
    // Frames of 50 ms until no fade runs (at most two fades' worth).
    void settle();
    // setPanel and the fades that follow.
    void showPanel(irr::s32 id);

    void moveMouse(irr::s32 x, irr::s32 y);
    void leftPress(irr::s32 x, irr::s32 y);
    void click(irr::s32 x, irr::s32 y);
    void pressKey(irr::EKEY_CODE key);
    // Clicks the middle of the element with this GUI id; fails the test when
    // there is none.
    void clickElement(irr::s32 id);
    irr::gui::IGUIElement* element(irr::s32 id) const;
    // The open engine message box, or null.
    irr::gui::IGUIElement* messageBox() const;
    // The text of the open message box, or "" without one.
    std::wstring messageText() const;
    // Clicks the OK button of a message box; fails the test when it has none.
    void clickOk(irr::gui::IGUIElement* box);
    irr::s32 activeId() const;

    void useCatalogue(int levelCount);
    void useSavegame(const std::string& xml);

    irr::IrrlichtDevice* dev = nullptr;
    static constexpr irr::s32 W = 1024;
    static constexpr irr::s32 H = 768;
    // The top left of the centred 800 x 600 layout.
    static constexpr irr::s32 LayoutX = (W - 800) / 2;
    static constexpr irr::s32 LayoutY = (H - 600) / 2;
};

// One mouse event at a screen point, the left button down for a press.
void postMouse(irr::IrrlichtDevice* dev, irr::EMOUSE_INPUT_EVENT kind, irr::s32 x, irr::s32 y);
// A key pressed and let go.
void postKey(irr::IrrlichtDevice* dev, irr::EKEY_CODE key);

// Last part of a texture's name, or "" for none.
std::string textureFile(irr::video::ITexture* texture);
// The same for the picture of a button.
std::string buttonImageFile(irr::gui::IGUIElement* button);
