/*
 * Tests the collector toy in the shared toy world. Slots are built from a list of colours with the
 * BallNoColor entries skipped. Balls dropped into the mouth fill those slots in order and come to
 * rest 2.0 apart, starting 9 below the collector, while a wrong colour explodes without taking a
 * slot. The fixture's make adds the slots before create and places the toy only once create has
 * succeeded. feed drops a ball, runs frames until the toy manager takes it out of play, then lets
 * it settle for SettleMs. Slot state is read through the collector's add node, whose material i
 * holds slot i's texture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "common/ToyWorld.h"
#include "Types.h"
#include "toys/Ball.h"
#include "toys/Collector.h"
#include "toys/ToyManager.h"
#include "common/LevelToyContext.h"

using namespace irr;

namespace {

const core::vector3df CollectorAt(-15, 0, 0);
const u32 SettleMs = 2500;   // "a few seconds" of wall-clock play

class CollectorTest : public ::testing::Test {
protected:
    Collector* make(const std::vector<s32>& colours)
    {
        Collector* collector = new Collector(levelToyContext());
        for (s32 c : colours)
            collector->addSlot(c);
        // A failed create deletes the toy through the toy manager before it is ever added, so the
        // caller gets nullptr and no half-made collector stays in the world.
        if (!collector->create()) {
            world.toys().deleteToy(collector);
            return nullptr;
        }
        collector->setPosition(CollectorAt, true);
        world.toys().add(collector);
        return collector;
    }
    // Drops a ball into the mouth from height, dx to the side of the tube,
    // and lets it settle after it has arrived. (Long frames run the
    // physics slower than the clock: at most 0.07 s of it per frame.)
    Ball* feed(s32 colour, f32 dx, u32 frameMs, f32 height = 9)
    {
        Ball* ball = world.dropBall(colour, CollectorAt + core::vector3df(dx, height, 0));
        // The loop ends once inPlay drops to 0, or after 10000 ms of frames as a bound, so a ball
        // that is never taken still returns to be checked.
        for (u32 t = 0; ball->inPlay && t < 10000; t += frameMs)
            world.frame(frameMs);
        world.run(SettleMs, frameMs);
        return ball;
    }
    static std::string textureOf(const Collector* collector, u32 slot)
    {
        video::ITexture* t = collector->addNode->getMaterial(slot).getTexture(0);
        // A slot without a texture yields an empty name, so the find checks fail instead of
        // reading through a null pointer.
        return t ? t->getName().getPath().c_str() : "";
    }
    ToyWorld world;
};

}  // namespace

TEST_F(CollectorTest, SlotsComeFromTheNamedColoursInOrder)
{
    // Five colours with two BallNoColor entries give three slots: red, blue and white, in that
    // order. The all-empty list below gives no slots, and make is expected to return nullptr.
    Collector* c = make({BallRed, BallNoColor, BallBlue, BallNoColor, BallWhite});
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(3, c->slotCount);
    EXPECT_EQ(3u, c->addNode->getMaterialCount()) << "one slot disc per slot";
    const char* expected[] = {"Data/Texture/slot-red.png", "Data/Texture/slot-blue.png",
                              "Data/Texture/slot-white.png"};
    for (u32 i = 0; i < 3; ++i)
        EXPECT_NE(std::string::npos, textureOf(c, i).find(expected[i])) << "slot " << i << ": " << textureOf(c, i);
    EXPECT_EQ(nullptr, make({BallNoColor, BallNoColor, BallNoColor, BallNoColor, BallNoColor}))
        << "a collector without slots is not made";
}

// Balls fill the slots in order and settle by themselves 2.0 apart, from
// any point of the mouth, at short and long frames; a full collector still
// takes its last colour and explodes any other.
TEST_F(CollectorTest, FillsInOrderSettlesAndKeepsTakingItsLastColour)
{
    for (u32 frameMs : {16u, 100u}) {
        SCOPED_TRACE(testing::Message() << frameMs << " ms frames");
        Collector* c = make({BallRed, BallGreen, BallBlue});
        ASSERT_NE(nullptr, c);
        const s32 colours[] = {BallRed, BallGreen, BallBlue};
        // Each ball enters at a different point of the mouth and falls from a different height,
        // the third from 30 above, so settling does not depend on where a ball comes in.
        const f32 sides[] = {0.f, 2.4f, -1.7f};
        const f32 heights[] = {9.f, 12.f, 30.f};
        std::vector<Ball*> stack;
        for (int i = 0; i < 3; ++i) {
            Ball* ball = feed(colours[i], sides[i], frameMs, heights[i]);
            stack.push_back(ball);
            EXPECT_EQ(0, ball->inPlay) << "ball " << i << " at " << ball->getPosition().X << ", " << ball->getPosition().Y << ", " << ball->getPosition().Z;
            EXPECT_EQ(BallCollected, ball->state) << "ball " << i;
            EXPECT_NE(std::string::npos, textureOf(c, i).find("slot-fill.png")) << "slot " << i;
            EXPECT_EQ(video::EMT_TRANSPARENT_ALPHA_CHANNEL, c->addNode->getMaterial(i).MaterialType);
        }
        EXPECT_EQ(1, c->complete);
        // With all three slots filled, nextSlot stays at the last index, 2, instead of moving past
        // the end, and the extra blue ball leaves it there.
        EXPECT_EQ(2, c->nextSlot);

        Ball* more = feed(BallBlue, 0.5f, frameMs);
        EXPECT_EQ(BallCollected, more->state) << "a full collector takes its last colour";
        EXPECT_EQ(1, c->complete);
        EXPECT_EQ(2, c->nextSlot);
        stack.push_back(more);

        // Long after the collected balls have frozen, each still sits at its slot.
        world.run(10000, frameMs);
        for (size_t i = 0; i < stack.size(); ++i) {
            // Slot i sits 9 below the collector plus 2 per earlier ball. For the fourth ball, i =
            // 3, that gives y = -9 + 6 = -3, on top of the three slot balls.
            const core::vector3df slot = CollectorAt + core::vector3df(0, -9.f + 2.f * i, 0);
            const core::vector3df p = stack[i]->getPosition();
            EXPECT_NEAR(slot.X, p.X, 0.2f) << "ball " << i;
            EXPECT_NEAR(slot.Y, p.Y, 0.1f) << "ball " << i;
            EXPECT_NEAR(slot.Z, p.Z, 0.2f) << "ball " << i;
        }

        Ball* wrong = feed(BallRed, 0, frameMs);
        world.run(3000, frameMs);
        // Feed's 2500 ms settle plus the extra 3000 ms exceed the 4 s the wrong ball takes to
        // explode and be gone.
        EXPECT_EQ(BallGone, wrong->state) << "a wrong colour explodes (after 4 s)";
        EXPECT_EQ(2, c->nextSlot);
        world.toys().clear();
    }
}

TEST_F(CollectorTest, AWrongColourExplodesAndLeavesTheSlotOpen)
{
    Collector* c = make({BallRed, BallGreen});
    ASSERT_NE(nullptr, c);
    Ball* wrong = world.dropBall(BallGreen, CollectorAt + core::vector3df(0, 9, 0));
    // 300 ms lets the ball reach the mouth and start exploding but not finish. The first slot
    // still shows red as the colour it waits for.
    world.run(300, 16);
    EXPECT_EQ(BallExploding, wrong->state);
    EXPECT_EQ(0, wrong->inPlay);
    EXPECT_EQ(0, c->nextSlot);
    EXPECT_NE(std::string::npos, textureOf(c, 0).find("slot-red.png"));
    world.run(5000, 16);
    EXPECT_EQ(BallGone, wrong->state);

    Ball* right = feed(BallRed, 0, 16);
    EXPECT_EQ(BallCollected, right->state);
    EXPECT_EQ(1, c->nextSlot);
    // The right ball resting at the first slot, 9 below the collector, shows that the exploded
    // ball no longer fills the tube.
    EXPECT_NEAR(CollectorAt.Y - 9.f, right->getPosition().Y, 0.1f) << "the exploded ball left the tube";
}
