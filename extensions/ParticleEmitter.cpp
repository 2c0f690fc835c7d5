/*
 * Decides when a particle is born and fills in its start values. The drawer calls emit each frame;
 * emit asks shouldEmit whether one is due, then emitParticle takes a point from the owned region,
 * draws random life, size, colour and direction, turns them by the node's transformation and gets
 * a particle through obtainParticle, reusing a spare first. emittedCount and emitAccumulator carry
 * state between frames.
 */
#include "extensions/ParticleEmitter.h"
#include <new>
#include "platform/Random.h"

using irr::u32;
using irr::f32;
using irr::s32;
using irr::core::vector3df;
using irr::core::matrix4;

namespace irr {
namespace scene {
namespace particle {

bool IParticleEmitter::shouldEmit(f32 timeStep)
{
    // Once a limited emitter reaches maxCount it emits nothing more; shouldEmit never lowers
    // emittedCount.
    if (maxCount > 0 && emittedCount == maxCount)
        return false;
    // With maxCount 0 a burst emits nothing, since emittedCount < 0 never holds.
    if (minRate == 0) {
        // Burst: the drawer keeps calling within one frame until the count is reached.
        if (emittedCount < maxCount) {
            ++emittedCount;
            return true;
        }
        return false;
    }
    emitAccumulator += timeStep;
    u32 rate = minRate;
    // The rate is drawn anew on every call, in minRate..maxRate-1.
    if (maxRate != minRate)
        rate = minRate + (u32)tolvar::random() % (maxRate - minRate);
    const f32 interval = 1.0f / (f32)rate;
    // At most one particle per step with the leftover discarded: at rate 20 (interval 0.05 s) and
    // 0.02 s steps, one comes every third step, about 16.7 per second.
    if (emitAccumulator > interval) {
        // The remainder is dropped on purpose: one particle per frame at most.
        emitAccumulator = 0;
        if (maxCount > 0)
            ++emittedCount;
        return true;
    }
    return false;
}

vector3df IParticleEmitter::getRandomDirection(const vector3df& base)
{
    if (maxAngle.X == 0 && maxAngle.Y == 0 && maxAngle.Z == 0)
        return base;
    const s32 limits[3] = {maxAngle.X, maxAngle.Y, maxAngle.Z};
    s32 angles[3] = {0, 0, 0};
    for (int axis = 0; axis < 3; ++axis) {
        // Each limited axis gets a whole-degree angle in -limit..limit-1 (-30..29 for limit 30),
        // converted to radians below.
        if (limits[axis] != 0)
            angles[axis] = tolvar::random() % (2 * limits[axis]) - limits[axis];
    }
    matrix4 turn;
    turn.setRotationRadians(vector3df((f32)angles[0], (f32)angles[1], (f32)angles[2]) * 0.017453292f);
    vector3df direction = base;
    turn.rotateVect(direction);
    return direction;
}

Particle* IParticleEmitter::obtainParticle(ParticleList& pool, const vector3df& position, const vector3df& vel,
                                           const vector3df& rot, const vector3df& rotSpeed,
                                           const core::dimension2df& size, const core::dimension2df& sizeSpd,
                                           const video::SColor& color, u32 spawnMs, u32 deathMs)
{
    // Recycled particles come from the front of the pool and are reset with the new values.
    if (!pool.empty()) {
        ParticleList::Iterator first = pool.begin();
        Particle* spare = *first;
        pool.erase(first);
        spare->reset(position, vel, rot, rotSpeed, size, sizeSpd, color, spawnMs, deathMs);
        return spare;
    }
    return new (std::nothrow) Particle(position, vel, rot, rotSpeed, size, sizeSpd, color, spawnMs, deathMs);
}

}  // namespace particle
}  // namespace scene
}  // namespace irr

CParticleEmitter::CParticleEmitter(const vector3df& rotation, const vector3df& rotationSpeed,
                                   const vector3df& velocity, const irr::core::vector3di& maxAngle,
                                   const u32& minRate, const u32& maxRate, const u32& maxCount,
                                   const u32& minLife, const u32& maxLife, const irr::core::dimension2df& minSize,
                                   const irr::core::dimension2df& maxSize,
                                   const irr::core::dimension2df& sizeSpeed, const irr::video::SColor& minColor,
                                   const irr::video::SColor& maxColor)
{
    this->rotation = rotation;
    this->rotationSpeed = rotationSpeed;
    this->velocity = velocity;
    this->maxAngle = maxAngle;
    this->minRate = minRate;
    this->maxRate = maxRate;
    this->maxCount = maxCount;
    this->minLife = minLife;
    this->maxLife = maxLife;
    this->minSize = minSize;
    this->maxSize = maxSize;
    this->sizeSpeed = sizeSpeed;
    this->minColor = minColor;
    this->maxColor = maxColor;
    emitAccumulator = 0;
    emittedCount = 0;
    region = new CPointRegion();
}

CParticleEmitter::~CParticleEmitter()
{
    if (region)
        region->drop();
}

void CParticleEmitter::emit(const matrix4& transformation, irr::scene::particle::ParticleList& particles,
                            irr::scene::particle::ParticleList& pool, u32 timeMs, f32 timeStep,
                            const irr::core::array<irr::scene::particle::SParticleUV>& uvs)
{
    if (!shouldEmit(timeStep))
        return;
    // shouldEmit runs first, so the count and accumulator advance even when there is no region to
    // emit from.
    if (region)
        emitParticle(region->getPoint(transformation), transformation, particles, pool, timeMs, uvs);
}

void CParticleEmitter::emitParticle(const vector3df& point, const matrix4& transformation,
                                    irr::scene::particle::ParticleList& particles,
                                    irr::scene::particle::ParticleList& pool, u32 timeMs,
                                    const irr::core::array<irr::scene::particle::SParticleUV>& uvs)
{
    u32 lifeMs = minLife;
    if (maxLife != minLife)
        lifeMs = minLife + (u32)tolvar::random() % (maxLife - minLife);

    // One fraction sets both size and colour, so bigger particles lean to maxColor.
    const f32 f = (f32)(tolvar::random() % 100) / 100.0f;

    // The length of the scale vector (k * sqrt(3) for a uniform k) is what the
    // burst sizes were tuned against, so it is kept rather than k itself.
    const f32 s = transformation.getScale().getLength();
    // Size is lerped by f (0.00..0.99) and then multiplied by s: a unit scale gives s about 1.732,
    // turning width 2 into about 3.46; sizeSpeed is scaled alike.
    irr::core::dimension2df size(minSize.Width + f * (maxSize.Width - minSize.Width),
                                 minSize.Height + f * (maxSize.Height - minSize.Height));
    size.Width *= s;
    size.Height *= s;
    const irr::core::dimension2df sizeSpd(sizeSpeed.Width * s, sizeSpeed.Height * s);

    // getInterpolated weighs maxColor by f, so f 0 gives minColor and f 0.5 the midpoint.
    const irr::video::SColor color = maxColor.getInterpolated(minColor, f);

    matrix4 m;
    // Rotation and scale only, with no translation: directions turn and scale with the node but
    // are not offset by its position.
    m.setRotationDegrees(transformation.getRotationDegrees());
    m.setScale(transformation.getScale());

    vector3df base = velocity;
    // A region with a normal sets the direction while the configured speed is kept.
    if (region && region->hasNormal()) {
        base = region->getNormal();
        base.setLength(velocity.getLength());
    }
    vector3df vel = getRandomDirection(base);
    m.rotateVect(vel);

    vector3df rot;
    // A zero rotation takes the node's own rotation instead of a turned one.
    if (rotation.getLengthSQ() <= 0)
        rot = transformation.getRotationDegrees();
    else
        m.rotateVect(rot, rotation);

    vector3df rotSpeed;
    m.rotateVect(rotSpeed, rotationSpeed);

    // The death time is the spawn time plus the drawn life, both in milliseconds.
    irr::scene::particle::Particle* p =
        obtainParticle(pool, point, vel, rot, rotSpeed, size, sizeSpd, color, timeMs, timeMs + lifeMs);
    if (!p)
        return;
    if (!uvs.empty())
        p->uv = uvs[(u32)tolvar::random() % uvs.size()];
    particles.push_back(p);
}
