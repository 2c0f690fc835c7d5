/*
 * Loads a teleport exit with its nested gate from level text and checks how the loader pairs them
 * and how a ball is carried. A ball dropped onto the gate is taken and shown with the bolt while
 * in flight. It is flown to the gate's centre, then set at rest on the exit, with a particle flash
 * left where it vanished. A second ball that reaches the gate while the first is held must fall
 * straight past. The carrying test runs at 16 ms and 100 ms frames. The helpers read positions,
 * the ball's body velocity and the scene root's particle systems.
 */
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include "LevelToys.h"
#include "ToyWorld.h"
#include "Types.h"
#include "app/Globals.h"
#include "extensions/CBoltSceneNode.h"
#include "extensions/CParticleSystem.h"
#include "toys/Ball.h"
#include "toys/Teleport.h"
#include "toys/TeleportGate.h"

using namespace irr;

namespace {

// These match the positions in SetUp's level text: the teleport at ExitAt and its gate at GateAt.
const core::vector3df ExitAt(20, 0, 0);
const core::vector3df GateAt(-20, 10, 0);
// Above the gate: a dropped ball falls into its reach.
const core::vector3df AboveGate(-20, 16, 0);
// Already within 2 of the gate's box (its top is at 12.75).
const core::vector3df InReach(-20, 13.5f, 0);

class TeleportTest : public ::testing::TestWithParam<u32> {
protected:
    void SetUp() override
    {
        // The gate is nested in the teleport's element, as subtoys are, and both toys are then
        // found by type in the toy list.
        ASSERT_TRUE(loadLevelToys("<teleport x=\"20\" y=\"0\" z=\"0\"><gate x=\"-20\" y=\"10\" z=\"0\"/></teleport>"));
        exit = firstToyOfType<Teleport>(ToyTeleport);
        gate = firstToyOfType<TeleportGate>(ToyTeleportGate);
        ASSERT_NE(nullptr, exit) << "teleport_out.X missing: run the asset generator";
        ASSERT_NE(nullptr, gate) << "teleport_in.X missing: run the asset generator";
    }

    ToyWorld world;
    Teleport* exit = nullptr;
    TeleportGate* gate = nullptr;
};

// True when the two points lie within the given distance, 0.01 by default.
bool near(const core::vector3df& a, const core::vector3df& b, f32 within = 0.01f)
{
    return a.getDistanceFrom(b) <= within;
}

core::vector3df ballVelocity(const Ball* ball)
{
    // Reads the first physics body's linear velocity and converts it from the Bullet vector to the
    // engine's vector.
    const btVector3& v = ball->bodies[0]->getLinearVelocity();
    return core::vector3df(v.x(), v.y(), v.z());
}

// A particle burst of the game's own engine standing at the point.
bool flashAt(const core::vector3df& point)
{
    // Looks only at direct children of the scene root that are particle systems, matching them by
    // position within 0.01.
    for (scene::ISceneNode* child : sceneManager->getRootSceneNode()->getChildren())
        if (dynamic_cast<scene::CParticleSystem*>(child) && near(child->getPosition(), point))
            return true;
    return false;
}

}  // namespace

TEST_F(TeleportTest, TheLoaderPairsTheGateWithItsExitWithoutSignals)
{
    EXPECT_EQ(gate, exit->linked);
    EXPECT_EQ(exit, gate->linked);
    EXPECT_EQ(PickLinked, exit->pickFlags);
    EXPECT_EQ(PickLinked, exit->node->getID());
    EXPECT_EQ(PickLinked, gate->node->getID());
    // Unlike a holder with subtoys, the exit is not signal controlled: the pairing links the two
    // toys without handing signals over.
    EXPECT_EQ(0, exit->signalControlled);
    EXPECT_FALSE(gate->bolt->isVisible());
    // The gate comes right after its teleport.
    const std::vector<Toy*>& list = world.toys().toys;
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(exit, list[0]);
}

TEST_P(TeleportTest, ABallAppearsAtRestOnTheExitAndASecondPassesUntaken)
{
    const u32 frameMs = GetParam();
    Ball* first = world.dropBall(BallRed, AboveGate);
    Ball* second = nullptr;
    bool boltSeen = false, reachedGate = false;
    u32 deliveredAt = 0;
    // Frames run until the first ball shows at the exit or 4 s pass; deliveredAt holds the time it
    // arrived.
    for (u32 t = 0; t < 4000 && !deliveredAt; t += frameMs) {
        world.frame(frameMs);
        // The second ball is dropped only once, on the first frame in which the gate holds a ball.
        if (gate->heldBall && !second) {
            // Into the gate's reach while the first is being carried.
            second = world.dropBall(BallGreen, InReach);
        }
        if (gate->heldBall == first) {
            boltSeen = boltSeen || gate->bolt->isVisible();
            // The wider 0.05 allows for the ball not sitting exactly on the gate's point during
            // its flight.
            reachedGate = reachedGate || near(first->getPosition(), GateAt, 0.05f);
        }
        // Delivery counts once the ball is within 0.01 of the exit's point.
        if (near(first->getPosition(), ExitAt)) {
            deliveredAt = t;
            EXPECT_NEAR(0.f, ballVelocity(first).getLength(), 0.01f) << "shows at rest on the exit";
            EXPECT_EQ(BallActive, first->state);
            EXPECT_EQ(1, first->bodiesInWorld);
            EXPECT_TRUE(flashAt(GateAt)) << "the teleport flash shows where the ball vanished";
        }
    }
    ASSERT_NE(0u, deliveredAt) << "the ball never reached the exit";
    EXPECT_TRUE(boltSeen) << "the bolt shows while the ball is carried";
    EXPECT_TRUE(reachedGate) << "the ball is flown into the gate's centre first";
    EXPECT_FALSE(gate->bolt->isVisible()) << "and hides again on delivery";
    EXPECT_EQ(nullptr, gate->heldBall);
    ASSERT_NE(nullptr, second);

    // The second ball fell on through the gate and is never carried.
    for (u32 t = 0; t < 3000; t += frameMs) {
        world.frame(frameMs);
        EXPECT_NE(second, gate->heldBall);
        EXPECT_NEAR(AboveGate.X, second->getPosition().X, 0.5f) << "the second ball stays on its own way down";
    }
    EXPECT_LT(second->getPosition().Y, GateAt.Y - 10);
}

// Names the cases by frame length, as 16ms and 100ms.
INSTANTIATE_TEST_SUITE_P(Frames, TeleportTest, ::testing::Values(16u, 100u),
                         [](const ::testing::TestParamInfo<u32>& info) { return std::to_string(info.param) + "ms"; });
