#pragma once
// The three quad layouts of our particle drawers.
#include "extensions/ParticleDrawer.h"

// Faces the camera; `rotation.X` spins the quad (radians) about the view direction.
class CBillboardParticleDrawer : public CParticleDrawer
{
public:
    void buildParticleQuad(irr::u32& quadIndex, const irr::scene::particle::Particle& particle,
                           const irr::core::vector3df& d, const irr::core::matrix4& view) override;
};

// Lies in the plane whose normal is (0, -1, 0) turned by `rotation` (Euler degrees).
class COrientedParticleDrawer : public CParticleDrawer
{
public:
    void buildParticleQuad(irr::u32& quadIndex, const irr::scene::particle::Particle& particle,
                           const irr::core::vector3df& d, const irr::core::matrix4& view) override;
};

// Stretched along the particle's velocity (or its rotation, used as a direction).
class CTrailParticleDrawer : public CParticleDrawer
{
public:
    enum { AnchorCentred = 0, AnchorForward = 1, AnchorBackward = 2 };

    CTrailParticleDrawer(irr::u32 anchorMode, bool alignToRotation, bool scaleWithSpeed)
        : anchorMode(anchorMode), alignToRotation(alignToRotation), scaleWithSpeed(scaleWithSpeed)
    {
    }
    void buildParticleQuad(irr::u32& quadIndex, const irr::scene::particle::Particle& particle,
                           const irr::core::vector3df& d, const irr::core::matrix4& view) override;

    irr::u32 anchorMode;
    bool alignToRotation;
    bool scaleWithSpeed;
};
