#pragma once
// Decides when a drawer's particles are born and with which values.
// Not the engine's irr::scene::IParticleEmitter: always name this one in full.
#include <irrlicht.h>
#include "extensions/EmitterRegion.h"
#include "extensions/Particle.h"

namespace irr {
namespace scene {
namespace particle {

class IParticleEmitter : public IReferenceCounted
{
public:
    virtual ~IParticleEmitter() {}

    // Emits at most one particle into `particles`, taking spares from `pool` first.
    virtual void emit(const core::matrix4& transformation, ParticleList& particles, ParticleList& pool,
                      u32 timeMs, f32 timeStep, const core::array<SParticleUV>& uvs) = 0;

    IEmitterRegion* region = nullptr;  // owned
    f32 emitAccumulator = 0;           // seconds since the last rate-mode particle
    core::vector3di maxAngle;          // whole degrees about X, Y, Z
    u32 maxCount = 0;                  // 0: no limit
    u32 emittedCount = 0;
    u32 minRate = 0;  // particles per second; 0 selects burst mode
    u32 maxRate = 0;
    core::vector3df velocity;
    core::vector3df rotation;
    core::vector3df rotationSpeed;
    core::dimension2df minSize;
    core::dimension2df maxSize;
    core::dimension2df sizeSpeed;
    video::SColor minColor;
    video::SColor maxColor;
    u32 minLife = 0;  // milliseconds
    u32 maxLife = 0;

    // Whether a particle is due after this time step; counts it when it is.
    bool shouldEmit(f32 timeStep);
    // `base` turned by a random angle within maxAngle about each axis.
    core::vector3df getRandomDirection(const core::vector3df& base);
    // A spare particle from the front of the pool, or a new one; null when memory runs out.
    Particle* obtainParticle(ParticleList& pool, const core::vector3df& position, const core::vector3df& vel,
                             const core::vector3df& rot, const core::vector3df& rotSpeed,
                             const core::dimension2df& size, const core::dimension2df& sizeSpd,
                             const video::SColor& color, u32 spawnMs, u32 deathMs);
};

}  // namespace particle
}  // namespace scene
}  // namespace irr

// The emitter every drawer uses: particles from the node's position.
class CParticleEmitter : public irr::scene::particle::IParticleEmitter
{
public:
    CParticleEmitter(const irr::core::vector3df& rotation, const irr::core::vector3df& rotationSpeed,
                     const irr::core::vector3df& velocity, const irr::core::vector3di& maxAngle,
                     const irr::u32& minRate, const irr::u32& maxRate, const irr::u32& maxCount,
                     const irr::u32& minLife, const irr::u32& maxLife, const irr::core::dimension2df& minSize,
                     const irr::core::dimension2df& maxSize, const irr::core::dimension2df& sizeSpeed,
                     const irr::video::SColor& minColor, const irr::video::SColor& maxColor);
    ~CParticleEmitter() override;

    void emit(const irr::core::matrix4& transformation, irr::scene::particle::ParticleList& particles,
              irr::scene::particle::ParticleList& pool, irr::u32 timeMs, irr::f32 timeStep,
              const irr::core::array<irr::scene::particle::SParticleUV>& uvs) override;

    // Creates one particle at `point` and appends it to `particles`.
    virtual void emitParticle(const irr::core::vector3df& point, const irr::core::matrix4& transformation,
                              irr::scene::particle::ParticleList& particles,
                              irr::scene::particle::ParticleList& pool, irr::u32 timeMs,
                              const irr::core::array<irr::scene::particle::SParticleUV>& uvs);
};
