/*
 * Checks how a particle emitter fills a billboard drawer: how many particles each frame brings in
 * burst and rate modes, which random draws it makes and in what order, how the node transformation
 * scales what it emits, and the order in which it reuses pooled particles. Most tests go through
 * CBillboardParticleDrawer::createEmitter and update(). The pool test calls CParticleEmitter::emit
 * directly with its own live and pool lists. Draw-order tests seed tolvar's generator, record the
 * values, then reseed so the emitter receives the same values.
 */
#include <gtest/gtest.h>
#include <vector>
#include "ParticleTestSupport.h"
#include "extensions/ParticleDrawerKinds.h"
#include "platform/Random.h"

using irr::u32;
using irr::core::dimension2df;
using irr::core::vector3df;
using irr::core::vector3di;
using irr::video::SColor;

namespace {

// One emitter set-up and the live particle count expected after each frame.
struct EmissionCase
{
    const char* name;
    // A zero minRate with a nonzero maxCount is the burst case in the table below. A zero count
    // with a nonzero rate never stops emitting.
    u32 minRate, maxRate, maxCount;
    float timeStep;
    // Its size sets how many frames runEmission steps.
    std::vector<u32> liveAfterEachFrame;
};

// Counts what a drawer holds frame by frame; the particles live far longer than the test.
std::vector<u32> runEmission(const EmissionCase& c)
{
    CBillboardParticleDrawer drawer;
    drawer.createEmitter(vector3df(0, 0, 0), vector3df(0, 0, 0), vector3df(0, 0, 0), vector3di(0, 0, 0), c.minRate,
                         c.maxRate, c.maxCount, 100000, 100000, dimension2df(1, 1), dimension2df(1, 1),
                         dimension2df(0, 0), SColor(0xFFFFFFFF), SColor(0xFFFFFFFF));
    std::vector<u32> live;
    // Time advances by the frame length in ms: 0.02 s gives 1020, 1040, and so on. A zero step
    // leaves it at 1000 for every frame.
    u32 timeMs = 1000;
    irr::core::matrix4 identity;
    for (size_t frame = 0; frame < c.liveAfterEachFrame.size(); ++frame) {
        timeMs += (u32)(c.timeStep * 1000);
        drawer.update(nullptr, identity, timeMs, c.timeStep);
        live.push_back(drawer.getParticles().size());
    }
    return live;
}

}  // namespace

TEST(ParticleEmitter, EmitsTheRightCountsInBurstAndRateModesAtSeveralFrameLengths)
{
    // At 20 per second, a 20 ms frame is worth 0.4 of a particle and a 100 ms frame is worth 2.
    // The table still expects at most one new particle per frame in rate mode.
    const EmissionCase cases[] = {
        {"burst 5 comes whole in the first frame", 0, 500, 5, 0.02f, {5, 5, 5, 5}},
        {"burst 5 at long frames is the same", 0, 500, 5, 0.1f, {5, 5, 5}},
        {"no rate and no count never emits", 0, 0, 0, 0.02f, {0, 0, 0, 0}},
        {"frame length 0 never emits", 0, 500, 5, 0.0f, {0, 0, 0}},
        {"rate 20 at 20 ms frames: one in every third frame", 20, 20, 5, 0.02f,
         {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5}},
        {"rate 20 at 100 ms frames: one per frame until the count", 20, 20, 5, 0.1f, {1, 2, 3, 4, 5, 5, 5}},
        {"rate without a count keeps going", 20, 20, 0, 0.1f, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"a high rate still gives one per frame at most", 1000, 2000, 0, 0.05f, {1, 2, 3, 4}},
    };
    for (const EmissionCase& c : cases)
        EXPECT_EQ(c.liveAfterEachFrame, runEmission(c)) << c.name;
}

TEST(ParticleEmitter, DrawsLifeFractionAnglesAndTextureSetInThatOrder)
{
    CBillboardParticleDrawer drawer;
    irr::scene::particle::SParticleUV first, second;
    second.corner[0].set(0.5f, 0.5f);
    drawer.addUV(first);
    drawer.addUV(second);
    drawer.createEmitter(vector3df(0, 0, 0), vector3df(0, 0, 0), vector3df(0, 10, 0), vector3di(30, 0, 20), 0, 0, 1,
                         300, 400, dimension2df(1, 2), dimension2df(3, 6), dimension2df(0, 0), SColor(0xFF000000),
                         SColor(0xFFC8C8C8));

    // Seeding, drawing and reseeding with the same value hands the emitter exactly these five
    // values, in this order: life, fraction, X angle, Z angle, texture set.
    tolvar::seedRandom(11);
    const int lifeDraw = tolvar::random(), fractionDraw = tolvar::random();
    const int angleXDraw = tolvar::random(), angleZDraw = tolvar::random(), uvDraw = tolvar::random();
    tolvar::seedRandom(11);
    drawer.update(nullptr, irr::core::matrix4(), 2000, 0.02f);

    ASSERT_EQ(1u, drawer.getParticles().size());
    const irr::scene::particle::Particle& p = **drawer.getParticles().begin();
    // Life runs from 300 to 400 ms. A draw of 1234 would give 300 + 34 = 334 ms, stored as 0.334
    // s.
    EXPECT_FLOAT_EQ((300 + lifeDraw % 100) / 1000.0f, p.life);
    // One fraction drives both size and colour. Sizes 1x2 to 3x6 give (1+2f) by (2+4f).
    // getInterpolated weights the grey by f, so f = 0 is black and f = 1 is C8 grey.
    const float f = (fractionDraw % 100) / 100.0f;
    // The unit transformation's scale vector is (1, 1, 1): sizes grow by its length, sqrt(3).
    EXPECT_NEAR((1 + 2 * f) * 1.7320508f, p.size.Width, 1e-4f);
    EXPECT_NEAR((2 + 4 * f) * 1.7320508f, p.size.Height, 1e-4f);
    EXPECT_EQ(SColor(0xFFC8C8C8).getInterpolated(SColor(0xFF000000), f), p.color);

    irr::core::matrix4 turn;
    // Max angles (30, 0, 20) put X in -30..29 and Z in -20..19. Y has a zero maximum and takes no
    // draw, so only four draws come before the texture set.
    turn.setRotationDegrees(vector3df((float)(angleXDraw % 60 - 30), 0, (float)(angleZDraw % 40 - 20)));
    vector3df expected(0, 10, 0);
    turn.rotateVect(expected);
    expectNear(expected, p.velocity, "velocity turned by the drawn angles");
    // An odd draw picks index 1, the set whose corner 0 was moved to (0.5, 0.5).
    const bool secondSet = uvDraw % 2 == 1;
    EXPECT_EQ(secondSet ? 0.5f : 0.0f, p.uv.corner[0].X) << "texture set chosen by the fifth draw";
    EXPECT_EQ(2000u, p.spawnTime);
}

TEST(ParticleEmitter, FixedLifeNoAngleAndNoTextureSetsMakeNoDraws)
{
    CBillboardParticleDrawer drawer;
    // Equal min and max life (250) and a zero max angle leave the fraction as the only draw this
    // emitter needs.
    drawer.createEmitter(vector3df(0, 0, 0), vector3df(0, 0, 0), vector3df(1, 2, 3), vector3di(0, 0, 0), 0, 0, 1,
                         250, 250, dimension2df(1, 1), dimension2df(1, 1), dimension2df(0, 0), SColor(0xFFFFFFFF),
                         SColor(0xFFFFFFFF));
    tolvar::seedRandom(3);
    tolvar::random();  // the fraction is the one draw
    // Kept so the final check can show the emitter stopped after one draw.
    const int next = tolvar::random();
    tolvar::seedRandom(3);
    drawer.update(nullptr, irr::core::matrix4(), 2000, 0.02f);
    const irr::scene::particle::Particle& p = **drawer.getParticles().begin();
    EXPECT_FLOAT_EQ(0.25f, p.life);
    expectNear(vector3df(1, 2, 3), p.velocity, "velocity unchanged without max angle");
    // Corner 3 is expected at (1, 1), as in a default-constructed SParticleUV, so no texture set
    // was applied.
    EXPECT_EQ(irr::core::vector2df(1, 1), p.uv.corner[3]) << "default corners kept";
    EXPECT_EQ(next, tolvar::random()) << "exactly one draw was made";
}

TEST(ParticleEmitter, NodeScaleMultipliesSizesBySqrt3TimesScaleAndMotionByScale)
{
    CBillboardParticleDrawer drawer;
    // The checks below show the second vector is the rotation speed and the third the velocity.
    drawer.createEmitter(vector3df(0, 0, 0), vector3df(1, 0, 0), vector3df(0, 4, 0), vector3di(0, 0, 0), 0, 0, 1,
                         500, 500, dimension2df(2, 2), dimension2df(2, 2), dimension2df(3, 3), SColor(0xFFFFFFFF),
                         SColor(0xFFFFFFFF));
    irr::core::matrix4 node;
    node.setTranslation(vector3df(5, 6, 7));
    // A uniform scale of 1.5 has a scale vector of length 1.5 * sqrt(3) = 2.598076. Sizes and size
    // speeds take that factor; velocity and rotation speed take 1.5.
    node.setScale(1.5f);
    drawer.update(nullptr, node, 2000, 0.02f);
    const irr::scene::particle::Particle& p = **drawer.getParticles().begin();
    EXPECT_NEAR(2 * 2.598076f, p.size.Width, 1e-4f);
    EXPECT_NEAR(3 * 2.598076f, p.sizeSpeed.Height, 1e-4f);
    expectNear(vector3df(0, 6, 0), p.velocity, "velocity times the scale");
    expectNear(vector3df(1.5f, 0, 0), p.rotationSpeed, "rotation speed times the scale");
    expectNear(vector3df(0, 0, 0), p.rotation, "no rotation stays none");
    expectNear(vector3df(5, 6, 7), p.position, "born at the node's position");
}

TEST(ParticleEmitter, PoolIsUsedFirstInFirstOut)
{
    CParticleEmitter emitter(vector3df(0, 0, 0), vector3df(0, 0, 0), vector3df(0, 0, 0), vector3di(0, 0, 0), 0, 0, 2,
                             100, 100, dimension2df(1, 1), dimension2df(1, 1), dimension2df(0, 0),
                             SColor(0xFFFFFFFF), SColor(0xFFFFFFFF));
    irr::scene::particle::ParticleList pool, live;
    irr::scene::particle::Particle* a = new irr::scene::particle::Particle();
    irr::scene::particle::Particle* b = new irr::scene::particle::Particle();
    pool.push_back(a);
    pool.push_back(b);
    const irr::core::array<irr::scene::particle::SParticleUV> noUVs;
    // Both calls use the same time and step. The particles must leave the pool from the front, so
    // a leads the live list and b ends it.
    emitter.emit(irr::core::matrix4(), live, pool, 10, 0.02f, noUVs);
    emitter.emit(irr::core::matrix4(), live, pool, 10, 0.02f, noUVs);
    ASSERT_EQ(2u, live.size());
    EXPECT_EQ(a, *live.begin());
    EXPECT_EQ(b, *live.getLast());
    EXPECT_TRUE(pool.empty());
    EXPECT_FLOAT_EQ(0.1f, a->life) << "a pooled particle is re-initialised";
    // Both particles were made here with new and ended in the live list, so the test releases
    // them.
    for (irr::scene::particle::Particle* p : live)
        p->drop();
}
