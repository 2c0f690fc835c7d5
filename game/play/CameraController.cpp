/*
 * Drives the single scene camera. The current position and target glide toward destination values
 * in update, while zoom and drag change only the destinations. The node must come from
 * createCamera first; reset and update skip it while it is null. The shared engine globals (scene
 * manager, device, collision manager) are used directly.
 */
#include "play/CameraController.h"

#include "app/Globals.h"
#include "extensions/CameraGlide.h"

using namespace irr;

const core::vector3df CameraController::HomePosition(0.f, 15.f, -100.f);

namespace {

const f32 GlidePerMs = 0.005f;
const f32 ZoomStep = 5.f;
// The wheel moves the view target along z between these.
const f32 ZoomInLimitZ = 80.f;
const f32 ZoomOutLimitZ = 0.f;
// The position follows a pan by less than the target, so the view turns a little.
const f32 PanPositionShare = 0.7f;

}  // namespace

// The camera area spans -1 to 1 until changed elsewhere, so a pan can move the target by less than
// one unit either way.
CameraController::CameraController()
    : position(HomePosition), target(0.f, 0.f, 0.f), destinationPosition(HomePosition),
      destinationTarget(0.f, 0.f, 0.f), areaMin(-1.f, -1.f, -1.f), areaMax(1.f, 1.f, 1.f)
{
}

bool CameraController::createCamera()
{
    // The last argument makes this the active camera, looking from home at the origin.
    node = sceneManager->addCameraSceneNode(nullptr, HomePosition, core::vector3df(0.f, 0.f, 0.f), -1, true);
    // The engine takes the field of view in radians.
    node->setFOV(50.f * core::DEGTORAD);
    return true;
}

void CameraController::reset()
{
    destinationPosition = HomePosition;
    position = core::vector3df(0.f, 15.f, -70.f);
    target = destinationTarget = core::vector3df(0.f, 0.f, 0.f);
    if (node) {
        node->setPosition(position);
        node->setTarget(target);
    }
}

void CameraController::update(u32 deltaMs)
{
    const f32 k = tolvar::glideShare(deltaMs, GlidePerMs);
    // The node is moved only when glideStep reports that the value changed.
    if (tolvar::glideStep(position, destinationPosition, k) && node)
        node->setPosition(position);
    if (tolvar::glideStep(target, destinationTarget, k) && node)
        node->setTarget(target);
}

void CameraController::zoom(f32 wheel)
{
    // The limit is checked before the step, so a target at z = 80 still moves to 85 before further
    // zooming in stops.
    if (wheel > 0.f && destinationTarget.Z > ZoomInLimitZ)
        return;
    if (wheel < 0.f && destinationTarget.Z < ZoomOutLimitZ)
        return;
    // Position and target move by the same amount, so their distance stays fixed: a wheel value of
    // 1 moves both by 5 along z.
    destinationPosition.Z += ZoomStep * wheel;
    destinationTarget.Z += ZoomStep * wheel;
}

void CameraController::drag()
{
    if (!panning || !device)
        return;
    const core::position2di cursor = device->getCursorControl()->getPosition();
    f32 x = 0.f, y = 0.f;
    screenToWorld(cursor.X, cursor.Y, x, y);
    // The offset is start minus cursor, so the target moves against the cursor's world motion.
    const f32 dx = panStartX - x;
    const f32 dy = panStartY - y;
    const f32 newX = destinationTarget.X + dx;
    // Each axis is checked on its own with strict bounds, so a pan blocked in x can still move in
    // y.
    if (areaMin.X < newX && newX < areaMax.X) {
        destinationTarget.X += dx;
        destinationPosition.X += PanPositionShare * dx;
    }
    const f32 newY = destinationTarget.Y + dy;
    if (areaMin.Y < newY && newY < areaMax.Y) {
        destinationTarget.Y += dy;
        destinationPosition.Y += PanPositionShare * dy;
    }
    // The next drag measures from this point, so each frame applies only its own motion.
    panStartX = x;
    panStartY = y;
}

void CameraController::screenToWorld(s32 x, s32 y, f32& outX, f32& outY) const
{
    if (!collisionManager)
        return;
    const core::line3df ray = collisionManager->getRayFromScreenCoordinates(core::position2di(x, y));
    const core::plane3df plane(core::vector3df(0.f, 0.f, 1.f), core::vector3df(0.f, 0.f, 1.f));
    core::vector3df hit;
    if (plane.getIntersectionWithLine(ray.start, ray.getVector(), hit)) {
        outX = hit.X;
        outY = hit.Y;
    }
}
