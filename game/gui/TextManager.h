#pragma once
// Short texts drawn straight onto the screen with the game's bitmap font,
// above the GUI: static texts that a panel keeps and rewrites, and floating
// texts that rise and fade out by themselves. They are not GUI elements, so
// they never take a click from what lies beneath them.
#include <irrlicht.h>
#include <vector>

const int TextItemSize = 256;   // characters, with the terminator
// A floating text keeps this far inside the screen's sides and bottom, and
// starts low enough to rise this far without leaving its top.
const irr::s32 FloatingMargin = 8;
const irr::s32 FloatingRise = 45;

enum TextKind { TextDead = 0, TextStatic = 1, TextFloating = 2 };

struct TextItem {
    // Copies at most 255 characters.
    void setText(const wchar_t* newText);
    // One frame of rising and fading.
    void updateFloating(irr::u32 deltaMs);

    irr::gui::IGUIFont* font = nullptr;
    irr::core::recti rect;
    irr::f32 life = 450.f;
    irr::f32 y = 0.f;
    irr::u32 colour = 0;
    wchar_t text[TextItemSize] = {};
    irr::s32 visible = 1;
    irr::s32 id = 0;
    irr::s32 kind = TextStatic;
};

class TextManager {
public:
    TextManager() = default;
    ~TextManager();
    TextManager(const TextManager&) = delete;
    TextManager& operator=(const TextManager&) = delete;

    bool init();
    // The manager owns the item; the caller may keep the pointer.
    TextItem* addText(const irr::core::recti& rect, irr::u32 colour, const wchar_t* text);
    // The manager owns the item and removes it when it has faded. The text
    // is moved in where it would leave the screen on its way.
    TextItem* addFloatingText(const irr::core::recti& rect, irr::u32 colour, const wchar_t* text);
    void keepOnScreen(TextItem& item, irr::core::dimension2du screen) const;
    void update(irr::u32 deltaMs);
    void draw();

    std::vector<TextItem*> items;
    irr::gui::IGUIFont* font = nullptr;

private:
    TextItem* add(const irr::core::recti& rect, irr::u32 colour, const wchar_t* text, irr::s32 kind);
};

extern TextManager* textManager;
// Ids of screen texts: from 0, one step per created item.
extern irr::s32 nextTextId;
