/*
 * Keeps the list of screen texts and the font they share. init loads the bitmap font or falls back
 * to the engine's built-in one. add stamps each new item with that font and the next id. update
 * moves floating items each frame and removes dead ones, and draw paints every visible item that
 * has a font. The list owns its items and deletes them on removal or in the destructor.
 */
#include "TextManager.h"

#include <cwchar>
#include <string>

#include "app/EngineLog.h"
#include "extensions/EngineHandles.h"
#include "format/FontFile.h"

using namespace irr;

TextManager* textManager = nullptr;
s32 nextTextId = 0;

void TextItem::setText(const wchar_t* newText)
{
    // A null text becomes empty. wcsncpy may stop at 255 characters without a terminator, so the
    // last slot is set to 0 below.
    std::wcsncpy(text, newText ? newText : L"", TextItemSize - 1);
    text[TextItemSize - 1] = 0;
}

void TextItem::updateFloating(u32 deltaMs)
{
    f32 d = static_cast<f32>(deltaMs);
    // Each millisecond a text rises 0.05 pixels and loses 0.5 of its life. From 450, it dies after
    // 900 ms, having risen 45 pixels, which equals FloatingRise.
    y -= d * 0.05f;
    life -= d * 0.5f;
    if (life < 0.f)
        kind = TextDead;
    rect.UpperLeftCorner.Y = static_cast<s32>(y);
    // Alpha stays 255 while life is above 255, then follows life down to 0. For example, a life of
    // 100 gives alpha 100.
    f32 alpha = life < 255.f ? life : 255.f;
    if (alpha < 0.f)
        alpha = 0.f;
    colour = (colour & 0x00FFFFFFu) | (static_cast<u32>(alpha) << 24);
}

TextManager::~TextManager()
{
    for (TextItem* item : items)
        delete item;
    items.clear();
}

bool TextManager::init()
{
    // Without a GUI environment no font is loaded, so items keep a null font and draw skips them.
    if (!guiEnvironment)
        return true;
    static const char* const path = "Data/Texture/myfont.xml";
    std::string why;
    font = tolvar::loadCheckedFont(guiEnvironment, path, why);
    if (!font) {
        // A missing or refused font leaves the texts in the engine's own.
        logLine(std::string(path) + ": " + why, ELL_WARNING);
        font = guiEnvironment->getBuiltInFont();
    }
    return true;
}

TextItem* TextManager::addText(const core::recti& rect, u32 colour, const wchar_t* text)
{
    return add(rect, colour, text, TextStatic);
}

TextItem* TextManager::addFloatingText(const core::recti& rect, u32 colour, const wchar_t* text)
{
    TextItem* item = add(rect, colour, text, TextFloating);
    if (videoDriver)
        keepOnScreen(*item, videoDriver->getScreenSize());
    return item;
}

void TextManager::keepOnScreen(TextItem& item, core::dimension2du screen) const
{
    // A text rising from a toy at the screen's edge would run off it: the
    // whole text moves in, along with the way it rises.
    core::dimension2du size(static_cast<u32>(item.rect.getWidth()), 0);
    if (item.font)
        size = item.font->getDimension(item.text);
    const s32 width = static_cast<s32>(size.Width), height = static_cast<s32>(size.Height);
    const s32 screenW = static_cast<s32>(screen.Width), screenH = static_cast<s32>(screen.Height);
    s32 dx = 0, dy = 0;
    // On an 800-wide screen, a text 100 wide at x = 750 gives 850 > 792, so dx = 792 - 100 - 750 =
    // -58 and the text starts at 692.
    if (item.rect.UpperLeftCorner.X + width > screenW - FloatingMargin)
        dx = screenW - FloatingMargin - width - item.rect.UpperLeftCorner.X;
    // This check runs second, so the left margin wins when the text is too wide for both margins.
    if (item.rect.UpperLeftCorner.X + dx < FloatingMargin)
        dx = FloatingMargin - item.rect.UpperLeftCorner.X;
    if (item.rect.UpperLeftCorner.Y + height > screenH - FloatingMargin)
        dy = screenH - FloatingMargin - height - item.rect.UpperLeftCorner.Y;
    // A text starting above y = 45 is pushed down, so its whole rise stays on screen.
    if (item.rect.UpperLeftCorner.Y + dy < FloatingRise)
        dy = FloatingRise - item.rect.UpperLeftCorner.Y;
    item.rect += core::position2di(dx, dy);
    item.y = static_cast<f32>(item.rect.UpperLeftCorner.Y);
}

TextItem* TextManager::add(const core::recti& rect, u32 colour, const wchar_t* text, s32 kind)
{
    TextItem* item = new TextItem();
    item->font = font;
    item->rect = rect;
    item->y = static_cast<f32>(rect.UpperLeftCorner.Y);
    item->colour = colour;
    item->setText(text);
    item->id = nextTextId++;
    item->kind = kind;
    items.push_back(item);
    return item;
}

void TextManager::update(u32 deltaMs)
{
    // At most one dead item goes per frame, and the walk stops there.
    for (size_t i = 0; i < items.size(); ++i) {
        TextItem* item = items[i];
        if (item->kind == TextFloating)
            item->updateFloating(deltaMs);
        if (item->kind == TextDead) {
            delete item;
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void TextManager::draw()
{
    for (const TextItem* item : items) {
        // Without a GUI environment there is nothing to draw with.
        if (item->visible && item->font)
            item->font->draw(item->text, item->rect, video::SColor(item->colour), false, false, nullptr);
    }
}
