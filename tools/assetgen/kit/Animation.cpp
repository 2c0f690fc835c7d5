/*
 * Turns pose lists into animation keys by interpolating rotation and position between each pair of
 * neighbouring poses along an eased or linear curve, and mirrors whole animated models in x.
 */
#include "Animation.h"

#include "Shapes.h"

#include <cmath>

namespace assetgen {

namespace {

Vec3 lerp(const Vec3& a, const Vec3& b, double t) { return a + (b - a) * t; }

std::vector<Key> keysThrough(const std::vector<Pose>& poses, int step, double (*shape)(double))
{
    std::vector<Key> keys;
    for (size_t i = 0; i + 1 < poses.size(); ++i) {
        const Pose &a = poses[i], &b = poses[i + 1];
        // For poses at frames 0 and 12 with step 5, keys fall at 0, 5 and 10 with fractions 0,
        // 5/12 and 10/12. Two poses on the same frame add no keys, so nothing divides by zero.
        for (int f = a.frame; f < b.frame; f += step) {
            const double t = shape(double(f - a.frame) / (b.frame - a.frame));
            keys.push_back({f, lerp(a.rotationDegrees, b.rotationDegrees, t), lerp(a.position, b.position, t)});
        }
    }
    const Pose& last = poses.back();
    keys.push_back({last.frame, last.rotationDegrees, last.position});
    // Repeats the last pose one frame later so the played range covers it.
    keys.push_back({last.frame + 1, last.rotationDegrees, last.position});
    return keys;
}

// Smoothstep: 0, 0.5 and 1 map to themselves, and the slope is zero at both ends.
double ease(double t) { return t * t * (3 - 2 * t); }
double steady(double t) { return t; }

} // namespace

std::vector<Key> easedKeys(const std::vector<Pose>& poses, int step) { return keysThrough(poses, step, ease); }

std::vector<Key> steadyKeys(const std::vector<Pose>& poses, int step) { return keysThrough(poses, step, steady); }

Model mirroredX(Model model)
{
    for (Part& part : model.parts) {
        part.mesh = mirroredX(part.mesh);
        for (Key& key : part.keys) {
            key.position.x = -key.position.x;
            // A mirror in x reverses turns about y and z but keeps turns about x.
            key.rotationDegrees.y = -key.rotationDegrees.y;
            key.rotationDegrees.z = -key.rotationDegrees.z;
        }
    }
    return model;
}

} // namespace assetgen
