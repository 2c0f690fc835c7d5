// Nine-slice layout, clipping and tinting as plain arithmetic.
#include "extensions/NineSlice.h"

#include <gtest/gtest.h>

using namespace irr;
using core::rect;

namespace {

// Border rectangles as the skin file writes them: (top, left, bottom, right).
rect<s32> borders(s32 top, s32 left, s32 bottom, s32 right)
{
    // The values pass through unchanged, so UpperLeftCorner holds (top, left) and LowerRightCorner
    // holds (bottom, right).
    return rect<s32>(top, left, bottom, right);
}

TEST(NineSlice, PiecesMapTextureBordersToScreenBorders)
{
    nineslice::Piece p[9];
    // Texture borders are top 4, left 6, bottom 8, right 10 on a 64×32 texture. Screen borders are
    // top 8, left 12, bottom 16, right 20.
    ASSERT_TRUE(nineslice::layout(borders(4, 6, 8, 10), borders(8, 12, 16, 20), core::dimension2du(64, 32),
                                  rect<s32>(100, 200, 300, 260), p));
    struct Case { int piece; rect<s32> dst, src; };
    // Expected corners, edges and centre by piece index. Pieces 4 and 6 are not checked. The
    // centre's source is 6..64-10=54 by 4..32-8=24, and its target is 112..280 by 208..244.
    const Case cases[] = {
        {0, {100, 200, 112, 208}, {0, 0, 6, 4}},      // top-left corner
        {1, {280, 200, 300, 208}, {54, 0, 64, 4}},    // top-right corner
        {2, {112, 200, 280, 208}, {6, 0, 54, 4}},     // top edge
        {3, {100, 208, 112, 244}, {0, 4, 6, 24}},     // left edge
        {5, {112, 208, 280, 244}, {6, 4, 54, 24}},    // centre
        {7, {280, 244, 300, 260}, {54, 24, 64, 32}},  // bottom-right corner
        {8, {112, 244, 280, 260}, {6, 24, 54, 32}},   // bottom edge
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.dst, p[c.piece].dst) << "piece " << c.piece;
        EXPECT_EQ(c.src, p[c.piece].src) << "piece " << c.piece;
    }
}

TEST(NineSlice, NarrowTargetsShrinkTheBordersTogether)
{
    nineslice::Piece p[9];
    // 10 wide with left and right borders of 8: scale 10/16 gives 5 each.
    ASSERT_TRUE(nineslice::layout(borders(8, 8, 8, 8), borders(8, 8, 8, 8), core::dimension2du(32, 32),
                                  rect<s32>(0, 0, 10, 40), p));
    EXPECT_EQ(5, p[0].dst.getWidth());
    EXPECT_EQ(5, p[1].dst.getWidth());
    EXPECT_EQ(0, p[5].dst.getWidth()) << "the centre column is empty";
    EXPECT_EQ(5, p[0].dst.getHeight()) << "one scale for both axes";
}

TEST(NineSlice, CollapsedTargetsAndZeroBordersDoNotDivideByZero)
{
    nineslice::Piece p[9];
    // Zero-width and upside-down targets make layout return false instead of dividing.
    EXPECT_FALSE(nineslice::layout(borders(4, 4, 4, 4), borders(4, 4, 4, 4), core::dimension2du(16, 16),
                                   rect<s32>(10, 10, 10, 30), p));
    EXPECT_FALSE(nineslice::layout(borders(4, 4, 4, 4), borders(4, 4, 4, 4), core::dimension2du(16, 16),
                                   rect<s32>(10, 30, 20, 10), p));
    // Zero borders on a 0×0 texture still give a layout.
    ASSERT_TRUE(nineslice::layout(borders(0, 0, 0, 0), borders(0, 0, 0, 0), core::dimension2du(0, 0),
                                  rect<s32>(0, 0, 3, 3), p));
    EXPECT_EQ(rect<s32>(0, 0, 3, 3), p[5].dst) << "without borders the centre is the whole target";

    // A piece with zero-width dst is reported invisible by clip.
    nineslice::Piece empty{rect<s32>(5, 5, 5, 9), rect<s32>(0, 0, 4, 4)};
    EXPECT_FALSE(nineslice::clip(empty, rect<s32>(0, 0, 100, 100)));
}

TEST(NineSlice, ClippingTrimsTheSourceInProportion)
{
    struct Case { const char* name; rect<s32> clip; bool visible; rect<s32> dst, src; };
    const Case cases[] = {
        {"inside", {0, 0, 100, 100}, true, {10, 10, 30, 20}, {0, 0, 40, 10}},
        {"half outside on the left", {20, 0, 100, 100}, true, {20, 10, 30, 20}, {20, 0, 40, 10}},
        {"right quarter cut", {0, 0, 25, 100}, true, {10, 10, 25, 20}, {0, 0, 30, 10}},
        {"bottom cut", {0, 0, 100, 15}, true, {10, 10, 30, 15}, {0, 0, 40, 5}},
        {"wholly left of clip", {40, 0, 100, 100}, false, {}, {}},
        {"wholly below clip", {0, 0, 100, 5}, false, {}, {}},
    };
    for (const Case& c : cases)
    {
        // The dst is 20×10 and the src is 40×10, so each dst column covers two source columns and
        // each row one. Cutting dst at x=20 trims (20-10)×2=20 from the src left. Cutting at x=25
        // keeps 15×2=30 source columns.
        nineslice::Piece piece{rect<s32>(10, 10, 30, 20), rect<s32>(0, 0, 40, 10)};
        ASSERT_EQ(c.visible, nineslice::clip(piece, c.clip)) << c.name;
        if (!c.visible)
            continue;
        EXPECT_EQ(c.dst, piece.dst) << c.name;
        EXPECT_EQ(c.src, piece.src) << c.name;
    }
}

TEST(NineSlice, TintTakesTheFaceColourChannelByChannel)
{
    // The expected values match channel products divided by 255, rounded down: 128×128/255 gives
    // 64.
    EXPECT_EQ(video::SColor(128, 200, 100, 50),
              nineslice::modulate(video::SColor(0xFFFFFFFF), video::SColor(128, 200, 100, 50)));
    EXPECT_EQ(video::SColor(128, 64, 0, 255),
              nineslice::modulate(video::SColor(255, 128, 0, 255), video::SColor(128, 128, 255, 255)));
}

TEST(NineSlice, ShortProgressShowsTheLeftOfASquareFill)
{
    rect<s32> fill, fillClip;
    // A 200×30 bar at 0.1 is 20 pixels of progress. The fill stays a square of the bar's height
    // (30×30), clipped to its left 20 pixels.
    nineslice::progressFill(rect<s32>(0, 0, 200, 30), nullptr, 0.1f, fill, fillClip);
    EXPECT_EQ(rect<s32>(0, 0, 30, 30), fill);
    EXPECT_EQ(rect<s32>(0, 0, 20, 30), fillClip);

    const rect<s32> clip(0, 0, 150, 30);
    // With a clip of 150 given, the full-bar fill is clipped to exactly that rectangle.
    nineslice::progressFill(rect<s32>(0, 0, 200, 30), &clip, 2.0f, fill, fillClip);
    EXPECT_EQ(rect<s32>(0, 0, 200, 30), fill) << "progress above 1 is a full bar";
    EXPECT_EQ(clip, fillClip);
}

} // namespace
