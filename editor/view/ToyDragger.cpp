/*
 * Drags a toy across the plane z = 1. begin records the toy's offset from the cursor's point on
 * the plane, move keeps that offset on each call, and end or forget stops the drag.
 */
#include "editor/view/ToyDragger.h"

#include "editor/app/EditorGlobals.h"
#include "editor/toys/Toy.h"
#include "editor/view/CameraController.h"

using namespace irr;

namespace editor {

namespace {

core::vector2df cursorPoint()
{
    f32 x = 0.f, y = 0.f;
    const core::position2di at = cursorPosition();
    if (cameraController)
        cameraController->screenToWorld(at.X, at.Y, x, y);
    return core::vector2df(x, y);
}

}  // namespace

void ToyDragger::begin(Toy* dragged)
{
    if (active || !dragged)
        return;
    toy = dragged;
    active = 1;
    const core::vector2df p = cursorPoint();
    // Example: a toy at (10, 5) with the cursor at (8, 5) gives an offset of (2, 0), so the toy
    // does not jump onto the cursor.
    offsetX = toy->position.X - p.X;
    offsetY = toy->position.Y - p.Y;
}

void ToyDragger::move()
{
    if (!active || !toy)
        return;
    const core::vector2df p = cursorPoint();
    toy->setPosition(core::vector3df(p.X + offsetX, p.Y + offsetY, 0.f));
    toy->refreshPanel();
}

void ToyDragger::end()
{
    active = 0;
    toy = nullptr;
}

void ToyDragger::forget(Toy* gone)
{
    if (!gone || gone == toy)
        end();
}

}  // namespace editor
