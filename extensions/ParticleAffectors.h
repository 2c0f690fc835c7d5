#pragma once
// Affectors change a drawer's live particles a little every frame.
// Not the engine's irr::scene::IParticleAffector: always name this one in full.
#include <irrlicht.h>
#include "extensions/Particle.h"

namespace irr {
namespace scene {
namespace particle {

class IParticleAffector : public IReferenceCounted
{
public:
    virtual ~IParticleAffector() {}
    // Called after the particle aged by timeStep (never 0) and before it moves.
    virtual void affect(Particle* particle, u32 timeMs, f32 timeStep) = 0;
};

// How far through its life a particle is, 0..1.
inline f32 lifeFraction(const Particle& p)
{
    return core::clamp(p.age / p.life, 0.0f, 1.0f);
}

}  // namespace particle
}  // namespace scene
}  // namespace irr

// Fades linearly from the particle's start colour to a target colour over its life.
class ColorAffector : public irr::scene::particle::IParticleAffector
{
public:
    explicit ColorAffector(const irr::video::SColor& target) : target(target) {}
    void affect(irr::scene::particle::Particle* particle, irr::u32 timeMs, irr::f32 timeStep) override;

    irr::video::SColor target;
};

// Fades from the start colour through a middle colour to an end colour (quadratic curve).
class ColorAffectorQ : public irr::scene::particle::IParticleAffector
{
public:
    ColorAffectorQ(const irr::video::SColor& middle, const irr::video::SColor& end) : middle(middle), end(end) {}
    void affect(irr::scene::particle::Particle* particle, irr::u32 timeMs, irr::f32 timeStep) override;

    irr::video::SColor middle;
    irr::video::SColor end;
};

// Bounces a particle off a plane, halving its speed, when this frame's step crosses it.
class PlaneCollisionAffector : public irr::scene::particle::IParticleAffector
{
public:
    explicit PlaneCollisionAffector(const irr::core::plane3df& plane) : plane(plane) {}
    void affect(irr::scene::particle::Particle* particle, irr::u32 timeMs, irr::f32 timeStep) override;

    irr::core::plane3df plane;
};

// Adds a constant acceleration to the velocity.
class GravityAffector : public irr::scene::particle::IParticleAffector
{
public:
    explicit GravityAffector(const irr::core::vector3df& gravity) : gravity(gravity) {}
    void affect(irr::scene::particle::Particle* particle, irr::u32 timeMs, irr::f32 timeStep) override;

    irr::core::vector3df gravity;
};
