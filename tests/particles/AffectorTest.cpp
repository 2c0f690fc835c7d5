/*
 * Runs each particle affector once on a single particle and checks the colour or velocity it
 * leaves behind. A table pairs a factory, a starting particle, an age, a time step and a check.
 * The loop copies the particle, sets its age, builds the affector, calls affect with the step,
 * runs the check and drops the affector. A last test integrates gravity over fifty frames.
 */
#include <gtest/gtest.h>
#include <functional>
#include "ParticleTestSupport.h"
#include "extensions/ParticleAffectors.h"

using irr::core::vector3df;
using irr::scene::particle::Particle;
using irr::video::SColor;

namespace {

// One affector acting on one particle at a point of its life.
struct AffectCase
{
    const char* name;
    // Returns a new affector on each call; the loop owns that reference and drops it after the
    // check.
    std::function<irr::scene::particle::IParticleAffector*()> make;
    Particle particle;
    float age;  // seconds lived when the affector runs
    // Passed to affect as its last argument; the plane cases pick it so that the step crosses the
    // ground, touches it or stops short of it.
    float timeStep;
    std::function<void(const Particle&)> check;
};

// Builds the particle through makeParticle with 1.0f as its third argument; the cases treat an age
// of 1.0 as the end of life and 0.5 as half-way.
Particle startingAt(const vector3df& position, const vector3df& velocity, SColor color = SColor(0xFFFFFFFF))
{
    return makeParticle(position, velocity, 1.0f, color);
}

}  // namespace

TEST(ParticleAffectors, ChangeColourAndVelocityAsTheirTimeAndPlaceSay)
{
    const irr::core::plane3df ground(vector3df(0, 0, 0), vector3df(0, 1, 0));
    // Plane cases, traced: from y 0.1 at speed -10, a step of 0.02 reaches -0.1 and the velocity
    // becomes +5, while a step of 0.005 only reaches 0.05; from 0.5 at -4, a step of 0.125 lands
    // exactly on 0 and bounces to +2. With a normal of (0, 2, 0), -10 - 2 * (-20) * 2 = 70, halved
    // to 35. Gravity: 2 + (-15 * 0.02) = 1.7.
    const AffectCase cases[] = {
        {"colour fade at birth keeps the start colour", [] { return new ColorAffector(SColor(0x00000000)); },
         startingAt({0, 0, 0}, {0, 0, 0}, SColor(0xFF804020)), 0.0f, 0.02f,
         [](const Particle& p) { EXPECT_EQ(SColor(0xFF804020), p.color); }},
        {"colour fade half-way rounds to the nearest step", [] { return new ColorAffector(SColor(0x00000000)); },
         startingAt({0, 0, 0}, {0, 0, 0}, SColor(0xFF804021)), 0.5f, 0.02f,
         [](const Particle& p) {
             EXPECT_EQ(128u, p.color.getAlpha());  // floor(255 * 0.5 + 0.5)
             EXPECT_EQ(17u, p.color.getBlue());    // floor(33 * 0.5 + 0.5)
         }},
        {"colour fade past the end of life stops at the target",
         [] { return new ColorAffector(SColor(0x00FFFFFF)); }, startingAt({0, 0, 0}, {0, 0, 0}, SColor(0xFF000000)),
         1.3f, 0.02f, [](const Particle& p) { EXPECT_EQ(SColor(0x00FFFFFF), p.color); }},
        {"quadratic fade half-way: a quarter start, half middle, a quarter end",
         [] { return new ColorAffectorQ(SColor(0x80808032), SColor(0x00000000)); },
         startingAt({0, 0, 0}, {0, 0, 0}, SColor(0xFFFF8032)), 0.5f, 0.02f,
         [](const Particle& p) {
             // Start 255, middle 128 and end 0 are weighed 0.25, 0.5 and 0.25: 63.75 + 64 =
             // 127.75, which lands on 127, so this fade truncates where the linear one rounds.
             EXPECT_EQ(127u, p.color.getAlpha());
             // Blue is 50 at the start and in the middle and 0 at the end: 12.5 + 25 = 37.5,
             // truncated to 37.
             EXPECT_EQ(37u, p.color.getBlue());
             EXPECT_EQ(127u, p.color.getRed());  // floor(255 * 0.25 + 128 * 0.5)
         }},
        {"quadratic fade at the end reaches the end colour",
         [] { return new ColorAffectorQ(SColor(0xFF323232), SColor(0xFF102030)); },
         startingAt({0, 0, 0}, {0, 0, 0}, SColor(0xFFFF6400)), 1.0f, 0.02f,
         [](const Particle& p) { EXPECT_EQ(SColor(0xFF102030), p.color); }},
        {"falling through the ground bounces back at half speed",
         [ground] { return new PlaneCollisionAffector(ground); }, startingAt({0, 0.1f, 0}, {0, -10, 0}), 0.1f, 0.02f,
         [](const Particle& p) { expectNear(vector3df(0, 5, 0), p.velocity, "bounced"); }},
        {"a step that stops short of the ground keeps falling",
         [ground] { return new PlaneCollisionAffector(ground); }, startingAt({0, 0.1f, 0}, {0, -10, 0}), 0.1f,
         0.005f, [](const Particle& p) { expectNear(vector3df(0, -10, 0), p.velocity, "still falling"); }},
        {"a step that lands exactly on the ground bounces",
         [ground] { return new PlaneCollisionAffector(ground); }, startingAt({0, 0.5f, 0}, {0, -4, 0}), 0.1f, 0.125f,
         [](const Particle& p) { expectNear(vector3df(0, 2, 0), p.velocity, "bounced on touching"); }},
        {"moving parallel to the ground changes nothing",
         [ground] { return new PlaneCollisionAffector(ground); }, startingAt({0, 0, 0}, {3, 0, 0}), 0.1f, 0.02f,
         [](const Particle& p) { expectNear(vector3df(3, 0, 0), p.velocity, "unchanged"); }},
        {"a plane without a normal never bounces",
         [] { return new PlaneCollisionAffector(irr::core::plane3df(vector3df(0, 0, 0), 0)); },
         startingAt({0, 0.1f, 0}, {0, -10, 0}), 0.1f, 0.02f,
         [](const Particle& p) { expectNear(vector3df(0, -10, 0), p.velocity, "unchanged"); }},
        {"a normal of length 2 reflects scaled, as given",
         [] { return new PlaneCollisionAffector(irr::core::plane3df(vector3df(0, 2, 0), 0)); },
         startingAt({0, 0.1f, 0}, {0, -10, 0}), 0.1f, 0.02f,
         [](const Particle& p) { expectNear(vector3df(0, 35, 0), p.velocity, "(-10 + 80) / 2"); }},
        {"gravity adds its pull times the step", [] { return new GravityAffector(vector3df(0, -15, 0)); },
         startingAt({0, 0, 0}, {1, 2, 3}), 0.1f, 0.02f,
         [](const Particle& p) { expectNear(vector3df(1, 1.7f, 3), p.velocity, "pulled down"); }},
    };
    for (const AffectCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the cases are const and affect changes the particle in place.
        Particle p = c.particle;
        p.age = c.age;
        irr::scene::particle::IParticleAffector* affector = c.make();
        affector->affect(&p, 0, c.timeStep);
        c.check(p);
        affector->drop();
    }
}

// Fifty steps of 0.02 s make one second, so the pull of -15 builds to a velocity of -15 in y,
// within float rounding.
TEST(ParticleAffectors, GravityOverOneSecondAtFiftyFramesDropsFifteenUnitsPerSecond)
{
    GravityAffector gravity(vector3df(0, -15, 0));
    Particle p = startingAt({0, 0, 0}, {0, 0, 0});
    for (int frame = 0; frame < 50; ++frame)
        gravity.affect(&p, 0, 0.02f);
    EXPECT_NEAR(-15.0f, p.velocity.Y, 1e-3f);
}
