/*
 * Affectors the drawer runs on each particle before moving it: two recolour it from its start
 * colour by life fraction, one reflects its velocity off a plane its next step crosses, one adds
 * gravity.
 */
#include "extensions/ParticleAffectors.h"

using irr::scene::particle::Particle;
using irr::scene::particle::lifeFraction;

void ColorAffector::affect(Particle* particle, irr::u32, irr::f32)
{
    particle->color = target.getInterpolated(particle->startColor, lifeFraction(*particle));
}

void ColorAffectorQ::affect(Particle* particle, irr::u32, irr::f32)
{
    particle->color = particle->startColor.getInterpolated_quadratic(middle, end, lifeFraction(*particle));
}

void PlaneCollisionAffector::affect(Particle* particle, irr::u32, irr::f32 timeStep)
{
    const irr::core::vector3df step = particle->velocity * timeStep;
    const irr::core::vector3df next = particle->position + step;
    irr::core::vector3df hit;
    // No hit point when the step runs parallel to the plane (or the normal is zero).
    if (!plane.getIntersectionWithLine(particle->position, step, hit))
        return;
    // The intersection is found on an infinite line, so only a hit inside this frame's step
    // counts.
    if (!hit.isBetweenPoints(particle->position, next))
        return;
    const irr::core::vector3df& n = plane.Normal;
    // Mirror about the unit normal, then halve: velocity (0,-4,0) on normal (0,1,0) becomes
    // (0,4,0), then (0,2,0).
    particle->velocity = (particle->velocity - n * (2.0f * particle->velocity.dotProduct(n))) * 0.5f;
}

void GravityAffector::affect(Particle* particle, irr::u32, irr::f32 timeStep)
{
    particle->velocity += gravity * timeStep;
}
