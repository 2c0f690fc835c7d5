// The image skin's choice between its own images and the fallback skin,
// watched through a fallback that records every call.
#include "extensions/CImageGUISkin.h"
#include "SkinTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace irr;
using namespace irr::gui;

namespace {

// Fallback skin that records, in call order, the name of each setter and draw call it gets, so a
// test can see which drawing the image skin hands down to it. Its getters return fixed values
// (size 7, icon 3, no font) that later tests compare the image skin's answers against.
class RecordingSkin : public IGUISkin
{
public:
    // Cleared by drawAll and by tests before each check, so it holds only the calls of the step
    // under test.
    std::vector<std::string> calls;
    // Set by every draw3DWindowBackground call to whether a client-area pointer came with it.
    bool lastClientAreaRequest = false;
    // One entry per EGUI_DEFAULT_COLOR, indexed by the enum; every entry starts as opaque white.
    video::SColor colours[EGDC_COUNT];

    RecordingSkin()
    {
        for (video::SColor& c : colours)
            c = video::SColor(0xFFFFFFFF);
    }
    video::SColor getColor(EGUI_DEFAULT_COLOR c) const override { return colours[c]; }
    void setColor(EGUI_DEFAULT_COLOR c, video::SColor v) override { colours[c] = v; }
    // Stays 7 whatever setSize is given, because setSize here only records. A getSize of 7 through
    // the image skin therefore shows the value was read from this fallback.
    s32 getSize(EGUI_DEFAULT_SIZE) const override { return 7; }
    const wchar_t* getDefaultText(EGUI_DEFAULT_TEXT) const override { return L"text"; }
    void setDefaultText(EGUI_DEFAULT_TEXT, const wchar_t*) override { calls.push_back("setDefaultText"); }
    void setSize(EGUI_DEFAULT_SIZE, s32) override { calls.push_back("setSize"); }
    IGUIFont* getFont(EGUI_DEFAULT_FONT) const override { return nullptr; }
    void setFont(IGUIFont*, EGUI_DEFAULT_FONT) override { calls.push_back("setFont"); }
    IGUISpriteBank* getSpriteBank() const override { return nullptr; }
    void setSpriteBank(IGUISpriteBank*) override {}
    // Fixed at 3 so the image skin's getIcon can be checked against it.
    u32 getIcon(EGUI_DEFAULT_ICON) const override { return 3; }
    void setIcon(EGUI_DEFAULT_ICON, u32) override {}
    void draw3DButtonPaneStandard(IGUIElement*, const core::rect<s32>&, const core::rect<s32>*) override
    {
        calls.push_back("buttonStandard");
    }
    void draw3DButtonPanePressed(IGUIElement*, const core::rect<s32>&, const core::rect<s32>*) override
    {
        calls.push_back("buttonPressed");
    }
    void draw3DSunkenPane(IGUIElement*, video::SColor, bool, bool, const core::rect<s32>&,
                          const core::rect<s32>*) override
    {
        calls.push_back("sunkenPane");
    }
    core::rect<s32> draw3DWindowBackground(IGUIElement*, bool, video::SColor, const core::rect<s32>& r,
                                           const core::rect<s32>*, core::rect<s32>* clientArea) override
    {
        calls.push_back("window");
        lastClientAreaRequest = clientArea != nullptr;
        // Writes the whole window into the client area so a caller that asked for one gets a
        // defined rectangle back.
        if (clientArea)
            *clientArea = r;
        return r;
    }
    void draw3DMenuPane(IGUIElement*, const core::rect<s32>&, const core::rect<s32>*) override
    {
        calls.push_back("menu");
    }
    void draw3DToolBar(IGUIElement*, const core::rect<s32>&, const core::rect<s32>*) override
    {
        calls.push_back("toolbar");
    }
    void draw3DTabButton(IGUIElement*, bool, const core::rect<s32>&, const core::rect<s32>*, EGUI_ALIGNMENT) override
    {
        calls.push_back("tabButton");
    }
    void draw3DTabBody(IGUIElement*, bool, bool, const core::rect<s32>&, const core::rect<s32>*, s32,
                       EGUI_ALIGNMENT) override
    {
        calls.push_back("tabBody");
    }
    void drawIcon(IGUIElement*, EGUI_DEFAULT_ICON, const core::position2di, u32, u32, bool,
                  const core::rect<s32>*) override
    {
        calls.push_back("icon");
    }
    void draw2DRectangle(IGUIElement*, const video::SColor&, const core::rect<s32>&, const core::rect<s32>*) override
    {
        calls.push_back("rectangle");
    }
};

struct ImageSkinTest : ::testing::Test
{
    void SetUp() override
    {
        // Heap-allocated; TearDown drops the image skin first, then this fallback.
        fallback = new RecordingSkin;
        skin = new CImageGUISkin(engine.device->getVideoDriver(), fallback);
        // A 32×32 texture made by the driver, so config entries have a real texture to point at.
        texture = engine.device->getVideoDriver()->addTexture(core::dimension2du(32, 32), "skin-test-image");
        // The check box, combo box and edit box are passed as the element of draw3DSunkenPane,
        // which the image skin treats differently by element. Their rectangles don't overlap.
        checkBox = engine.gui()->addCheckBox(true, core::rect<s32>(0, 0, 20, 20));
        comboBox = engine.gui()->addComboBox(core::rect<s32>(0, 30, 100, 50));
        editBox = engine.gui()->addEditBox(L"", core::rect<s32>(0, 60, 100, 80));
    }
    void TearDown() override
    {
        skin->drop();
        fallback->drop();
    }
    // Gives every entry the texture, or none.
    void setTextures(bool withTextures)
    {
        ImageSkinConfig c;
        // The ten style entries of the config. Each gets the same destination border, (10, 4, 6,
        // 5) in (top, left, bottom, right) order, which the window test's numbers are built on.
        ImageElementStyle* entries[] = {&c.sunkenPane, &c.window, &c.button, &c.buttonPressed, &c.progressBar,
                                        &c.progressBarFilled, &c.tabButton, &c.tabBody, &c.checkBox, &c.comboBox};
        for (ImageElementStyle* e : entries)
        {
            e->texture = withTextures ? texture : nullptr;
            e->dstBorder = core::rect<s32>(10, 4, 6, 5);
        }
        skin->setConfig(c);
    }
    // Draws every image-capable element once and returns the fallback's calls.
    std::vector<std::string> drawAll()
    {
        // Clearing first means the returned list holds only this pass's calls.
        fallback->calls.clear();
        const core::rect<s32> r(0, 0, 50, 50);
        // Elements that don't depend on their element's type are drawn with nullptr.
        skin->draw3DButtonPaneStandard(nullptr, r);
        skin->draw3DButtonPanePressed(nullptr, r);
        // Three filled sunken panes, one per element type, each passing fillBackGround as true.
        skin->draw3DSunkenPane(editBox, video::SColor(255, 1, 2, 3), false, true, r);
        skin->draw3DSunkenPane(checkBox, video::SColor(255, 1, 2, 3), false, true, r);
        skin->draw3DSunkenPane(comboBox, video::SColor(255, 1, 2, 3), false, true, r);
        skin->draw3DWindowBackground(nullptr, true, video::SColor(0xFFFFFFFF), r);
        skin->draw3DTabButton(nullptr, true, r);
        skin->draw3DTabBody(nullptr, true, true, r);
        // The menu pane has no entry in ImageSkinConfig, so it reaches the fallback in both
        // texture modes.
        skin->draw3DMenuPane(nullptr, r);
        return fallback->calls;
    }

    NullDevice engine;
    RecordingSkin* fallback = nullptr;
    CImageGUISkin* skin = nullptr;
    video::ITexture* texture = nullptr;
    IGUICheckBox* checkBox = nullptr;
    IGUIComboBox* comboBox = nullptr;
    IGUIEditBox* editBox = nullptr;
};

TEST_F(ImageSkinTest, ImagesReplaceTheFallbackOnlyWhereATextureExists)
{
    // With no textures, every draw reaches the fallback exactly once, in drawing order.
    setTextures(false);
    EXPECT_EQ((std::vector<std::string>{"buttonStandard", "buttonPressed", "sunkenPane", "sunkenPane", "sunkenPane",
                                        "window", "tabButton", "tabBody", "menu"}),
              drawAll());

    // With textures, the only fallback calls left are two rectangle fills from the three sunken
    // panes, plus the menu.
    setTextures(true);
    // Only the background fills of filled panes, and the menu, remain the fallback's.
    EXPECT_EQ((std::vector<std::string>{"rectangle", "rectangle", "menu"}), drawAll());

    // A pressed image alone is not enough: the pair belongs together.
    ImageSkinConfig c = skin->getConfig();
    // Only the standard button loses its texture. buttonPressed keeps its own, yet the pressed
    // draw below still goes to the fallback.
    c.button.texture = nullptr;
    skin->setConfig(c);
    fallback->calls.clear();
    skin->draw3DButtonPanePressed(nullptr, core::rect<s32>(0, 0, 10, 10));
    EXPECT_EQ((std::vector<std::string>{"buttonPressed"}), fallback->calls);
}

TEST_F(ImageSkinTest, DisabledCheckAndComboBoxesGetNoPaneButKeepTheirMark)
{
    for (bool withTextures : {false, true})
    {
        setTextures(withTextures);
        // Both elements are disabled inside the loop, so they are disabled in each texture mode.
        checkBox->setEnabled(false);
        comboBox->setEnabled(false);
        fallback->calls.clear();
        skin->draw3DSunkenPane(checkBox, video::SColor(0xFFFFFFFF), false, true, core::rect<s32>(0, 0, 20, 20));
        skin->draw3DSunkenPane(comboBox, video::SColor(0xFFFFFFFF), false, true, core::rect<s32>(0, 0, 20, 20));
        EXPECT_TRUE(fallback->calls.empty()) << "textures " << withTextures;
    }
    // Check marks are drawn from the fallback's sprite bank, never by its drawIcon.
    fallback->calls.clear();
    // Checked check-box and radio-button icons never reach the fallback's drawIcon.
    skin->drawIcon(checkBox, EGDI_CHECK_BOX_CHECKED, core::position2di(5, 5));
    skin->drawIcon(checkBox, EGDI_RADIO_BUTTON_CHECKED, core::position2di(5, 5));
    EXPECT_TRUE(fallback->calls.empty());
    // Any other icon, here a cursor arrow, is handed to the fallback.
    skin->drawIcon(nullptr, EGDI_CURSOR_DOWN, core::position2di(5, 5));
    EXPECT_EQ((std::vector<std::string>{"icon"}), fallback->calls);
}

TEST_F(ImageSkinTest, WindowsGetTheirClientAreaWithoutADrawAndTheTitleBarAsTopRow)
{
    const core::rect<s32> window(100, 50, 300, 250);
    setTextures(false);
    core::rect<s32> client;
    // Without textures, the call and its client-area pointer are passed down as they came.
    skin->draw3DWindowBackground(nullptr, true, video::SColor(0xFFFFFFFF), window, nullptr, &client);
    EXPECT_TRUE(fallback->lastClientAreaRequest) << "the fallback must see the client-area request";

    setTextures(true);
    fallback->calls.clear();
    // With textures the return value is the title bar: the top border band between the left and
    // right borders. For the window (100,50)-(300,250), the client area is 100+4=104, 50+10=60,
    // 300-5=295, 250-6=244.
    const core::rect<s32> title =
        skin->draw3DWindowBackground(nullptr, true, video::SColor(0xFFFFFFFF), window, nullptr, &client);
    // Borders (top 10, left 4, bottom 6, right 5).
    EXPECT_EQ(core::rect<s32>(104, 60, 295, 244), client);
    EXPECT_EQ(core::rect<s32>(104, 50, 295, 60), title);
    EXPECT_TRUE(fallback->calls.empty());
    // Leaving out the client pointer still returns the same title rectangle.
    EXPECT_EQ(title, skin->draw3DWindowBackground(nullptr, true, video::SColor(0xFFFFFFFF), window));
}

TEST_F(ImageSkinTest, SkinWideValuesPassToTheFallback)
{
    // setColor is passed to the fallback, and getColor reads back from it.
    skin->setColor(EGDC_WINDOW, video::SColor(1, 2, 3, 4));
    EXPECT_EQ(video::SColor(1, 2, 3, 4), fallback->getColor(EGDC_WINDOW));
    EXPECT_EQ(video::SColor(1, 2, 3, 4), skin->getColor(EGDC_WINDOW));
    // setSize and setFont both reach the fallback, in call order.
    skin->setSize(EGDS_BUTTON_WIDTH, 3);
    skin->setFont(nullptr);
    EXPECT_EQ((std::vector<std::string>{"setSize", "setFont"}), fallback->calls);
    // 7 is the fallback's fixed size, not the 3 just set, so the image skin keeps no size of its
    // own.
    EXPECT_EQ(7, skin->getSize(EGDS_BUTTON_WIDTH));
    EXPECT_EQ(3u, skin->getIcon(EGDI_CHECK_BOX_CHECKED));
    EXPECT_EQ(EGST_UNKNOWN, skin->getType());
}

TEST_F(ImageSkinTest, PropertiesKeepTheLastValuePerKey)
{
    // A key never set reads as an empty string.
    EXPECT_EQ(core::stringw(), skin->getProperty(L"Name"));
    skin->setProperty(L"Name", L"First");
    skin->setProperty(L"Name", L"Second");
    skin->setProperty(L"Author", L"Us");
    EXPECT_EQ(core::stringw(L"Second"), skin->getProperty(L"Name"));
    EXPECT_EQ(core::stringw(L"Us"), skin->getProperty(L"Author"));
}

TEST_F(ImageSkinTest, EngineWindowsKeepTheirClientRectangleFrameAfterFrame)
{
    setTextures(true);
    // The skin is set before the window is added, so the window takes its layout from the image
    // skin.
    engine.gui()->setSkin(skin);
    IGUIWindow* window = engine.gui()->addWindow(core::rect<s32>(100, 100, 400, 300), false, L"Still");
    const core::rect<s32> first = window->getClientRect();
    for (int frame = 0; frame < 5; ++frame)
    {
        engine.gui()->drawAll();
        // Layout is recomputed every frame; any drift in the client rectangle would pile up over
        // five frames.
        window->updateAbsolutePosition();
    }
    EXPECT_EQ(first, window->getClientRect());
    // In the window's own coordinates: left 4, top 10, right 300-5=295, bottom 200-6=194.
    EXPECT_EQ(core::rect<s32>(4, 10, 295, 194), window->getClientRect());
}

} // namespace
