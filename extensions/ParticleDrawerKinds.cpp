#include "extensions/ParticleDrawerKinds.h"
#include <cmath>

using irr::f32;
using irr::u32;
using irr::core::vector3df;
using irr::scene::particle::Particle;

namespace {

vector3df normalizedOrZero(vector3df v)
{
    return v.normalize();  // the engine leaves a zero vector as it is
}

// Turns v by angle a (radians) about the unit axis d, the way our billboards spin:
// v cos a + (v x d) sin a + d (d . v)(1 - cos a).
irr::core::matrix4 spinAbout(const vector3df& d, f32 a)
{
    const f32 s = std::sin(a * 0.5f);
    const f32 X = d.X * s, Y = d.Y * s, Z = d.Z * s, W = std::cos(a * 0.5f);
    irr::core::matrix4 m;
    m[0] = 1 - 2 * Y * Y - 2 * Z * Z;
    m[1] = 2 * X * Y - 2 * Z * W;
    m[2] = 2 * X * Z + 2 * Y * W;
    m[4] = 2 * X * Y + 2 * Z * W;
    m[5] = 1 - 2 * X * X - 2 * Z * Z;
    m[6] = 2 * Y * Z - 2 * X * W;
    m[8] = 2 * X * Z - 2 * Y * W;
    m[9] = 2 * Y * Z + 2 * X * W;
    m[10] = 1 - 2 * X * X - 2 * Y * Y;
    return m;
}

}  // namespace

void CBillboardParticleDrawer::buildParticleQuad(u32& quadIndex, const Particle& p, const vector3df& d,
                                                 const irr::core::matrix4& view)
{
    vector3df right = vector3df(view[0], view[4], view[8]) * (p.size.Width * 0.5f);
    vector3df up = vector3df(view[1], view[5], view[9]) * (-p.size.Height * 0.5f);
    if (p.rotation.X != 0) {
        const irr::core::matrix4 spin = spinAbout(d, p.rotation.X);
        spin.rotateVect(right);
        spin.rotateVect(up);
    }
    const vector3df& P = p.position;
    const vector3df corners[4] = {P + right + up, P - right + up, P + right - up, P - right - up};
    writeQuad(quadIndex, p, d, corners);
}

void COrientedParticleDrawer::buildParticleQuad(u32& quadIndex, const Particle& p, const vector3df& d,
                                                const irr::core::matrix4&)
{
    vector3df normal(0, -1, 0);
    if (p.rotation != vector3df(0, 0, 0)) {
        irr::core::matrix4 turn;
        turn.setRotationDegrees(p.rotation);
        turn.rotateVect(normal);
    }
    // The width axis stays square to the view so the quad turns its face, not its edge, to the camera.
    const vector3df a = normalizedOrZero(d.crossProduct(normal));
    const vector3df b = normalizedOrZero(a.crossProduct(normal));
    const vector3df h = a * (p.size.Width * 0.5f);
    const vector3df v = b * (p.size.Height * 0.5f);
    const vector3df& P = p.position;
    const vector3df corners[4] = {P + v + h, P + v - h, P - v + h, P - v - h};
    writeQuad(quadIndex, p, d, corners);
}

void CTrailParticleDrawer::buildParticleQuad(u32& quadIndex, const Particle& p, const vector3df& d,
                                             const irr::core::matrix4&)
{
    vector3df axis = p.velocity;
    if (p.velocity.equals(vector3df(0, 0, 0), 0.000001f) || alignToRotation)
        axis = p.rotation;
    axis.normalize();
    const vector3df side = normalizedOrZero(d.crossProduct(axis));
    vector3df length = axis * p.size.Height;
    if (anchorMode == AnchorCentred)
        length *= 0.5f;
    // A particle born without speed has nothing to compare its speed with; keep its full length.
    const f32 startSpeedSQ = p.startVelocity.getLengthSQ();
    if (scaleWithSpeed && startSpeedSQ > 0)
        length *= p.velocity.getLengthSQ() / startSpeedSQ;
    const vector3df w = side * (p.size.Width * 0.5f);
    const vector3df& P = p.position;
    if (anchorMode == AnchorForward) {
        const vector3df corners[4] = {P + length + w, P + length - w, P + w, P - w};
        writeQuad(quadIndex, p, d, corners);
    } else if (anchorMode == AnchorBackward) {
        const vector3df corners[4] = {P + w, P - w, P - length + w, P - length - w};
        writeQuad(quadIndex, p, d, corners);
    } else {
        const vector3df corners[4] = {P + length + w, P + length - w, P - length + w, P - length - w};
        writeQuad(quadIndex, p, d, corners);
    }
}
