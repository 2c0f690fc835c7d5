/*
 * Tests how the mouse picks and drags toys in a started game. Each test builds a LogicScene with
 * one yellow distributor of two balls, starts the level and lets 30 frames pass, then takes
 * column[0] as the offered ball and column[1] as the waiting one. Presses and moves go through
 * LogicScene's device event path, while some cases set the cursor and call GameLogic::pickToy
 * directly. Boxes with chosen IDs placed in front of the ball check which nodes picking looks
 * through. Further cases cover level states, pause, level destruction and the hover beams between
 * linked funnels.
 */
#include <gtest/gtest.h>

#include "play/GameLogic.h"
#include "app/Globals.h"
#include "LogicScene.h"
#include "play/ToyDragger.h"
#include "Types.h"
#include "extensions/CBeamNode.h"
#include "toys/Ball.h"
#include "toys/Collector.h"
#include "toys/Distributor.h"
#include "toys/Funnel.h"
#include "app/Globals.h"
#include "level/LevelManager.h"
#include "play/CameraController.h"
#include "app/StateManager.h"
#include "toys/ToyManager.h"

using namespace irr;

namespace {

class Picking : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With the shelf floor 9.5 below the origin, a distributor at y 9.5 holds its offered ball
        // near y 0.
        distributor = game.addDistributor(core::vector3df(0.f, 9.5f, 0.f), BallYellow, 2);
        game.startLevel();
        // 30 frames of 16 ms, about half a second, let both balls settle into the column before it
        // is read.
        game.frames(16, 30);
        offered = distributor->column[0];
        waiting = distributor->column[1];
    }

    // A box between the camera and the offered ball.
    scene::ISceneNode* boxInFront(s32 id)
    {
        // Size 6 is wide enough to cover the ball's pixel from 20 units along negative z.
        scene::ISceneNode* box = sceneManager->addCubeSceneNode(6.f, nullptr, id, offered->getPosition() + core::vector3df(0, 0, -20));
        // Animating updates the new node's absolute transform, so a ray pick finds it at its
        // place.
        game.scene.animate();
        return box;
    }

    LogicScene game;
    Distributor* distributor = nullptr;
    Ball* offered = nullptr;
    Ball* waiting = nullptr;
};

TEST_F(Picking, APressOnTheOfferedBallStartsADragThatFollowsTheMouse)
{
    const core::position2di at = game.screenOf(offered->getPosition());
    game.press(at);
    // The press alone starts the drag. No frame runs in between.
    ASSERT_EQ(1, gameLogic->toyDragger->dragging);
    EXPECT_EQ(offered, gameLogic->toyDragger->toy);
    EXPECT_EQ(0, offered->bodiesInWorld) << "a carried ball is out of the physics world";
    // The target is given on the cursor plane z 1. The carried ball follows at z 0 without a frame
    // being run.
    game.moveMouse(game.screenOf(core::vector3df(12.f, 3.f, 1.f)));
    EXPECT_NEAR(12.f, offered->getPosition().X, 0.2f);
    EXPECT_NEAR(3.f, offered->getPosition().Y, 0.2f);
    EXPECT_EQ(0.f, offered->getPosition().Z);
}

TEST_F(Picking, DecorativeNodesInFrontDoNotHideAToy)
{
    // ID -1 (sky, land, lights) shares every bit with the masks.
    scene::ISceneNode* globe = boxInFront(-1);
    device->getCursorControl()->setPosition(game.screenOf(offered->getPosition()));
    EXPECT_EQ(offered, gameLogic->pickToy(GameLogic::PickMaskPress));
    EXPECT_TRUE(globe->isVisible()) << "the looked-through node is shown again";
    game.press(game.screenOf(offered->getPosition()));
    EXPECT_EQ(1, gameLogic->toyDragger->dragging);
}

TEST_F(Picking, MasksDecideWhatAPressOrAHoverFinds)
{
    struct Case {
        const char* name;
        bool front;        // a node in front of the ball, with this ID
        s32 frontId;
        s32 mask;
        bool findsBall;
    };
    const Case cases[] = {
        {"press on a draggable ball", false, 0, GameLogic::PickMaskPress, true},
        {"hover looks only for linked toys", false, 0, GameLogic::PickMaskHover, false},
        {"a plain toy node in front is looked through", true, 0, GameLogic::PickMaskPress, true},
        {"a draggable node in front is nearer", true, PickDraggable, GameLogic::PickMaskPress, false},
        {"a beam in front is looked through", true, scene::CBeamNode::NodeId, GameLogic::PickMaskPress, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case removes its box afterwards, so the next case starts with a clear view.
        scene::ISceneNode* front = c.front ? boxInFront(c.frontId) : nullptr;
        // The cursor is placed rather than posted as an event, because pickToy is called directly
        // here.
        device->getCursorControl()->setPosition(game.screenOf(offered->getPosition()));
        EXPECT_EQ(c.findsBall, gameLogic->pickToy(c.mask) == offered);
        if (front)
            front->remove();
    }
}

TEST_F(Picking, TheMouseReachesTheGameAndTheCameraOnlyWhilePlaying)
{
    // Playing comes last: a drag started in it would still be under way in any state tested after
    // it.
    const s32 states[] = {LevelNone, LevelPaused, LevelFinished, LevelPlaying};
    for (s32 state : states) {
        SCOPED_TRACE(testing::Message() << "state " << state);
        levelManager->state = state;
        const bool playing = state == LevelPlaying;
        const f32 zoomBefore = cameraController->destinationPosition.Z;
        SEvent wheel{};
        wheel.EventType = EET_MOUSE_INPUT_EVENT;
        wheel.MouseInput.Event = EMIE_MOUSE_WHEEL;
        wheel.MouseInput.Wheel = 1.f;
        device->postEventFromUser(wheel);
        // The wheel changes the camera's destination z only while playing.
        EXPECT_EQ(playing, cameraController->destinationPosition.Z != zoomBefore);
        game.press(game.screenOf(offered->getPosition()));
        EXPECT_EQ(playing ? 1 : 0, gameLogic->toyDragger->dragging);
    }
}

TEST_F(Picking, DestroyingTheLevelEndsADragWithoutADrop)
{
    game.press(game.screenOf(offered->getPosition()));
    ASSERT_EQ(1, gameLogic->toyDragger->dragging);
    // Destroying the level deletes its balls, so the dragger must drop both its flag and its
    // pointer.
    stateManager->command(CmdDestroyLevel, 0);
    EXPECT_EQ(0, gameLogic->toyDragger->dragging);
    EXPECT_EQ(nullptr, gameLogic->toyDragger->toy);
    // Set back to Playing so that the following mouse events do reach the dragger.
    levelManager->state = LevelPlaying;
    game.moveMouse(core::position2di(100, 100));  // would touch the deleted ball if the drag were left
    game.release(core::position2di(100, 100));
    EXPECT_EQ(0, gameLogic->toyDragger->dragging);
}

TEST_F(Picking, AWaitingBallIsNotDraggable)
{
    game.press(game.screenOf(waiting->getPosition()));
    EXPECT_EQ(0, gameLogic->toyDragger->dragging);
}

TEST_F(Picking, AReleaseWhilePausedLeavesTheDragUnderWayUntilTheNextReleaseWhilePlaying)
{
    game.press(game.screenOf(offered->getPosition()));
    ASSERT_EQ(1, gameLogic->toyDragger->dragging);
    stateManager->command(CmdPause, 0);
    // Released over x 10 on the cursor plane. While paused, this release must not drop the ball.
    game.release(game.screenOf(core::vector3df(10.f, 0.f, 1.f)));
    EXPECT_EQ(1, gameLogic->toyDragger->dragging) << "a release while paused drops nothing";
    stateManager->command(CmdResume, 0);
    game.moveMouse(game.screenOf(core::vector3df(-8.f, 2.f, 1.f)));
    EXPECT_NEAR(-8.f, offered->getPosition().X, 0.2f) << "the ball still follows the mouse";
    game.release(game.screenOf(core::vector3df(-8.f, 2.f, 1.f)));
    EXPECT_EQ(0, gameLogic->toyDragger->dragging);
    EXPECT_EQ(BallFlyingToPhysics, offered->state) << "dropped beside every funnel, it flies back";
}

TEST_F(Picking, HoveringALinkedToyShowsTwoBeamsToItsPartnerUntilTheCursorLeaves)
{
    Funnel* toy = game.addFunnel(core::vector3df(20.f, -10.f, 0.f));
    Funnel* partner = game.addFunnel(core::vector3df(-20.f, 0.f, 4.f));
    toy->link(partner);
    game.scene.animate();
    ASSERT_FALSE(gameLogic->hoverBeam1->isVisible());

    game.moveMouse(game.screenOf(toy->getPosition()));
    ASSERT_TRUE(gameLogic->hoverBeam1->isVisible());
    EXPECT_TRUE(gameLogic->hoverBeam2->isVisible());
    // The corner takes the toy's x and the partner's y and z. For toy (20, -10, 0) and partner
    // (-20, 0, 4), that gives (20, 0, 4).
    const core::vector3df corner(20.f, 0.f, 4.f);
    EXPECT_EQ(toy->getPosition(), gameLogic->hoverBeam1->lineStart);
    EXPECT_EQ(corner, gameLogic->hoverBeam1->lineEnd);
    EXPECT_EQ(corner, gameLogic->hoverBeam2->lineStart);
    EXPECT_EQ(partner->getPosition(), gameLogic->hoverBeam2->lineEnd);

    game.moveMouse(game.screenOf(offered->getPosition()));
    EXPECT_FALSE(gameLogic->hoverBeam1->isVisible()) << "a ball is not linked: the beams go";
    EXPECT_FALSE(gameLogic->hoverBeam2->isVisible());
}

TEST_F(Picking, ALinkShownWhenTheLevelEndsGoesWithItAndStaysOutOfTheNextLevel)
{
    Funnel* toy = game.addFunnel(core::vector3df(20.f, -10.f, 0.f));
    toy->link(game.addFunnel(core::vector3df(-20.f, 0.f, 0.f)));
    game.addCollector(core::vector3df(30.f, -30.f, 0.f), BallYellow)->complete = 1;
    game.scene.animate();
    const core::position2di overToy = game.screenOf(toy->getPosition());
    // Either beam counts, so a check only passes as hidden once both are hidden.
    auto beamsShown = [] { return gameLogic->hoverBeam1->isVisible() || gameLogic->hoverBeam2->isVisible(); };

    game.moveMouse(overToy);
    ASSERT_TRUE(beamsShown());
    // Its one collector full: the check finds the level won.
    gameLogic->checkLevelEnd();
    ASSERT_EQ(LevelFinished, levelManager->state);
    EXPECT_FALSE(beamsShown()) << "the mouse no longer reaches the level to take them down";

    // Starting again puts the state back to Playing, so hovering shows the beams anew.
    game.startLevel();
    game.moveMouse(overToy);
    ASSERT_TRUE(beamsShown());
    // Started again without moving the mouse, the new level must clear the beams the earlier one
    // showed.
    game.startLevel();
    EXPECT_FALSE(beamsShown()) << "a level starts without a link of the one before";

    game.moveMouse(overToy);
    ASSERT_TRUE(beamsShown());
    stateManager->command(CmdDestroyLevel, 0);
    EXPECT_FALSE(beamsShown()) << "leaving the level from the pause menu takes them down too";
}

}  // namespace
