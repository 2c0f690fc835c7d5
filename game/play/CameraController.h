#pragma once
// The game's one camera: looks at the machine from the front and glides
// toward its destinations; the wheel zooms, a right-button drag pans inside
// the level's camera area, the space bar sends it home.
#include <irrlicht.h>

class CameraController {
public:
    CameraController();

    bool createCamera();
    // Starts 30 units closer and glides back out to the home view.
    void reset();
    void update(irr::u32 deltaMs);
    void zoom(irr::f32 wheel);
    void drag();
    // The cursor's point on the plane z = 1; the outputs stay unchanged
    // when the ray is parallel to the plane.
    void screenToWorld(irr::s32 x, irr::s32 y, irr::f32& outX, irr::f32& outY) const;

    irr::scene::ICameraSceneNode* node = nullptr;
    irr::core::vector3df position;
    irr::core::vector3df target;
    irr::core::vector3df destinationPosition;
    irr::core::vector3df destinationTarget;
    irr::core::vector3df areaMin;
    irr::core::vector3df areaMax;
    irr::s32 panning = 0;
    irr::f32 panStartX = 0.f;
    irr::f32 panStartY = 0.f;

    static const irr::core::vector3df HomePosition;
};
