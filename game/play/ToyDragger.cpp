/*
 * Moves a carried toy with the cursor. begin takes the toy's bodies out of the physics world, and
 * move places its node under the cursor on the play plane. drop either hands a ball to the game
 * logic or puts any other toy's bodies back at the new spot, while cancel only clears the
 * dragger's own state.
 */
#include "play/ToyDragger.h"

#include "play/CameraController.h"
#include "play/GameLogic.h"
#include "app/Globals.h"
#include "Types.h"
#include "toys/Ball.h"

using namespace irr;

core::vector3df cursorOnPlayPlane()
{
    f32 x = 0.f, y = 0.f;
    if (device && cameraController) {
        const core::position2di cursor = device->getCursorControl()->getPosition();
        cameraController->screenToWorld(cursor.X, cursor.Y, x, y);
    }
    // Toys stand on z = 0, one unit in front of the plane the cursor is read on.
    return core::vector3df(x, y, 0.f);
}

void ToyDragger::begin(Toy* carried)
{
    if (dragging || !carried)
        return;
    toy = carried;
    dragging = 1;
    toy->removeBodiesFromWorld();
}

void ToyDragger::move()
{
    if (!toy || !toy->node)
        return;
    toy->node->setPosition(cursorOnPlayPlane());
    toy->node->updateAbsolutePosition();
    toy->updateBoundingBox();
}

void ToyDragger::drop()
{
    if (!dragging || !toy) {
        cancel();
        return;
    }
    Toy* dropped = toy;
    // Cleared before the toy is handled, so the dragger is already idle whatever the drop leads
    // to.
    cancel();
    if (dropped->node) {
        dropped->node->setPosition(cursorOnPlayPlane());
        dropped->node->updateAbsolutePosition();
    }
    dropped->syncBodiesToNode();
    if (dropped->type == ToyBall) {
        if (gameLogic)
            gameLogic->dropBall(static_cast<Ball*>(dropped));
        return;
    }
    dropped->stopBodies();
    dropped->addBodiesToWorld();
}

void ToyDragger::cancel()
{
    toy = nullptr;
    dragging = 0;
}
