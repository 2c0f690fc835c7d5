// Screen texts: static texts kept by their panels, floating texts that rise
// and fade away by themselves.
#include <gtest/gtest.h>

#include "game/gui/TextManager.h"

using namespace irr;

namespace {

// A 150 by 100 rectangle whose top is 200 and bottom 300.
const core::recti Place(100, 200, 250, 300);

// The alpha is the top byte of the ARGB colour.
u32 alphaOf(const TextItem* item) { return item->colour >> 24; }

TEST(TextManager, AFloatingTextStaysOpaqueThenFadesAndIsGoneAfter900ms)
{
    TextManager texts;
    TextItem* item = texts.addFloatingText(Place, 0xFF112233, L"+25 points");
    EXPECT_EQ(TextFloating, item->kind);

    texts.update(0);
    EXPECT_EQ(200, item->rect.UpperLeftCorner.Y) << "a frame time of 0 changes nothing";
    EXPECT_EQ(255u, alphaOf(item));

    // After 390 + 10 = 400 ms the text rises 0.05 × 400 = 20 pixels, from 200 to 180. Its bottom
    // stays at 300, so the rectangle grows upward.
    texts.update(390);
    EXPECT_EQ(255u, alphaOf(item)) << "opaque for the first 390 ms";
    texts.update(10);
    EXPECT_LT(alphaOf(item), 255u);
    EXPECT_EQ(0x112233u, item->colour & 0xFFFFFF) << "only the alpha byte fades";
    EXPECT_EQ(180, item->rect.UpperLeftCorner.Y) << "rises 0.05 pixels per millisecond";
    EXPECT_EQ(300, item->rect.LowerRightCorner.Y);

    // 400 + 499 = 899 ms, and the text is still there; two more make 901.
    texts.update(499);
    ASSERT_EQ(1u, texts.items.size()) << "still there at 899 ms";
    texts.update(2);
    EXPECT_TRUE(texts.items.empty()) << "gone once its life is below zero";
}

TEST(TextManager, TwoTextsDueToDieInOneFrameAreRemovedOnePerFrame)
{
    TextManager texts;
    texts.addFloatingText(Place, 0xFFFFFFFF, L"a");
    TextItem* second = texts.addFloatingText(Place, 0xFFFFFFFF, L"b");
    TextItem* third = texts.addFloatingText(Place, 0xFFFFFFFF, L"c");
    // At 850 ms no text is dead yet; the next 100 ms kill all three.
    texts.update(850);
    // The third text is kept alive so it shows whether the walk reached it.
    third->life = 10000.f;  // lives on, to show who is animated
    s32 thirdTop = third->rect.UpperLeftCorner.Y;

    texts.update(100);
    ASSERT_EQ(2u, texts.items.size()) << "the first dead text goes in this frame";
    EXPECT_EQ(second, texts.items[0]);
    EXPECT_EQ(25.f, second->life) << "the walk ends at the removed text";
    // The walk stopped at the removed text, so the third was not moved in that frame.
    EXPECT_EQ(thirdTop, third->rect.UpperLeftCorner.Y);

    texts.update(100);
    ASSERT_EQ(1u, texts.items.size()) << "the second goes in the next frame";
    EXPECT_EQ(third, texts.items[0]);
    EXPECT_EQ(thirdTop, third->rect.UpperLeftCorner.Y) << "texts behind a removed one wait a frame";
    texts.update(100);
    // Once nothing is removed ahead of it, 100 ms at 0.05 pixels per millisecond lifts it 5
    // pixels.
    EXPECT_EQ(thirdTop - 5, third->rect.UpperLeftCorner.Y);
}

TEST(TextManager, StaticTextsKeepTheirPlaceAndIdWhileHidden)
{
    TextManager texts;
    // nextTextId is a shared counter, so texts get consecutive ids from its value at the start of
    // the test.
    s32 firstId = nextTextId;
    TextItem* label = texts.addText(Place, 0xFF0576C6, L"Choose a level");
    TextItem* points = texts.addText(Place, 0xFF28B849, L"00000 points");
    EXPECT_EQ(firstId, label->id);
    EXPECT_EQ(firstId + 1, points->id);
    label->visible = 0;
    // Even a very long frame moves, fades and removes no static text, visible or hidden.
    texts.update(100000);
    ASSERT_EQ(2u, texts.items.size());
    EXPECT_EQ(label, texts.items[0]);
    EXPECT_EQ(Place, label->rect) << "static texts never move";
    EXPECT_EQ(0xFF0576C6u, label->colour);
}

TEST(TextManager, TextsLongerThan255CharactersAreCut)
{
    TextManager texts;
    // 300 wide characters are cut to 255.
    std::wstring longText(300, L'é');
    TextItem* item = texts.addText(Place, 0xFFFFFFFF, longText.c_str());
    EXPECT_EQ(std::wstring(255, L'é'), item->text);
    texts.draw();  // no font loaded: draws nothing, and does not fail
}

TEST(TextManager, AFloatingTextIsMovedInWhereItWouldLeaveTheScreen)
{
    // Without a font the text is as wide as its rectangle: 150 pixels.
    const core::dimension2du screen(1024, 768);
    struct Case {
        const char* where;
        core::position2di at, expected;
    } cases[] = {
        {"well inside", {400, 300}, {400, 300}},
        {"past the right edge", {950, 300}, {1024 - FloatingMargin - 150, 300}},
        {"past the left edge", {-40, 300}, {FloatingMargin, 300}},
        {"too high to rise", {400, 10}, {400, FloatingRise}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        TextManager texts;
        TextItem* item = texts.addFloatingText(core::recti(c.at, core::dimension2di(150, 100)), 0xFF72FF00, L"+25 points");
        texts.keepOnScreen(*item, screen);
        EXPECT_EQ(c.expected, item->rect.UpperLeftCorner);
        EXPECT_EQ(core::dimension2di(150, 100), item->rect.getSize()) << "moved, not squeezed";
        // 899 ms is the last frame before removal, where the rise is at its greatest.
        texts.update(899);
        EXPECT_GE(item->rect.UpperLeftCorner.Y, 0) << "still on screen at the end of its rise";
    }
}

}  // namespace
