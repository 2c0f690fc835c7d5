/*
 * Checks the play rules of the game logic on a LogicScene: where a dropped ball enters play, how a
 * missed drop flies back and can be dragged again, how distributors hand out their next ball, the
 * periodic level-end check, a ball held in a mag, and points. Each test builds toys through the
 * scene, starts the level, then drives it with frames, drops or drags and reads the shared globals
 * (gameLogic, levelManager, userProgress, textManager). `frames(ms, n)` runs n frames of ms each,
 * so `frames(100, 39)` is 3.9 s. Looping tests call `levelManager->destroyLevel()` after each case
 * so the next one starts with no toys.
 */
#include <gtest/gtest.h>

#include "play/GameLogic.h"
#include "app/Globals.h"
#include "level/LevelManager.h"
#include "LogicScene.h"
#include "app/StateManager.h"
#include "play/ToyDragger.h"
#include "Types.h"
#include "level/UserProgress.h"
#include "gui/TextManager.h"
#include "toys/Ball.h"
#include "toys/Collector.h"
#include "toys/Distributor.h"
#include "toys/Funnel.h"
#include "toys/Mag.h"
#include "common/LevelToyContext.h"
#include "toys/ToyManager.h"

using namespace irr;

namespace {

// Drop offsets below are taken from FunnelAt; DistributorAt is up and to the left, far from the
// funnel, so a ball resting there is never over it.
const core::vector3df FunnelAt(0.f, -10.f, 0.f);
const core::vector3df DistributorAt(-30.f, 20.f, 0.f);

// Each test gets its own LogicScene, built before the test and torn down after it.
class Rules : public ::testing::Test {
protected:
    LogicScene game;
};

// The drop rule: over a free funnel means strictly within 4 in x and above it.
TEST_F(Rules, ADropEntersPlayOnlyOverAFreeFunnel)
{
    // One drop: the offset from the funnel, whether the funnel is already taken, and whether the
    // ball should enter play. An x offset of exactly ±4 and a y of 0 sit on the edge and are
    // refused.
    struct Case {
        f32 dx, dy;
        bool occupied;
        bool entersPlay;
    };
    const Case cases[] = {
        {0.f, 5.f, false, true},    {3.9f, 5.f, false, true},  {-3.9f, 0.5f, false, true},
        {4.f, 5.f, false, false},   {-4.f, 5.f, false, false}, {0.f, 0.f, false, false},
        {0.f, -3.f, false, false},  {0.f, 5.f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " dy " << c.dy << " occupied " << c.occupied);
        // A fresh funnel and distributor each pass, since the previous case's level was destroyed.
        Funnel* funnel = game.addFunnel(FunnelAt);
        funnel->occupied = c.occupied ? 1 : 0;
        // Two balls, so that after a drop one is left to be offered and the count can go from 2 to
        // 1.
        Distributor* distributor = game.addDistributor(DistributorAt, BallBlue, 2);
        game.startLevel();
        Ball* offered = distributor->column[0];
        Ball* next = distributor->column[1];
        // Only the front ball of the column is draggable once the level starts.
        ASSERT_EQ(PickDraggable, offered->pickFlags);

        // For {3.9, 5} the ball is placed at (3.9, -5, 0): within 4 in x and 5 above the funnel.
        offered->setPosition(FunnelAt + core::vector3df(c.dx, c.dy, 0.f), true);
        gameLogic->dropBall(offered);
        if (c.entersPlay) {
            // A ball in play has its bodies in the world, is no longer draggable, and has left the
            // column, whose new front ball becomes draggable.
            EXPECT_EQ(1, offered->inPlay);
            EXPECT_EQ(1, offered->bodiesInWorld);
            EXPECT_EQ(0, offered->pickFlags & PickDraggable);
            EXPECT_EQ(1, distributor->ballCount);
            ASSERT_EQ(1u, distributor->column.size());
            EXPECT_EQ(next, distributor->column[0]);
            EXPECT_EQ(PickDraggable, next->pickFlags) << "the next ball is offered";
        } else {
            // A refused drop leaves the ball out of play and the column and count untouched.
            EXPECT_EQ(0, offered->inPlay);
            EXPECT_EQ(BallFlyingToPhysics, offered->state) << "it flies back";
            EXPECT_EQ(2, distributor->ballCount);
            EXPECT_EQ(offered, distributor->column[0]);
        }
        // Clears the toys of this case before the next is built.
        levelManager->destroyLevel();
    }
}

TEST_F(Rules, ABallDroppedBesideTheFunnelFliesBackAndCanBeDraggedAgain)
{
    game.addFunnel(FunnelAt);
    Distributor* distributor = game.addDistributor(DistributorAt, BallRed, 1);
    game.startLevel();
    // Ten frames of 100 ms let the offered ball settle on its distributor.
    game.frames(100, 10);
    Ball* ball = distributor->column[0];
    // The rest point is 9.5 below the distributor, (-30, 10.5, 0).
    const core::vector3df rest = DistributorAt - core::vector3df(0.f, 9.5f, 0.f);
    ASSERT_NEAR(rest.Y, ball->getPosition().Y, 0.1f) << "the offered ball rests on its distributor";

    // (25, 10, 0) is far from the funnel at (0, -10, 0), so the drag ends with a refused drop.
    game.dragTo(ball, core::vector3df(25.f, 10.f, 0.f));
    EXPECT_EQ(0, gameLogic->toyDragger->dragging);
    EXPECT_EQ(BallFlyingToPhysics, ball->state);
    game.frames(100, 20);  // long frames: the flight must still end on its target
    EXPECT_EQ(BallActive, ball->state);
    EXPECT_NEAR(rest.X, ball->getPosition().X, 0.1f);
    EXPECT_NEAR(rest.Y, ball->getPosition().Y, 0.1f);
    EXPECT_EQ(0, ball->inPlay);

    // FunnelAt + (1, 6) is (1, -4, 0), inside the drop rule, so this drag takes the ball into
    // play.
    game.dragTo(ball, FunnelAt + core::vector3df(1.f, 6.f, 0.f));
    EXPECT_EQ(1, ball->inPlay) << "dragged again, this time into the funnel";
    // The only ball has left, so the count falls from 1 to 0.
    EXPECT_EQ(0, distributor->ballCount);
}

TEST_F(Rules, TheOfferedBallStaysPutWhenABallInPlayPassesItsDistributor)
{
    Distributor* distributor = game.addDistributor(DistributorAt, BallRed, 2);
    game.startLevel();
    // Sixty frames of 16 ms let the offered ball settle before its height is taken.
    game.frames(16, 60);
    Ball* offered = distributor->column[0];
    const f32 restY = offered->getPosition().Y;

    // A ball in play falls past the distributor: it enters the distributor's
    // box and leaves it again, below.
    Ball* passing = distributor->column[1];
    // The second ball is taken out of the column by hand so it acts as a ball in play, not a
    // waiting one.
    distributor->column.pop_back();
    // (-27, 22, 0): just above and beside the distributor, so the ball's fall crosses it.
    passing->setPosition(DistributorAt + core::vector3df(3.f, 2.f, 0.f), true);
    passing->addBodiesToWorld();
    passing->enterPlay();
    // 150 frames of 16 ms, 2.4 s, for the passing ball to fall clear.
    game.frames(16, 150);
    ASSERT_LT(passing->getPosition().Y, DistributorAt.Y - 20.f) << "the passing ball has gone by";
    EXPECT_NEAR(restY, offered->getPosition().Y, 0.1f);
    // The distributor still has only the offered ball's bodies in the world.
    EXPECT_EQ(1, distributor->bodiesInWorld);
}

TEST_F(Rules, TwoDistributorsOfOneColourEachGiveTheirOwnBalls)
{
    game.addFunnel(FunnelAt);
    // The first distributor starts with no balls and an empty column.
    Distributor* first = game.addDistributor(DistributorAt, BallGreen, 0);
    Distributor* second = game.addDistributor(DistributorAt + core::vector3df(20.f, 0.f, 0.f), BallGreen, 2);
    game.startLevel();
    Ball* offered = second->column[0];
    offered->setPosition(FunnelAt + core::vector3df(0.f, 5.f, 0.f), true);
    gameLogic->dropBall(offered);  // the first, empty, column must not be touched
    EXPECT_EQ(1, offered->inPlay);
    EXPECT_EQ(0, first->ballCount);
    EXPECT_EQ(1, second->ballCount);
    // The second distributor's remaining ball becomes the offered one.
    EXPECT_EQ(PickDraggable, second->column[0]->pickFlags);
}

// The check every 4000 ms: won when the level has collectors and none is
// open (a level without one has nothing to win), lost when the distributors
// are empty and no ball in play is left above the floor.
TEST_F(Rules, TheLevelEndCheckWinsLosesOrWaits)
{
    // Waits means the level is still LevelPlaying after the check; Won and Lost are told apart by
    // whether level 7 was recorded as completed.
    enum Outcome { Waits, Won, Lost };
    struct Case {
        const char* name;
        int collectors;       // open collectors; -1 for one that is complete
        int waitingBalls;
        f32 ballInPlayY;      // 0: no ball in play
        Outcome outcome;
    };
    const Case cases[] = {
        {"no collectors", 0, 3, 0.f, Waits},
        {"every collector complete", -1, 3, 0.f, Won},
        {"distributors empty, no ball left", 1, 0, 0.f, Lost},
        {"a ball still alive", 1, 0, 10.f, Waits},
        {"the last ball below the floor", 1, 0, -59.f, Lost},
        {"balls still waiting", 1, 2, 0.f, Waits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Level 7 is set so `isCompleted(7)` can tell a win from a loss.
        userProgress->currentLevel = 7;
        userProgress->mode = 0;
        // One ball more than waiting, so it can be taken out as the ball in play; for "a ball
        // still alive" the single ball is taken and none waits.
        Distributor* distributor = game.addDistributor(DistributorAt, BallRed, c.waitingBalls + 1);
        // 0 adds no collector, -1 adds one marked complete, 1 adds one still open.
        if (c.collectors != 0) {
            Collector* collector = game.addCollector(core::vector3df(30.f, -30.f, 0.f), BallRed);
            collector->complete = c.collectors < 0 ? 1 : 0;
        }
        game.startLevel();
        // The extra ball is taken out of the column as a drop would.
        Ball* extra = distributor->column.back();
        distributor->column.pop_back();
        --distributor->ballCount;
        // At a Y of 0 the extra ball only leaves the column and never enters play.
        if (c.ballInPlayY != 0.f) {
            extra->setPosition(core::vector3df(60.f, c.ballInPlayY, 0.f), true);
            extra->enterPlay();
        }
        // 39 frames of 100 ms reach 3900 ms, still short of the check.
        game.frames(100, 39);
        EXPECT_EQ(LevelPlaying, levelManager->state) << "no check before 4000 ms";
        // Two more frames reach 4100 ms, past the first check.
        game.frames(100, 2);
        const Outcome seen = levelManager->state == LevelPlaying ? Waits
                             : userProgress->isCompleted(7)      ? Won
                                                                 : Lost;
        EXPECT_EQ(c.outcome, seen);
        levelManager->destroyLevel();
        // Clears and reloads a savegame with no completed levels, so the next case's
        // `isCompleted(7)` starts false.
        userProgress->savegame.Clear();
        userProgress->readSavegameText("<savegame><user points=\"0\"/></savegame>");
    }
}

// A ball caught by a mag is out of play; while a subtoy can still signal the
// mag to drop it, the level is not lost with it hanging there.
TEST_F(Rules, ABallHeldInAMagIsAliveWhileASignalCanDropIt)
{
    // Writes a mesh for the mag so that its `create()` can succeed.
    writeFixtureMesh("Data/Mesh/mag.x", {{"Mag", {-2, -2, -1}, {2, 2, 1}, {}}});
    for (s32 signalled : {1, 0}) {
        SCOPED_TRACE(signalled ? "mag with a subtoy" : "mag without a subtoy");
        Distributor* distributor = game.addDistributor(DistributorAt, BallRed, 1);
        game.addCollector(core::vector3df(30.f, -30.f, 0.f), BallRed);
        Mag* mag = new Mag(levelToyContext());
        ASSERT_TRUE(mag->create());
        mag->setPosition(core::vector3df(0.f, 0.f, 0.f), true);
        // Set before the mag joins the toy manager, so the first level-end check sees it.
        mag->signalControlled = signalled;
        gameLogic->toyManager->add(mag);
        game.startLevel();
        Ball* ball = distributor->column.back();
        distributor->column.pop_back();
        --distributor->ballCount;
        // Three above the mag at the origin, so the ball falls into it.
        ball->setPosition(core::vector3df(0.f, 3.f, 0.f), true);
        ball->enterPlay();
        // 41 frames of 100 ms pass the first check at 4000 ms.
        game.frames(100, 41);
        ASSERT_EQ(ball, mag->heldBall);
        // With no ball waiting and the only ball held, the level is still playing only when the
        // mag can be signalled.
        EXPECT_EQ(signalled ? LevelPlaying : LevelFinished, levelManager->state);
        levelManager->destroyLevel();
    }
}

TEST_F(Rules, ALevelWhoseFileDidNotLoadIsNeverWon)
{
    // With no levels known, level 0 has no file to load.
    userProgress->levels.clear();
    userProgress->currentLevel = 0;
    stateManager->command(CmdStartLevel, 0);
    EXPECT_EQ(LevelNone, levelManager->state) << "no empty level is left running";
    // 20 frames of 500 ms, 10 s, long past the first level-end check.
    game.frames(500, 20);
    EXPECT_EQ(LevelNone, levelManager->state);
    EXPECT_FALSE(userProgress->isCompleted(0));
}

TEST_F(Rules, PointsAreKeptEvenWithoutALoadedSavegame)
{
    // The fixture's savegame file does not exist: no progress, but a document to count in.
    EXPECT_EQ(0, userProgress->points());
    ASSERT_NE(nullptr, textManager);
    // Counted first, so the gain's text can be found as the last item.
    const size_t textsBefore = textManager->items.size();
    // `addPoints` returns 1 when the points are applied.
    EXPECT_EQ(1, gameLogic->addPoints(25, core::position2di(10, 10)));
    EXPECT_EQ(25, userProgress->points());
    ASSERT_EQ(textsBefore + 1, textManager->items.size()) << "the gain rises as a text";
    EXPECT_EQ(std::wstring(L"+25 points"), textManager->items.back()->text);

    struct Spend {
        s32 before;
        bool made;
        s32 after;
    };
    // A spend of 100 needs more than 100 points: at 100 and at 0 it is refused, at 101 it leaves
    // 1.
    const Spend spends[] = {{100, false, 100}, {101, true, 1}, {0, false, 0}};
    for (const Spend& s : spends) {
        // Sets the points to `before` by the difference; from 25 to 100 that is +75.
        userProgress->changePoints(s.before - userProgress->points());
        EXPECT_EQ(s.made ? 1 : 0, gameLogic->addPoints(-100, core::position2di(-160, 45))) << s.before;
        EXPECT_EQ(s.after, userProgress->points()) << s.before;
        if (s.made) {
            EXPECT_EQ(std::wstring(L"-100 points"), textManager->items.back()->text);
            // An x of -160 puts the text's left edge at 640.
            EXPECT_EQ(640, textManager->items.back()->rect.UpperLeftCorner.X) << "x -160 counts from the right";
        }
    }

    // In a help level `addPoints` returns 0 and the points stay at the 0 left by the last spend.
    gameLogic->helpLevel = 1;
    EXPECT_EQ(0, gameLogic->addPoints(25, core::position2di(10, 10))) << "no points in help levels";
    EXPECT_EQ(0, userProgress->points());
}

}  // namespace
