/*
 * Keeps the editor camera's current and destination position and target. Input methods only move
 * the destinations, and update, called each frame with the elapsed time, glides the current values
 * toward them and moves the node. Panning projects the cursor onto the plane z = 1 and shifts both
 * destinations by how far that point moved.
 */
#include "editor/view/CameraController.h"

#include "editor/app/EditorGlobals.h"
#include "extensions/CameraGlide.h"

using namespace irr;

namespace editor {

namespace {

const core::vector3df StartPosition(0, 15, -100);
const core::vector3df StartTarget(0, 0, 0);
const f32 GlidePerMs = 0.005f;
const f32 WheelStep = 5.f;

}  // namespace

core::position2di cursorPosition()
{
    if (!device || !device->getCursorControl())
        return core::position2di(0, 0);
    return device->getCursorControl()->getPosition();
}

bool CameraController::screenToWorld(s32 x, s32 y, f32& outX, f32& outY) const
{
    if (!collisionManager)
        return false;
    const core::line3df ray = collisionManager->getRayFromScreenCoordinates(core::position2di(x, y));
    const core::vector3df normal(0, 0, 1);
    const core::vector3df direction = ray.end - ray.start;
    const f32 across = normal.dotProduct(direction);
    if (across == 0.f)
        return false;
    // Solves start.Z + t * direction.Z = 1; for a ray from z = -100 to z = 900, t is 101 / 1000 =
    // 0.101, landing on z = 1.
    const f32 t = -(normal.dotProduct(ray.start) - 1.f) / across;
    const core::vector3df p = ray.start + direction * t;
    outX = p.X;
    outY = p.Y;
    return true;
}

bool CameraController::cursorOnPlane(f32& x, f32& y) const
{
    x = 0.f;
    y = 0.f;
    const core::position2di at = cursorPosition();
    return screenToWorld(at.X, at.Y, x, y);
}

bool CameraController::createCamera()
{
    // The start view is set even without a scene manager, so update and goHome still have values
    // to work from.
    position = destinationPosition = StartPosition;
    target = destinationTarget = StartTarget;
    if (!sceneManager)
        return false;
    node = sceneManager->addCameraSceneNode(nullptr, position, target, -1, true);
    node->setFOV(50.f * core::DEGTORAD);
    return true;
}

void CameraController::update(u32 elapsedMs)
{
    const f32 k = tolvar::glideShare(elapsedMs, GlidePerMs);
    if (tolvar::glideStep(position, destinationPosition, k) && node)
        node->setPosition(position);
    if (tolvar::glideStep(target, destinationTarget, k) && node)
        node->setTarget(target);
}

void CameraController::goHome()
{
    destinationPosition = StartPosition;
    destinationTarget = StartTarget;
}

void CameraController::beginDrag()
{
    if (panning)
        return;
    f32 x = panStartX, y = panStartY;
    // A cursor that misses the plane keeps the previous pan start.
    if (cursorOnPlane(x, y)) {
        panStartX = x;
        panStartY = y;
    }
    panning = 1;
}

void CameraController::drag()
{
    if (!panning)
        return;
    f32 x = 0.f, y = 0.f;
    cursorOnPlane(x, y);
    // Both destinations move against the cursor's motion on the plane, which keeps the grabbed
    // point under the cursor; the start then follows the cursor, so each call adds only the latest
    // step.
    const core::vector3df d(panStartX - x, panStartY - y, 0.f);
    destinationTarget += d;
    destinationPosition += d;
    panStartX = x;
    panStartY = y;
}

void CameraController::zoom(f32 wheel)
{
    // Target and position move together, so the view direction is unchanged; from the start view a
    // positive wheel brings the camera nearer z = 0.
    destinationPosition.Z += WheelStep * wheel;
    destinationTarget.Z += WheelStep * wheel;
}

}  // namespace editor
