/*
 * Tests a distributor placed at a fixed point together with the balls it makes for itself. make()
 * builds it and fills its column. start() and takeOffered() repeat the game logic's steps, so each
 * test can walk the offer-and-take cycle one step at a time. bursts() finds particle effects by
 * ruling out every node that belongs to a toy or ball. Tests that loop over cases clear the toys
 * and the physics bodies at the end of each pass, so the next make() starts in an empty world.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>
#include "app/Globals.h"
#include "play/Physics.h"
#include "common/ToyWorld.h"
#include "Types.h"
#include "toys/Ball.h"
#include "toys/Distributor.h"
#include "toys/ToyManager.h"
#include "common/LevelToyContext.h"

using namespace irr;

namespace {

const core::vector3df DistributorAt(-30, 20, 0);
// The point 9.5 below the distributor's origin where the offered ball settles in its cradle.
const core::vector3df RestPoint = DistributorAt + core::vector3df(0, -9.5f, 0);

class DistributorTest : public ::testing::Test {
protected:
    Distributor* make(s32 balls)
    {
        Distributor* d = new Distributor(levelToyContext());
        // On a failed create the toy is deleted through the toy manager and nullptr is returned,
        // so every caller asserts on the result before using it.
        if (!d->create()) {
            world.toys().deleteToy(d);
            return nullptr;
        }
        // Set before createBalls; the column test expects every ball to carry this colour.
        d->ballColor = BallGreen;
        d->setPosition(DistributorAt, true);
        world.toys().add(d);
        d->createBalls(balls);
        return d;
    }
    // What the game logic does when a level starts.
    static void start(Distributor* d)
    {
        // The order matters: the column is laid out first, then the bodies are added, and only
        // then is the front ball offered.
        d->stackBalls();
        d->addBodiesToWorld();
        d->releaseBall();
    }
    // What the game logic does when the offered ball goes into a funnel.
    static Ball* takeOffered(Distributor* d)
    {
        // column[0] is always the offered ball. It is moved to (60, 60), well away from the
        // distributor, so it cannot fall back into the cradle before releaseBall offers the next
        // one.
        Ball* taken = d->column[0];
        d->column.erase(d->column.begin());
        --d->ballCount;
        taken->setPosition(core::vector3df(60, 60, 0), true);
        taken->enterPlay();
        d->releaseBall();
        return taken;
    }
    // Particle bursts are the scene root's visible children that are no toy's
    // node (the game logic's hover beams wait hidden there).
    std::vector<core::vector3df> bursts()
    {
        // Collects the node name of every toy and every ball, so their nodes can be left out
        // below.
        std::set<std::string> names;
        for (Toy* t : world.toys().toys)
            names.insert(t->name);
        for (Toy* t : world.toys().balls)
            names.insert(t->name);
        std::vector<core::vector3df> found;
        // Lights and hidden nodes are skipped, so hover beams and lamps are not counted as bursts.
        for (scene::ISceneNode* n : sceneManager->getRootSceneNode()->getChildren())
            if (n->getType() != scene::ESNT_LIGHT && n->isVisible() && !names.count(n->getName()))
                found.push_back(n->getPosition());
        return found;
    }
    ToyWorld world;
};

void expectNear(const core::vector3df& expected, const core::vector3df& got, f32 tolerance, const std::string& what)
{
    EXPECT_NEAR(expected.X, got.X, tolerance) << what;
    EXPECT_NEAR(expected.Y, got.Y, tolerance) << what;
    EXPECT_NEAR(expected.Z, got.Z, tolerance) << what;
}

}  // namespace

TEST_F(DistributorTest, StacksItsBallsInAColumnOutOfPlay)
{
    Distributor* d = make(5);
    ASSERT_NE(nullptr, d) << "distributor meshes missing: run the asset generator";
    ASSERT_EQ(5u, d->column.size());
    EXPECT_EQ(5, d->ballCount);
    EXPECT_EQ(5, d->initialBallCount);
    EXPECT_EQ(5u, world.toys().balls.size()) << "the toy manager owns the balls";
    d->stackBalls();
    for (size_t i = 0; i < d->column.size(); ++i) {
        Ball* b = d->column[i];
        EXPECT_EQ(BallGreen, b->colour);
        EXPECT_EQ(0, b->pickFlags) << "only the offered ball is draggable";
        EXPECT_EQ(0, b->bodiesInWorld);
        EXPECT_EQ(0, b->inPlay);
        // The balls stack 2 apart, starting 7 below the origin: ball 0 sits at y 13 and ball 4 at
        // y 21.
        expectNear(DistributorAt + core::vector3df(0, -7.f + 2.f * i, 0), b->getPosition(), 1e-4f,
                   "ball " + std::to_string(i));
    }
}

// The offered ball falls into the cradle and rests there; the waiting
// balls stay in the column; each release offers the next one.
TEST_F(DistributorTest, OffersOneBallAtATimeAtItsRestPoint)
{
    // Both frame lengths run in one fixture, so the world is cleared at the end of each pass.
    for (u32 frameMs : {16u, 100u}) {
        SCOPED_TRACE(testing::Message() << frameMs << " ms frames");
        Distributor* d = make(4);
        ASSERT_NE(nullptr, d);
        start(d);
        EXPECT_EQ(PickDraggable, d->column[0]->pickFlags);
        EXPECT_EQ(1, d->column[0]->bodiesInWorld);
        for (int round = 0; round < 4; ++round) {
            world.run(2000, frameMs);
            expectNear(RestPoint, d->column[0]->getPosition(), 0.05f, "offered ball, round " + std::to_string(round));
            for (size_t i = 1; i < d->column.size(); ++i)
                EXPECT_EQ(0, d->column[i]->pickFlags);
            takeOffered(d);
        }
        EXPECT_TRUE(d->column.empty());
        EXPECT_EQ(0, d->ballCount);
        // The column is empty here, and this call must leave everything unchanged.
        d->releaseBall();  // nothing to offer: nothing happens
        world.toys().clear();
        physics->clearBodies();
    }
}

// A ball in play passing the distributor must not take its bodies away
// from under the offered ball.
TEST_F(DistributorTest, APassingBallLeavesTheOfferedBallInItsCradle)
{
    Distributor* d = make(2);
    ASSERT_NE(nullptr, d);
    start(d);
    world.run(1500, 16);
    // Dropped 3.8 to the side and 12 above, so it passes through the distributor's zone beside the
    // cradle.
    Ball* passer = world.dropBall(BallRed, DistributorAt + core::vector3df(3.8f, 12, 0));
    ASSERT_NE(nullptr, passer);
    bool entered = false;
    for (int i = 0; i < 200; ++i) {
        world.frame(16);
        // d->balls holds the balls that are inside the zone at that moment.
        entered = entered || !d->balls.empty();
    }
    EXPECT_TRUE(entered) << "the passing ball should come through the distributor's zone";
    EXPECT_LT(passer->getPosition().Y, DistributorAt.Y - 16) << "the passing ball has gone by";
    EXPECT_TRUE(d->balls.empty());
    // The offered ball's single body is still in the world after the passer leaves.
    EXPECT_EQ(1, d->bodiesInWorld);
    expectNear(RestPoint, d->column[0]->getPosition(), 0.05f, "offered ball");
}

TEST_F(DistributorTest, RefillReplacesTheWaitingBallsWithBursts)
{
    struct Case {
        s32 balls;
        size_t expectedBursts;
    };
    // The refill shows a burst at every second slot of the new column, giving ceil(n/2) bursts: 5
    // balls give bursts at column slots 0, 2 and 4, and 1 ball gives one burst at slot 0.
    for (const Case& c : {Case{5, 3}, Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.balls << " balls");
        Distributor* d = make(c.balls);
        ASSERT_NE(nullptr, d);
        start(d);
        world.run(1000, 16);
        if (c.balls > 0)
            takeOffered(d);
        const size_t ballsBefore = world.toys().balls.size();
        std::vector<s32> oldIds;
        for (Ball* b : d->column)
            oldIds.push_back(b->id);

        d->reset();
        EXPECT_EQ(static_cast<size_t>(c.balls), d->column.size());
        EXPECT_EQ(c.balls, d->ballCount);
        for (s32 oldId : oldIds)
            for (Ball* now : d->column)
                EXPECT_NE(oldId, now->id) << "waiting balls are made anew";
        // In the 5-ball case: 5 balls before the reset (1 in play, 4 waiting), minus 4, plus 5,
        // gives 6.
        EXPECT_EQ(ballsBefore - oldIds.size() + c.balls, world.toys().balls.size())
            << "the old waiting balls are gone, the one in play stays";
        const std::vector<core::vector3df> found = bursts();
        ASSERT_EQ(c.expectedBursts, found.size());
        for (size_t i = 0; i < found.size(); ++i)
            expectNear(d->column[2 * i]->getPosition(), found[i], 1e-4f, "burst " + std::to_string(i));
        if (c.balls > 0) {
            EXPECT_EQ(PickDraggable, d->column[0]->pickFlags);
            EXPECT_EQ(1, d->column[0]->bodiesInWorld);
            world.run(2000, 16);
            expectNear(RestPoint, d->column[0]->getPosition(), 0.05f, "offered ball after the refill");
        }
        world.toys().clear();
        physics->clearBodies();
        // Lets the bursts expire, so they are not counted as bursts of the next case.
        world.run(3000, 16);  // the bursts burn out
    }
}
