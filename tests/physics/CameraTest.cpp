/*
 * Tests the camera controller on a test scene. The fixture makes the global controller and its
 * camera and animates the scene once before each test. The cases check the glide after reset, zoom
 * steps near the limits, mapping screen points back to the plane the toys stand in, and panning
 * held inside an area.
 */
#include <gtest/gtest.h>

#include "play/CameraController.h"
#include "app/Globals.h"
#include "common/TestScene.h"

using namespace irr;

namespace {

class Camera : public ::testing::Test {
protected:
    void SetUp() override
    {
        cameraController = new CameraController();
        cameraController->createCamera();
        scene.animate();
    }
    void TearDown() override
    {
        delete cameraController;
        cameraController = nullptr;
    }
    TestScene scene;
};

}  // namespace

TEST_F(Camera, ResetStartsCloseAndGlidesHomeWithoutOvershootingOnLongFrames)
{
    CameraController& camera = *cameraController;
    camera.reset();
    EXPECT_FLOAT_EQ(-70.f, camera.node->getPosition().Z);
    // Starting at Z -70 with home at -100, half the way in 100 ms gives -70 - 30 / 2 = -85, on
    // both the stored position and the node.
    camera.update(100);  // half the way at 100 ms
    EXPECT_FLOAT_EQ(-85.f, camera.position.Z);
    EXPECT_FLOAT_EQ(-85.f, camera.node->getPosition().Z);

    // A 1 s stall lands on the destination instead of flying past it.
    camera.update(1000);
    EXPECT_FLOAT_EQ(-100.f, camera.position.Z);
    EXPECT_FLOAT_EQ(15.f, camera.position.Y);
    camera.update(1000);
    EXPECT_FLOAT_EQ(-100.f, camera.node->getPosition().Z);

    // A moved target glides too; 5000 ms is long enough to reach it exactly.
    camera.destinationTarget = core::vector3df(8, -4, 10);
    camera.update(5000);
    EXPECT_FLOAT_EQ(8.f, camera.target.X);
    EXPECT_FLOAT_EQ(-4.f, camera.node->getTarget().Y);
}

TEST_F(Camera, ZoomStepsStopJustPastTheLimits)
{
    struct Case {
        f32 targetZ, wheel, expectedZ;
    };
    // Each wheel notch moves target Z by 5, with limits at 0 and 80. A step is taken only from a
    // point not yet past the limit in its direction, so 80 + 1 reaches 85 while 80.5 stays, and -5
    // + 1 returns to 0. The position stays 100 behind the target.
    const Case cases[] = {{0, 1, 5}, {80, 1, 85}, {80.5f, 1, 80.5f}, {0, -1, -5},
                          {-0.5f, -1, -0.5f}, {-5, 1, 0}, {40, 2, 50}};
    for (const Case& c : cases) {
        CameraController& camera = *cameraController;
        camera.destinationTarget.Z = c.targetZ;
        camera.destinationPosition.Z = c.targetZ - 100.f;
        camera.zoom(c.wheel);
        EXPECT_FLOAT_EQ(c.expectedZ, camera.destinationTarget.Z) << "from " << c.targetZ << " by " << c.wheel;
        EXPECT_FLOAT_EQ(c.expectedZ - 100.f, camera.destinationPosition.Z);
    }
}

TEST_F(Camera, ScreenPointsMeetThePlaneInFrontOfTheToys)
{
    for (const core::vector3df& p : {core::vector3df(0, 0, 1), core::vector3df(30, -20, 1), core::vector3df(-12, 25, 1)}) {
        const core::position2di screen = collisionManager->getScreenCoordinatesFrom3DPosition(p);
        // Starting at 99 makes any call that leaves x and y untouched fail.
        f32 x = 99, y = 99;
        cameraController->screenToWorld(screen.X, screen.Y, x, y);
        EXPECT_NEAR(p.X, x, 0.2f);
        EXPECT_NEAR(p.Y, y, 0.2f);
    }
}

TEST_F(Camera, PanMovesOnlyInsideTheArea)
{
    struct Case {
        f32 dx, dy;
        f32 targetX, targetY;  // destination target after the step, from (0, 0)
    };
    // Each axis is judged on its own: a move that would reach or pass the ±10 bounds is dropped,
    // not clamped. So (-12, 9.9) keeps only its Y move, and (10, 0) and (0, -10) don't move at
    // all.
    const Case cases[] = {{5, -3, 5, -3}, {10, 0, 0, 0}, {-12, 9.9f, 0, 9.9f}, {0, -10, 0, 0}};
    for (const Case& c : cases) {
        CameraController& camera = *cameraController;
        camera.areaMin = core::vector3df(-10, -10, -0.005f);
        camera.areaMax = core::vector3df(10, 10, 0.005f);
        camera.destinationTarget = core::vector3df(0, 0, 0);
        camera.destinationPosition = CameraController::HomePosition;
        camera.panning = 1;
        const core::position2di cursor = device->getCursorControl()->getPosition();
        f32 x = 0, y = 0;
        camera.screenToWorld(cursor.X, cursor.Y, x, y);
        // Offsetting the pan start from the cursor's world point makes drag see a move of (dx,
        // dy).
        camera.panStartX = x + c.dx;
        camera.panStartY = y + c.dy;
        camera.drag();
        EXPECT_NEAR(c.targetX, camera.destinationTarget.X, 1e-3f) << c.dx << ", " << c.dy;
        EXPECT_NEAR(c.targetY, camera.destinationTarget.Y, 1e-3f) << c.dx << ", " << c.dy;
        // The position follows the target at 0.7 of its X and Y offset, above the home height of
        // 15.
        EXPECT_NEAR(0.7f * c.targetX, camera.destinationPosition.X, 1e-3f);
        EXPECT_NEAR(15.f + 0.7f * c.targetY, camera.destinationPosition.Y, 1e-3f);
        EXPECT_FLOAT_EQ(x, camera.panStartX) << "the pan start follows the cursor";
    }
    cameraController->panning = 0;
    cameraController->panStartX = 3;
    cameraController->drag();
    EXPECT_FLOAT_EQ(3.f, cameraController->panStartX) << "no pan without the right button";
}
