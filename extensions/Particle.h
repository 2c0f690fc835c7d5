#pragma once
// One particle of our particle engine, and the texture-coordinate set it
// draws with. Particles are reference counted and pooled by their drawer, so
// a spare particle is re-initialised in place rather than freed.
#include <irrlicht.h>

namespace irr {
namespace scene {
namespace particle {

// Texture coordinates of the four corners of a particle's quad.
struct SParticleUV
{
    core::vector2df corner[4] = {core::vector2df(0, 0), core::vector2df(1, 0), core::vector2df(0, 1),
                                 core::vector2df(1, 1)};
};

struct Particle : public IReferenceCounted
{
    core::dimension2df size;
    core::dimension2df sizeSpeed;
    core::dimension2df startSize;
    core::vector3df position;
    core::vector3df velocity;
    core::vector3df startVelocity;
    core::vector3df rotation;
    core::vector3df startRotation;
    core::vector3df rotationSpeed;
    SParticleUV uv;
    video::SColor color;
    video::SColor startColor;
    u32 spawnTime;
    f32 life;  // seconds
    f32 age;   // seconds

    // A blank particle made ahead of time for a drawer's pool.
    Particle()
        : color(0), startColor(0), spawnTime(0), life(0), age(0)
    {
    }

    Particle(const core::vector3df& pos, const core::vector3df& vel, const core::vector3df& rot,
             const core::vector3df& rotSpeed, const core::dimension2df& sz, const core::dimension2df& szSpeed,
             const video::SColor& col, u32 spawnMs, u32 deathMs)
    {
        reset(pos, vel, rot, rotSpeed, sz, szSpeed, col, spawnMs, deathMs);
    }

    void reset(const core::vector3df& pos, const core::vector3df& vel, const core::vector3df& rot,
               const core::vector3df& rotSpeed, const core::dimension2df& sz, const core::dimension2df& szSpeed,
               const video::SColor& col, u32 spawnMs, u32 deathMs)
    {
        position = pos;
        velocity = startVelocity = vel;
        rotation = startRotation = rot;
        rotationSpeed = rotSpeed;
        color = startColor = col;
        spawnTime = spawnMs;
        life = (u32)(deathMs - spawnMs) / 1000.0f;
        age = 0;
        size = startSize = sz;
        sizeSpeed = szSpeed;
        uv = SParticleUV();
    }
};

typedef core::list<Particle*> ParticleList;

}  // namespace particle
}  // namespace scene
}  // namespace irr
