/*
 * A GUI skin that draws buttons, sunken panes, windows, tabs and progress bars from nine-slice
 * images in its config. It hands every other call, and any element whose style has no texture, to
 * a fallback skin. drawElementStyle does the image work: it tints the style colour by the face
 * colour, cuts the texture into nine pieces and draws each visible piece. setConfig replaces the
 * whole config with a copy, and a map of wide-string properties is kept alongside it.
 */
#include "CImageGUISkin.h"

#include "NineSlice.h"

namespace irr {
namespace gui {

CImageGUISkin::CImageGUISkin(video::IVideoDriver* driver_, IGUISkin* fallbackSkin)
    : driver(driver_), fallback(fallbackSkin)
{
    if (fallback)
        fallback->grab();
}

CImageGUISkin::~CImageGUISkin()
{
    if (fallback)
        fallback->drop();
}

// These forward without a check, so the skin needs a fallback to answer colours, sizes, texts,
// fonts, sprites and icons.
video::SColor CImageGUISkin::getColor(EGUI_DEFAULT_COLOR color) const { return fallback->getColor(color); }
void CImageGUISkin::setColor(EGUI_DEFAULT_COLOR which, video::SColor c) { fallback->setColor(which, c); }
s32 CImageGUISkin::getSize(EGUI_DEFAULT_SIZE size) const { return fallback->getSize(size); }
const wchar_t* CImageGUISkin::getDefaultText(EGUI_DEFAULT_TEXT text) const { return fallback->getDefaultText(text); }
void CImageGUISkin::setDefaultText(EGUI_DEFAULT_TEXT which, const wchar_t* t) { fallback->setDefaultText(which, t); }
void CImageGUISkin::setSize(EGUI_DEFAULT_SIZE which, s32 size) { fallback->setSize(which, size); }
IGUIFont* CImageGUISkin::getFont(EGUI_DEFAULT_FONT which) const { return fallback->getFont(which); }
void CImageGUISkin::setFont(IGUIFont* font, EGUI_DEFAULT_FONT which) { fallback->setFont(font, which); }
IGUISpriteBank* CImageGUISkin::getSpriteBank() const { return fallback->getSpriteBank(); }
void CImageGUISkin::setSpriteBank(IGUISpriteBank* bank) { fallback->setSpriteBank(bank); }
u32 CImageGUISkin::getIcon(EGUI_DEFAULT_ICON icon) const { return fallback->getIcon(icon); }
void CImageGUISkin::setIcon(EGUI_DEFAULT_ICON icon, u32 index) { fallback->setIcon(icon, index); }

void CImageGUISkin::draw3DButtonPaneStandard(IGUIElement* element, const core::rect<s32>& rect,
                                             const core::rect<s32>* clip)
{
    if (config.button.texture)
        drawElementStyle(config.button, rect, clip);
    else
        fallback->draw3DButtonPaneStandard(element, rect, clip);
}

void CImageGUISkin::draw3DButtonPanePressed(IGUIElement* element, const core::rect<s32>& rect,
                                            const core::rect<s32>* clip)
{
    // The pressed image is used only when the unpressed one is also set, so a button never mixes
    // an image look with the fallback's look.
    if (config.button.texture && config.buttonPressed.texture)
        drawElementStyle(config.buttonPressed, rect, clip);
    else
        fallback->draw3DButtonPanePressed(element, rect, clip);
}

void CImageGUISkin::draw3DSunkenPane(IGUIElement* element, video::SColor bgcolor, bool flat, bool fillBackGround,
                                     const core::rect<s32>& rect, const core::rect<s32>* clip)
{
    // A null element counts as a plain element and gets the sunken pane style.
    const EGUI_ELEMENT_TYPE type = element ? element->getType() : EGUIET_ELEMENT;
    const ImageElementStyle* style = &config.sunkenPane;
    if (type == EGUIET_CHECK_BOX || type == EGUIET_COMBO_BOX)
    {
        // Disabled check and combo boxes show no pane at all.
        if (!element->isEnabled())
            return;
        style = type == EGUIET_CHECK_BOX ? &config.checkBox : &config.comboBox;
    }
    if (!style->texture)
    {
        fallback->draw3DSunkenPane(element, bgcolor, flat, fillBackGround, rect, clip);
        return;
    }
    // The background colour is filled under the image for every pane except a check box.
    if (fillBackGround && type != EGUIET_CHECK_BOX)
        fallback->draw2DRectangle(element, bgcolor, rect, clip);
    drawElementStyle(*style, rect, clip);
}

core::rect<s32> CImageGUISkin::draw3DWindowBackground(IGUIElement* element, bool drawTitleBar,
                                                      video::SColor titleBarColor, const core::rect<s32>& rect,
                                                      const core::rect<s32>* clip,
                                                      core::rect<s32>* checkClientArea)
{
    if (!config.window.texture)
        return fallback->draw3DWindowBackground(element, drawTitleBar, titleBarColor, rect, clip, checkClientArea);

    // Example with rect (0,0)-(200,100) and dstBorder (4,8)-(4,8): the client area is
    // (8,4)-(192,96), and the returned title bar is (8,0)-(192,4).
    const core::rect<s32>& b = config.window.dstBorder;
    // A window asking for its client area wants the rectangle only: drawing
    // here as well would paint the background twice per frame.
    if (checkClientArea)
        *checkClientArea = core::rect<s32>(rect.UpperLeftCorner.X + b.UpperLeftCorner.Y,
                                           rect.UpperLeftCorner.Y + b.UpperLeftCorner.X,
                                           rect.LowerRightCorner.X - b.LowerRightCorner.Y,
                                           rect.LowerRightCorner.Y - b.LowerRightCorner.X);
    else
        drawElementStyle(config.window, rect, clip);
    return core::rect<s32>(rect.UpperLeftCorner.X + b.UpperLeftCorner.Y, rect.UpperLeftCorner.Y,
                           rect.LowerRightCorner.X - b.LowerRightCorner.Y,
                           rect.UpperLeftCorner.Y + b.UpperLeftCorner.X);
}

void CImageGUISkin::draw3DMenuPane(IGUIElement* element, const core::rect<s32>& rect, const core::rect<s32>* clip)
{
    // Menu panes always use the fallback skin, and so do tool bars below.
    fallback->draw3DMenuPane(element, rect, clip);
}

void CImageGUISkin::draw3DToolBar(IGUIElement* element, const core::rect<s32>& rect, const core::rect<s32>* clip)
{
    fallback->draw3DToolBar(element, rect, clip);
}

void CImageGUISkin::draw3DTabButton(IGUIElement* element, bool active, const core::rect<s32>& rect,
                                    const core::rect<s32>* clip, EGUI_ALIGNMENT alignment)
{
    // The same image serves both active and inactive tabs.
    if (config.tabButton.texture)
        drawElementStyle(config.tabButton, rect, clip);
    else
        fallback->draw3DTabButton(element, active, rect, clip, alignment);
}

void CImageGUISkin::draw3DTabBody(IGUIElement* element, bool border, bool background, const core::rect<s32>& rect,
                                  const core::rect<s32>* clip, s32 tabHeight, EGUI_ALIGNMENT alignment)
{
    if (!config.tabBody.texture)
    {
        fallback->draw3DTabBody(element, border, background, rect, clip, tabHeight, alignment);
        return;
    }
    // The body image starts below the row of tabs and is clipped to the body itself.
    core::rect<s32> body = rect;
    body.UpperLeftCorner.Y += tabHeight;
    drawElementStyle(config.tabBody, body, &body);
}

void CImageGUISkin::drawIcon(IGUIElement* element, EGUI_DEFAULT_ICON icon, const core::position2di position,
                             u32 starttime, u32 currenttime, bool loop, const core::rect<s32>* clip)
{
    // Only checked check-box and radio marks are drawn here; unchecked marks and all other icons
    // go to the fallback.
    if (icon != EGDI_CHECK_BOX_CHECKED && icon != EGDI_RADIO_BUTTON_CHECKED)
    {
        fallback->drawIcon(element, icon, position, starttime, currenttime, loop, clip);
        return;
    }
    // Check marks keep the symbol colour even on disabled elements.
    if (IGUISpriteBank* bank = fallback->getSpriteBank())
        bank->draw2DSprite(fallback->getIcon(icon), position, clip, getColor(EGDC_WINDOW_SYMBOL), starttime,
                           currenttime, loop, true);
}

void CImageGUISkin::draw2DRectangle(IGUIElement* element, const video::SColor& color, const core::rect<s32>& pos,
                                    const core::rect<s32>* clip)
{
    fallback->draw2DRectangle(element, color, pos, clip);
}

// Returns a copy; changing it has no effect until it is passed back to setConfig.
ImageSkinConfig CImageGUISkin::getConfig() const { return config; }

void CImageGUISkin::setConfig(const ImageSkinConfig& newConfig) { config = newConfig; }

void CImageGUISkin::drawProgressBar(IGUIElement* element, const core::rect<s32>& rect, const core::rect<s32>* clip,
                                    f32 progress, video::SColor fillColor, video::SColor backgroundColor)
{
    // Without both images nothing is drawn, not even by the fallback.
    if (!config.progressBar.texture || !config.progressBarFilled.texture)
        return;
    drawElementStyle(config.progressBar, rect, clip, &backgroundColor);
    // Progress above 1 is clamped, so 1.5 draws a full bar; at 0 or below only the background
    // shows.
    if (progress > 1.0f)
        progress = 1.0f;
    if (progress <= 0.0f)
        return;

    core::rect<s32> fillRect, fillClip;
    // progressFill gives the filled share of the rectangle and its clip, and the filled image is
    // tinted with fillColor.
    nineslice::progressFill(rect, clip, progress, fillRect, fillClip);
    drawElementStyle(config.progressBarFilled, fillRect, &fillClip, &fillColor);
}

void CImageGUISkin::setProperty(core::stringw key, core::stringw value) { properties[key] = value; }

core::stringw CImageGUISkin::getProperty(core::stringw key) const
{
    auto found = properties.find(key);
    // A missing key yields an empty string, and no entry is added.
    return found == properties.end() ? core::stringw() : found->second;
}

void CImageGUISkin::drawElementStyle(const ImageElementStyle& style, const core::rect<s32>& rect,
                                     const core::rect<s32>* clip, const video::SColor* tint)
{
    // The tint, or else the style colour, is modulated by the face colour that the fallback
    // answers, so changing that colour recolours every image.
    const video::SColor color = nineslice::modulate(tint ? *tint : style.color, getColor(EGDC_3D_FACE));
    const video::SColor corners[4] = {color, color, color, color};

    nineslice::Piece pieces[9];
    // The style's texture must be set, and every caller here checks it first. If the borders
    // cannot be laid out in the rectangle, nothing is drawn.
    if (!nineslice::layout(style.srcBorder, style.dstBorder, style.texture->getSize(), rect, pieces))
        return;
    for (nineslice::Piece& piece : pieces)
    {
        // With a clip, pieces wholly clipped away are skipped; without one, pieces with no width
        // or height are skipped.
        if (clip ? !nineslice::clip(piece, *clip) : (piece.dst.getWidth() <= 0 || piece.dst.getHeight() <= 0))
            continue;
        driver->draw2DImage(style.texture, piece.dst, piece.src, clip, corners, true);
    }
}

} // namespace gui
} // namespace irr
