/*
 * Checks CBoltSceneNode against the shared tolvar random generator. setLine seeds it with 5 and
 * draws the layout from it, so the tests reseed and replay the same draws to learn every offset
 * and axis, and to count how many values the bolt has taken. Three strands of five points each run
 * from the node's position to the line's end. Each point has a side offset along an axis across
 * the line; the offsets are redrawn on a timer while the bolt is visible, and the strands are
 * drawn as ribbons of joined quads that end in a point.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "ParticleTestSupport.h"
#include "extensions/CBoltSceneNode.h"
#include "platform/Random.h"

using irr::u32;
using irr::core::vector3df;
using irr::scene::CBoltSceneNode;

namespace {

class BoltNodeTest : public NullEngineTest
{
protected:
    void SetUp() override
    {
        NullEngineTest::SetUp();
        addCamera(vector3df(0, 0, -60), vector3df(0, 0, 0));
        bolt = new CBoltSceneNode(sceneManager->getRootSceneNode());
    }
    void TearDown() override
    {
        bolt->drop();
        NullEngineTest::TearDown();
    }

    // Where the generator stands after `draws` values from the layout seed.
    static int valueAfterLayoutDraws(u32 draws)
    {
        // Uses the same seed as the layout, so skipping draws values and reading the next one
        // tells what the generator returns after the bolt has made that many draws.
        tolvar::seedRandom(5);
        for (u32 i = 0; i < draws; ++i)
            tolvar::random();
        return tolvar::random();
    }

    CBoltSceneNode* bolt = nullptr;
};

}  // namespace

TEST_F(BoltNodeTest, LaysOutThreeStrandsFromTheSeededSequence)
{
    const vector3df start(4, -2, 1), end(14, 3, 1);
    bolt->setLine(start, end, 3.0f, irr::video::SColor(0xFF0000FF));

    // Replay the layout's draws: three inner offsets, a variant, a length.
    tolvar::seedRandom(5);
    // Five points at k = 0..4, a quarter step apart, in coordinates relative to the node, which
    // setLine places at start.
    const vector3df step = (end - start) * 0.25f;  // the last point lands on the end
    ASSERT_EQ(3u, bolt->strands.size());
    EXPECT_EQ(start, bolt->getPosition());
    EXPECT_EQ(end - start, bolt->boltEnd);
    EXPECT_EQ(3.0f, bolt->width);
    EXPECT_EQ(irr::video::SColor(0xFF0000FF), bolt->material.DiffuseColor);
    for (u32 s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        const CBoltSceneNode::Bolt& strand = bolt->strands[s];
        ASSERT_EQ(5u, strand.points.size());
        ASSERT_EQ(5u, strand.offsets.size());
        for (u32 k = 0; k < 5; ++k) {
            expectNear(step * (float)k, strand.points[k], "point");
            // Each inner offset takes one draw: random() & 7 gives 0..7, and subtracting 4 gives
            // -4..3. The two ends take no draw and stay 0. Three offsets, a variant and a length
            // make five draws per strand, fifteen in all.
            const float expected = (k == 0 || k == 4) ? 0.0f : (float)(tolvar::random() & 7) - 4.0f;
            EXPECT_EQ(expected, strand.offsets[k]) << "point " << k;
        }
        const bool variantOne = tolvar::random() % 2 == 1;
        // A length from 1 to 10; normalising below removes it from the expected axis, but its draw
        // still counts.
        const float m = (float)(tolvar::random() % 10 + 1);
        // Step (2.5, 1.25, 0): x is the first non-zero component.
        vector3df axis = variantOne ? vector3df(0, 0, m) : vector3df(-m * 0.5f, m, 0);
        // Both variants stand across the step: (-m/2)(2.5) + m(1.25) = 0, and (0, 0, m) has no x
        // or y part.
        expectNear(axis.normalize(), strand.offsetAxis, "axis");
        EXPECT_EQ(100u, strand.updateInterval);
        EXPECT_EQ(4u, strand.amplitude);
        EXPECT_FALSE(strand.steadyEnd);
    }
    const int afterLayout = tolvar::random();
    // setLine seeds again and makes the same fifteen draws, so the next value matches the one read
    // after the first layout.
    bolt->setLine(start, end, 3.0f, irr::video::SColor(0xFF0000FF));
    EXPECT_EQ(afterLayout, tolvar::random()) << "every layout reseeds: the game's later draws repeat";
}

TEST_F(BoltNodeTest, AxesStandAcrossTheLineAndABoltOfNoLengthHasNone)
{
    struct Line
    {
        vector3df start, end;
    };
    const Line lines[] = {
        {{0, 0, 0}, {10, 0, 0}}, {{0, 0, 0}, {0, 0, 10}}, {{1, 1, 0}, {1, -9, 4}},
        {{-5, 7, 2}, {6, -3, -8}}, {{0, 0, 0}, {0.001f, 30, 0}},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(testing::Message() << "to " << line.end.X << ", " << line.end.Y << ", " << line.end.Z);
        bolt->setLine(line.start, line.end, 3.0f, irr::video::SColor(0xFF0000FF));
        const vector3df direction = (line.end - line.start).normalize();
        for (u32 s = 0; s < bolt->strands.size(); ++s) {
            const CBoltSceneNode::Bolt& strand = bolt->strands[s];
            EXPECT_NEAR(1.0f, strand.offsetAxis.getLength(), 1e-5f);
            EXPECT_NEAR(0.0f, strand.offsetAxis.dotProduct(direction), 1e-4f);
        }
    }
    // Straight along z the axis lies in x or y.
    bolt->setLine(vector3df(0, 0, 0), vector3df(0, 0, 10), 3.0f, irr::video::SColor(0xFF0000FF));
    for (u32 s = 0; s < bolt->strands.size(); ++s) {
        const CBoltSceneNode::Bolt& strand = bolt->strands[s];
        EXPECT_TRUE(strand.offsetAxis == vector3df(1, 0, 0) || strand.offsetAxis == vector3df(0, 1, 0))
            << strand.offsetAxis.X << ", " << strand.offsetAxis.Y << ", " << strand.offsetAxis.Z;
    }

    bolt->setLine(vector3df(3, 3, 0), vector3df(3, 3, 0), 3.0f, irr::video::SColor(0xFF0000FF));
    for (u32 s = 0; s < bolt->strands.size(); ++s) {
        const CBoltSceneNode::Bolt& strand = bolt->strands[s];
        EXPECT_EQ(vector3df(0, 0, 0), strand.offsetAxis);
        for (u32 k = 0; k < 5; ++k)
            EXPECT_EQ(vector3df(0, 0, 0), strand.displaced(k)) << "all points coincide";
    }
    drawFrameAt(1000);  // degenerate geometry only, and no fault
    drawFrameAt(1200);
}

TEST_F(BoltNodeTest, OffsetsJumpAboutEveryHundredMillisecondsWhileVisible)
{
    bolt->setVisible(false);
    bolt->setLine(vector3df(-10, 0, 0), vector3df(10, 0, 0), 3.0f, irr::video::SColor(0xFF0000FF));
    // Fifteen layout draws, as traced in the first test; each redraw takes new offsets for points
    // 1 to 4 of all three strands.
    const u32 layoutDraws = 15, perRedraw = 3 * 4;  // four new offsets per strand
    drawFrameAt(1000);
    drawFrameAt(1500);
    EXPECT_EQ(valueAfterLayoutDraws(layoutDraws), tolvar::random()) << "a hidden bolt draws nothing";

    // Re-seed the same layout, then show it. Frames every 20 ms from t = 2000.
    bolt->setLine(vector3df(-10, 0, 0), vector3df(10, 0, 0), 3.0f, irr::video::SColor(0xFF0000FF));
    bolt->setVisible(true);
    u32 redraws = 0;
    std::vector<u32> redrawTimes;
    for (u32 t = 2000; t <= 2400; t += 20) {
        const u32 lastBefore = bolt->strands[0].lastUpdate;
        drawFrameAt(t);
        // A redraw shows as the first strand's lastUpdate dropping from a stamp to 0; the
        // following frame stamps it again.
        if (lastBefore != 0 && bolt->strands[0].lastUpdate == 0) {
            ++redraws;
            redrawTimes.push_back(t);
        }
        for (u32 s = 0; s < bolt->strands.size(); ++s) {
            const CBoltSceneNode::Bolt& strand = bolt->strands[s];
            EXPECT_EQ(0.0f, strand.offsets[0]) << "the start stays on the exit";
            for (u32 k = 1; k < 5; ++k) {
                EXPECT_GE(strand.offsets[k], -4.0f);
                EXPECT_LE(strand.offsets[k], 3.0f);
            }
        }
    }
    // Stamped at 2000, due at 2100, restamped at 2120, due at 2220, then 2340.
    EXPECT_EQ((std::vector<u32>{2100, 2220, 2340}), redrawTimes);
    // Three redraws of twelve draws each put the generator 36 values past the layout's fifteen.
    EXPECT_EQ(valueAfterLayoutDraws(layoutDraws + perRedraw * redraws), tolvar::random());
}

TEST_F(BoltNodeTest, RibbonJoinsItsQuadsEndsInAPointAndStopsNearTheCamera)
{
    bolt->setLine(vector3df(-10, 0, 0), vector3df(10, 0, 0), 2.0f, irr::video::SColor(0xFF0000FF));
    // A copy with its offsets zeroed, so every point lies on the line and the corners follow from
    // the width alone.
    CBoltSceneNode::Bolt strand = bolt->strands[0];
    for (u32 k = 0; k < 5; ++k)
        strand.offsets[k] = 0;
    bolt->updateAbsolutePosition();
    const irr::core::matrix4& at = bolt->getAbsoluteTransformation();
    irr::video::S3DVertex quads[4][4];

    // Five points give four segments and so four quads. Corners come out relative to the node, and
    // width 2 puts them 1 to either side, so the first quad spans local x 0 to 5.
    ASSERT_EQ(4u, bolt->layoutRibbon(strand, at, vector3df(0, 0, -60), quads));
    expectNear(vector3df(5, 1, 0), quads[0][0].Pos, "first quad, far corner");
    expectNear(vector3df(0, -1, 0), quads[0][3].Pos, "first quad, near corner");
    for (u32 q = 1; q < 4; ++q) {
        // Corners 2 and 3 of each quad equal corners 0 and 1 of the quad before it, so the ribbon
        // has no gaps.
        EXPECT_EQ(quads[q - 1][0].Pos, quads[q][2].Pos) << "quad " << q << " starts where the last ended";
        EXPECT_EQ(quads[q - 1][1].Pos, quads[q][3].Pos) << "quad " << q;
    }
    expectNear(vector3df(20, 0, 0), quads[3][0].Pos, "the tip, on the line's end");
    EXPECT_EQ(quads[3][0].Pos, quads[3][1].Pos);
    EXPECT_EQ(irr::core::vector2df(0.5f, 0.5f), quads[3][0].TCoords);

    // The camera is given in world terms: (-10, 0, -19.9) is 19.9 from the node at x -10, which is
    // close enough to give no quads.
    EXPECT_EQ(0u, bolt->layoutRibbon(strand, at, vector3df(-10, 0, -19.9f), quads)) << "too near: lines only";

    // A segment seen end-on gets no quad; the next one starts from the last quad drawn.
    strand.points[1] = vector3df(5, 0, 0);
    strand.points[2] = vector3df(5, 0, 10);  // straight away from a camera at world x = -5
    strand.points[3] = vector3df(10, 0, 10);
    strand.points[4] = vector3df(15, 0, 10);
    // The camera at world x -5 is at local x 5, on the line of the segment from point 1 to point
    // 2, so that segment projects to a point: four segments give three quads.
    ASSERT_EQ(3u, bolt->layoutRibbon(strand, at, vector3df(-5, 0, -100), quads));
    EXPECT_EQ(quads[0][0].Pos, quads[1][2].Pos);
    EXPECT_EQ(quads[0][1].Pos, quads[1][3].Pos);
}
