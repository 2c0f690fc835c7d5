#pragma once
// A GUI skin that draws buttons, panes, windows, tabs, check boxes and combo
// boxes from nine-slice images and leaves everything else (colours, sizes,
// texts, fonts, icons, menus, and any element whose image is missing) to an
// engine skin underneath.
#include <irrlicht.h>
#include <map>

struct ImageElementStyle
{
    // Border sizes (tlx top row, tly left column, brx bottom row, bry right column).
    irr::core::rect<irr::s32> srcBorder{0, 0, 0, 0};
    irr::core::rect<irr::s32> dstBorder{0, 0, 0, 0};
    irr::video::ITexture* texture = nullptr; // owned by the driver's cache
    irr::video::SColor color{0xFFFFFFFF};
};

struct ImageSkinConfig
{
    ImageElementStyle sunkenPane, window, button, buttonPressed, progressBar, progressBarFilled,
        tabButton, tabBody, checkBox, comboBox;
};

namespace irr {
namespace gui {

class CImageGUISkin : public IGUISkin
{
public:
    // Grabs the fallback skin for the skin's whole life.
    CImageGUISkin(video::IVideoDriver* driver, IGUISkin* fallbackSkin);
    ~CImageGUISkin() override;

    video::SColor getColor(EGUI_DEFAULT_COLOR color) const override;
    void setColor(EGUI_DEFAULT_COLOR which, video::SColor newColor) override;
    s32 getSize(EGUI_DEFAULT_SIZE size) const override;
    const wchar_t* getDefaultText(EGUI_DEFAULT_TEXT text) const override;
    void setDefaultText(EGUI_DEFAULT_TEXT which, const wchar_t* newText) override;
    void setSize(EGUI_DEFAULT_SIZE which, s32 size) override;
    IGUIFont* getFont(EGUI_DEFAULT_FONT which = EGDF_DEFAULT) const override;
    void setFont(IGUIFont* font, EGUI_DEFAULT_FONT which = EGDF_DEFAULT) override;
    IGUISpriteBank* getSpriteBank() const override;
    void setSpriteBank(IGUISpriteBank* bank) override;
    u32 getIcon(EGUI_DEFAULT_ICON icon) const override;
    void setIcon(EGUI_DEFAULT_ICON icon, u32 index) override;

    void draw3DButtonPaneStandard(IGUIElement* element, const core::rect<s32>& rect,
                                  const core::rect<s32>* clip = 0) override;
    void draw3DButtonPanePressed(IGUIElement* element, const core::rect<s32>& rect,
                                 const core::rect<s32>* clip = 0) override;
    void draw3DSunkenPane(IGUIElement* element, video::SColor bgcolor, bool flat, bool fillBackGround,
                          const core::rect<s32>& rect, const core::rect<s32>* clip = 0) override;
    core::rect<s32> draw3DWindowBackground(IGUIElement* element, bool drawTitleBar, video::SColor titleBarColor,
                                           const core::rect<s32>& rect, const core::rect<s32>* clip = 0,
                                           core::rect<s32>* checkClientArea = 0) override;
    void draw3DMenuPane(IGUIElement* element, const core::rect<s32>& rect,
                        const core::rect<s32>* clip = 0) override;
    void draw3DToolBar(IGUIElement* element, const core::rect<s32>& rect,
                       const core::rect<s32>* clip = 0) override;
    void draw3DTabButton(IGUIElement* element, bool active, const core::rect<s32>& rect,
                         const core::rect<s32>* clip = 0, EGUI_ALIGNMENT alignment = EGUIA_UPPERLEFT) override;
    void draw3DTabBody(IGUIElement* element, bool border, bool background, const core::rect<s32>& rect,
                       const core::rect<s32>* clip = 0, s32 tabHeight = -1,
                       EGUI_ALIGNMENT alignment = EGUIA_UPPERLEFT) override;
    void drawIcon(IGUIElement* element, EGUI_DEFAULT_ICON icon, const core::position2di position,
                  u32 starttime = 0, u32 currenttime = 0, bool loop = false,
                  const core::rect<s32>* clip = 0) override;
    void draw2DRectangle(IGUIElement* element, const video::SColor& color, const core::rect<s32>& pos,
                         const core::rect<s32>* clip = 0) override;

    virtual ImageSkinConfig getConfig() const;
    virtual void drawProgressBar(IGUIElement* element, const core::rect<s32>& rect, const core::rect<s32>* clip,
                                 f32 progress, video::SColor fillColor, video::SColor backgroundColor);
    virtual void setProperty(core::stringw key, core::stringw value);
    virtual core::stringw getProperty(core::stringw key) const;

    // Filled once by the skin system right after construction.
    void setConfig(const ImageSkinConfig& config);

private:
    // Nine-slice drawing of one entry that has a texture; `tint` overrides its colour.
    void drawElementStyle(const ImageElementStyle& style, const core::rect<s32>& rect,
                          const core::rect<s32>* clip, const video::SColor* tint = 0);

    video::IVideoDriver* driver;
    IGUISkin* fallback;
    ImageSkinConfig config;
    std::map<core::stringw, core::stringw> properties;
};

} // namespace gui
} // namespace irr
