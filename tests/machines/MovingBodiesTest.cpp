// The bodies of every animated toy stay glued to their mesh buffers while
// the mesh moves: body i sits where the node's transformation times buffer
// i's transformation puts the buffer, mid-animation, at 16 and 100 ms
// frames. A new animated toy adds a row to the table.
#include <gtest/gtest.h>

#include "MachineScene.h"
#include "toys/Ball.h"
#include "toys/Flippers.h"
#include "toys/SignalMachines.h"

using namespace irr;

namespace {

void flip(Toy* toy) { static_cast<Flipper*>(toy)->flip(); }
void signal(Toy* toy)
{
    toy->signalControlled = 1;
    toy->onSignal("subtoy", 0);
}
void turnsOnItsOwn(Toy*) {}

struct AnimatedToy {
    const char* name;
    ToyType type;
    int orientation;
    int kind;
    void (*start)(Toy*);   // sets the toy moving
};

const AnimatedToy AnimatedToys[] = {
    {"dual separator", ToySeparator, OrientLeft, 0, flip},
    {"block separator", ToySeparator, OrientLeft, 1, flip},
    {"trap left", ToyTrap, OrientLeft, 0, flip},
    {"trap right", ToyTrap, OrientRight, 0, flip},
    {"troy left", ToyTroy, OrientLeft, 0, flip},
    {"troy right", ToyTroy, OrientRight, 0, flip},
    {"blocker left", ToyBlocker, OrientLeft, 0, signal},
    {"blocker right", ToyBlocker, OrientRight, 0, signal},
    {"rounder left", ToyRounder, OrientLeft, 0, signal},
    {"rounder right", ToyRounder, OrientRight, 0, signal},
    {"mill up left", ToyMill, OrientLeft, 0, turnsOnItsOwn},
    {"mill up right", ToyMill, OrientRight, 0, turnsOnItsOwn},
    {"mill skew left", ToyMill, OrientLeft, 1, turnsOnItsOwn},
    {"mill skew right", ToyMill, OrientRight, 1, turnsOnItsOwn},
};

const core::vector3df BodyOrigin(0, 10, 0);

// A ball held just over the toy's box: its bodies are in the world.
Ball* ballInReach(MachineScene& scene, Toy* toy)
{
    return scene.dropBall(core::vector3df(toy->box.getCenter().X, toy->box.MaxEdge.Y + 1.5f, 0));
}

TEST(MovingBodies, EveryAnimatedToysBodiesFollowItsBuffersMidAnimation)
{
    for (const AnimatedToy& row : AnimatedToys)
        for (u32 frameMs : {16u, 100u}) {
            SCOPED_TRACE(std::string(row.name) + ", " + std::to_string(frameMs) + " ms frames");
            MachineScene scene;
            Toy* toy = scene.makeToy(row.type, BodyOrigin, row.orientation, row.kind);
            ASSERT_NE(toy, nullptr);
            Ball* ball = ballInReach(scene, toy);
            const core::vector3df holdAt = ball->getPosition();
            row.start(toy);
            const f32 startFrame = toy->node->getFrameNr();
            for (int k = 0; k < 4; ++k) {
                ball->setPosition(holdAt, true);
                ball->stopBodies();
                scene.frame(frameMs);
            }
            scene.step(frameMs);
            ASSERT_EQ(toy->bodiesInWorld, 1);
            EXPECT_NE(toy->node->getFrameNr(), startFrame) << "not moving";
            EXPECT_EQ(bodiesOffTheirBuffers(toy), "");
        }
}

// The mill turns while no ball is near and its bodies are out of the
// world; when a ball comes they come back where the wheel is now.
TEST(MovingBodies, BodiesPutBackByLazyPhysicsComeBackAtTheMeshesPose)
{
    MachineScene scene;
    Toy* mill = scene.makeToy(ToyMill, BodyOrigin, OrientLeft, 0);
    ASSERT_NE(mill, nullptr);
    Ball* ball = ballInReach(scene, mill);
    const core::vector3df near = ball->getPosition();
    scene.frame(16);
    ASSERT_EQ(mill->bodiesInWorld, 1);
    ball->setPosition(near + core::vector3df(0, 30, 0), true);
    scene.frame(16);
    ASSERT_EQ(mill->bodiesInWorld, 0);
    for (int k = 0; k < 60; ++k) {
        ball->setPosition(near + core::vector3df(0, 30, 0), true);
        ball->stopBodies();
        scene.frame(16);
    }
    ball->setPosition(near, true);
    scene.step(16);
    ASSERT_EQ(mill->bodiesInWorld, 1);
    EXPECT_EQ(bodiesOffTheirBuffers(mill), "") << "the bodies came back where the wheel was a second ago";
}

}  // namespace
