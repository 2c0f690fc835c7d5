#pragma once
// The editor's one camera: it glides toward a destination; the right
// button pans it across the level, the wheel moves it nearer or farther,
// Space sends it back to the start view.
#include <irrlicht.h>

namespace editor {

class CameraController {
public:
    // The cursor's point on the plane z = 1, in front of which the toys
    // stand; false (outputs unchanged) when the ray runs parallel to it.
    bool screenToWorld(irr::s32 x, irr::s32 y, irr::f32& outX, irr::f32& outY) const;
    // The start view at once, with a new camera node.
    bool createCamera();
    void update(irr::u32 elapsedMs);
    void goHome();
    void beginDrag();
    void drag();
    void zoom(irr::f32 wheel);

    irr::scene::ICameraSceneNode* node = nullptr;
    irr::core::vector3df position;
    irr::core::vector3df target;
    irr::core::vector3df destinationPosition;
    irr::core::vector3df destinationTarget;
    irr::s32 panning = 0;
    irr::f32 panStartX = 0.f;
    irr::f32 panStartY = 0.f;

private:
    bool cursorOnPlane(irr::f32& x, irr::f32& y) const;
};

// The cursor in window pixels, from the device (0, 0 without one).
irr::core::position2di cursorPosition();

}  // namespace editor
