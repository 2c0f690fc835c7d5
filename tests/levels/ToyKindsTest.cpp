// The kinds table is what the level reader, the factory and the editor
// share: every code of the file appears once, under a name of its own.
#include <set>
#include <string>
#include <gtest/gtest.h>
#include "format/ToyKinds.h"

using namespace tolvar;

TEST(ToyKinds, EveryCodeFromFunnelToPinpointHasOneRowAndItsOwnElement)
{
    // The loop walks every code from ToyFunnel to ToyPinpoint, and each of them must have a row.
    ASSERT_EQ(22u, ToyKindCount);
    std::set<std::string> elements;
    for (int code = ToyFunnel; code <= ToyPinpoint; ++code) {
        const ToyKind* kind = toyKindOf(code);
        ASSERT_NE(nullptr, kind) << "code " << code;
        // Looking up a row by its element name must give back the very row found by its code.
        EXPECT_EQ(kind, findToyKind(kind->element)) << kind->element;
        EXPECT_TRUE(elements.insert(kind->element).second) << kind->element << " twice";
        // A kind reads the shape or orientation attribute exactly when it carries a list of words
        // for it.
        EXPECT_EQ(kind->readsAttribute(ReadsShape), kind->shapes != nullptr) << kind->element;
        EXPECT_EQ(kind->readsAttribute(ReadsOrientation), kind->orientations != nullptr) << kind->element;
    }
    EXPECT_EQ(nullptr, toyKindOf(ToyBall)) << "balls are never in a file";
    EXPECT_EQ(nullptr, findToyKind("Funnel")) << "names are compared with letter case";
}

TEST(ToyKinds, TenKindsHoldSubtoysAndFourAreSubtoys)
{
    int holders = 0, subtoys = 0;
    // Counts over every row of the table, not only over the code range walked above.
    for (size_t i = 0; i < ToyKindCount; ++i) {
        holders += ToyKinds[i].mayHoldSubtoys();
        subtoys += ToyKinds[i].isSubtoy();
    }
    EXPECT_EQ(10, holders);
    EXPECT_EQ(4, subtoys);
}

TEST(ToyKinds, ColourAndOrientationWordsReadAsTheGameReadsThem)
{
    EXPECT_EQ(BallWhite, colourCode("white"));
    EXPECT_EQ(BallNoColor, colourCode("unknown"));
    // Words match with letter case, so "Red" reads as BallNoColor, just like "unknown".
    EXPECT_EQ(BallNoColor, colourCode("Red"));
    EXPECT_STREQ("unknown", ColourWords.wordOf(BallNoColor)) << "the editor writes 6 this way";
    EXPECT_EQ(OrientHorizontal, orientationCode("horizontal"));
    // A word that is not horizontal, such as sideways, reads as vertical.
    EXPECT_EQ(OrientVertical, orientationCode("sideways"));
    EXPECT_EQ(OrientVertical, toyKindOf(ToyDetector)->defaultOrientation);
}
