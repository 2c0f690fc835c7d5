// Both generated bitmap fonts load in the engine and hold the letters of
// English, French, German and Polish.
#include "SkinTestSupport.h"

#include <gtest/gtest.h>

using namespace irr;

namespace {

TEST(Fonts, EveryLanguageLetterHasItsOwnGlyph)
{
    NullDevice engine;
    const wchar_t letters[] = L"AZaz09?!.,;:'\"()-àâäçéèêëîïôöùûüÿÀÂÄÇÉÈÊËÎÏÔÖÙÛÜßœŒ«»…"
                              L"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ–—‘’„“”€\u202F";
    for (const char* path : {"Data/Texture/myfont.xml", "Data/Gui/Quendle/quendle-font.xml"})
    {
        gui::IGUIFont* font = engine.gui()->getFont(path);
        ASSERT_NE(nullptr, font) << path;
        ASSERT_EQ(gui::EGFT_BITMAP, font->getType()) << path;
        auto* bitmap = static_cast<gui::IGUIFontBitmap*>(font);
        // A character the font lacks is shown as a space.
        const u32 unknown = bitmap->getSpriteNoFromChar(L"\u4E2D");
        EXPECT_EQ(bitmap->getSpriteNoFromChar(L" "), unknown) << path;
        for (const wchar_t* c = letters; *c; ++c)
            EXPECT_NE(unknown, bitmap->getSpriteNoFromChar(c)) << path << " lacks U+" << std::hex << (int)*c;
        EXPECT_GT(font->getDimension(L"Źdźbło").Width, font->getDimension(L"Zd").Width) << path;
    }
}

} // namespace
