/*
 * Checks the particle drawers. It covers how each kind writes one particle's quad into the mesh
 * buffer, and how an emitter's settings size the particle pool and the buffer. It also covers the
 * cap that 16-bit indices put on the quads drawn, how update ages, moves and retires particles,
 * and how mesh buffers are shared through a pool that can outlive any one drawer. Drawers are
 * released with drop, through DrawerHandle where the test allows.
 */
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include "ParticleTestSupport.h"
#include "extensions/ParticleDrawerKinds.h"

using irr::u32;
using irr::core::dimension2df;
using irr::core::vector3df;
using irr::core::vector3di;
using irr::scene::particle::Particle;
using irr::video::SColor;

namespace {

struct QuadCase
{
    const char* name;
    std::function<CParticleDrawer*()> make;
    // The particle is built with startVelocity and then given velocity, so the trail that scales
    // with speed sees the two differ.
    vector3df position, velocity, startVelocity, rotation;
    dimension2df size;
    // The view direction passed to buildParticleQuad; each vertex normal is expected to be its
    // negation.
    vector3df d;
    vector3df corners[4];
};

// anchorMode 0 centres the trail on the particle, 1 puts its rear edge there and 2 its front edge,
// as the cases below expect.
CParticleDrawer* trail(u32 anchorMode, bool alignToRotation = false, bool scaleWithSpeed = false)
{
    return new CTrailParticleDrawer(anchorMode, alignToRotation, scaleWithSpeed);
}

// A drawer whose emitter emits `count` particles at once, each living `lifeMs`.
void giveBurst(CParticleDrawer& drawer, u32 count, u32 lifeMs, const vector3df& velocity = vector3df(0, 0, 0))
{
    // Both rates are 0, the burst is count, and the lowest and highest life are both lifeMs, so
    // every particle is emitted at once and they all die together.
    drawer.createEmitter(vector3df(0, 0, 0), vector3df(0, 0, 0), velocity, vector3di(0, 0, 0), 0, 0, count, lifeMs,
                         lifeMs, dimension2df(1, 1), dimension2df(1, 1), dimension2df(0, 0), SColor(0xFFFFFFFF),
                         SColor(0xFFFFFFFF));
}

struct DropDrawer
{
    // Releases through drop rather than delete, matching the reference counting the drawers use.
    void operator()(CParticleDrawer* d) const { d->drop(); }
};
typedef std::unique_ptr<CParticleDrawer, DropDrawer> DrawerHandle;

}  // namespace

TEST(ParticleDrawers, WriteQuadCornersColoursNormalsAndTextureCoordinatesForAKnownParticle)
{
    const float halfTurn = 1.5707964f;
    // A billboard at (1, 2, 3) of size 2 by 4 spans x 0 to 2 and y 0 to 4; a quarter spin swaps
    // the spans to x -1..3 and y 1..3. A trail at speed 5 with a start speed of 10 scales its
    // length 4 by (5/10)² = 0.25, so it spans y ±0.5.
    const QuadCase cases[] = {
        {"billboard faces the camera", [] { return new CBillboardParticleDrawer(); }, {1, 2, 3}, {}, {}, {}, {2, 4},
         {0, 0, 1}, {{2, 0, 3}, {0, 0, 3}, {2, 4, 3}, {0, 4, 3}}},
        {"billboard spun a quarter turn about the view", [] { return new CBillboardParticleDrawer(); }, {1, 2, 3}, {},
         {}, {halfTurn, 0, 0}, {2, 4}, {0, 0, 1}, {{-1, 1, 3}, {-1, 3, 3}, {3, 1, 3}, {3, 3, 3}}},
        {"oriented lies flat", [] { return new COrientedParticleDrawer(); }, {0, 0, 0}, {}, {}, {}, {2, 4},
         {0, 0, 1}, {{1, 0, -2}, {-1, 0, -2}, {1, 0, 2}, {-1, 0, 2}}},
        {"oriented seen from above collapses", [] { return new COrientedParticleDrawer(); }, {5, 5, 5}, {}, {}, {},
         {2, 4}, {0, -1, 0}, {{5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}}},
        {"centred trail along its velocity", [] { return trail(0); }, {0, 0, 0}, {0, 5, 0}, {0, 5, 0}, {}, {2, 4},
         {0, 0, 1}, {{-1, 2, 0}, {1, 2, 0}, {-1, -2, 0}, {1, -2, 0}}},
        {"trail anchored at its rear edge", [] { return trail(1); }, {0, 0, 0}, {0, 5, 0}, {0, 5, 0}, {}, {2, 4},
         {0, 0, 1}, {{-1, 4, 0}, {1, 4, 0}, {-1, 0, 0}, {1, 0, 0}}},
        {"trail anchored at its front edge", [] { return trail(2); }, {0, 0, 0}, {0, 5, 0}, {0, 5, 0}, {}, {2, 4},
         {0, 0, 1}, {{-1, 0, 0}, {1, 0, 0}, {-1, -4, 0}, {1, -4, 0}}},
        {"trail at half its start speed is a quarter as long", [] { return trail(0, false, true); }, {0, 0, 0},
         {0, 5, 0}, {0, 10, 0}, {}, {2, 4}, {0, 0, 1}, {{-1, 0.5f, 0}, {1, 0.5f, 0}, {-1, -0.5f, 0}, {1, -0.5f, 0}}},
        {"trail aligned to its rotation", [] { return trail(0, true); }, {0, 0, 0}, {0, 5, 0}, {0, 5, 0},
         {1, 0, 0}, {2, 4}, {0, 0, 1}, {{2, 1, 0}, {2, -1, 0}, {-2, 1, 0}, {-2, -1, 0}}},
        {"trail without speed or rotation is invisible", [] { return trail(0); }, {3, 0, 0}, {}, {}, {}, {2, 4},
         {0, 0, 1}, {{3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}}},
    };
    for (const QuadCase& c : cases) {
        SCOPED_TRACE(c.name);
        DrawerHandle drawer(c.make());
        // Room for two quads, so quad index 1 can be written at vertices 4 to 7.
        drawer->reserveParticles(2);
        Particle p(c.position, c.startVelocity, c.rotation, vector3df(0, 0, 0), c.size, dimension2df(0, 0),
                   SColor(0x80112233), 0, 1000);
        p.velocity = c.velocity;
        for (int k = 0; k < 4; ++k)
            p.uv.corner[k].set(0.1f * k, 0.2f * k);
        u32 quad = 1;
        drawer->buildParticleQuad(quad, p, c.d, irr::core::matrix4());
        // buildParticleQuad takes the index by reference; the test expects it to come back
        // unchanged.
        EXPECT_EQ(1u, quad) << "the quad index is left alone";
        const irr::video::S3DVertex* v = &drawer->getMeshBuffer()->Vertices[4];
        for (int k = 0; k < 4; ++k) {
            expectNear(c.corners[k], v[k].Pos, ("corner " + std::to_string(k)).c_str());
            expectNear(-c.d, v[k].Normal, "normal faces the camera");
            EXPECT_EQ(SColor(0x80112233), v[k].Color);
            EXPECT_EQ(p.uv.corner[k], v[k].TCoords);
        }
    }
}

TEST(ParticleDrawers, ReserveFillsThePoolAndGrowsTheBufferToTheEmitterPeak)
{
    releaseSharedMeshBufferPool();  // a fresh buffer, not one grown by an earlier test
    DrawerHandle burst(new CBillboardParticleDrawer());
    giveBurst(*burst, 30, 500);
    EXPECT_EQ(30u, burst->getPool().size());
    const irr::scene::SMeshBuffer* buffer = burst->getMeshBuffer();
    // Thirty quads need 4 × 30 = 120 vertices and 6 × 30 = 180 indices.
    ASSERT_EQ(120u, buffer->Vertices.size());
    ASSERT_EQ(180u, buffer->Indices.size());
    for (u32 quad = 0; quad < 30; ++quad) {
        const u32 v = 4 * quad;
        // Two triangles per quad, (v, v+1, v+2) and (v+2, v+1, v+3), sharing the diagonal from v+1
        // to v+2.
        const u32 expected[6] = {v, v + 1, v + 2, v + 2, v + 1, v + 3};
        for (u32 k = 0; k < 6; ++k)
            ASSERT_EQ(expected[k], buffer->Indices[6 * quad + k]) << "quad " << quad;
    }

    DrawerHandle steady(new CBillboardParticleDrawer());
    // Rates of 200 to 400 a second, no burst, and lives of 2 to 3 seconds; the pool is sized from
    // the highest rate times the longest life.
    steady->createEmitter(vector3df(0, 0, 0), vector3df(0, 0, 0), vector3df(0, 0, 0), vector3di(0, 0, 0), 200, 400, 0,
                          2000, 3000, dimension2df(1, 1), dimension2df(1, 1), dimension2df(0, 0),
                          SColor(0xFFFFFFFF), SColor(0xFFFFFFFF));
    EXPECT_EQ(1200u, steady->getPool().size()) << "400 per second for up to 3 s";
}

TEST(ParticleDrawers, ManyParticlesStopAtWhatSixteenBitIndicesCanReach)
{
    DrawerHandle drawer(new CBillboardParticleDrawer());
    giveBurst(*drawer, 20000, 10000);
    const irr::scene::SMeshBuffer* buffer = drawer->getMeshBuffer();
    // The last quad ends on vertex 4 × MaxQuads - 1, and the check below puts that at 65535, the
    // top of a 16-bit index, so MaxQuads is 16384.
    EXPECT_EQ(4 * CParticleDrawer::MaxQuads, buffer->Vertices.size());
    EXPECT_EQ(6 * CParticleDrawer::MaxQuads, buffer->Indices.size());
    EXPECT_EQ(65535, buffer->Indices[buffer->Indices.size() - 1]) << "the last quad ends on the last vertex";
    EXPECT_EQ(20000u, drawer->getPool().size()) << "every particle still exists";
}

TEST_F(NullEngineTest, DrawerWithManyLiveParticlesDrawsOnlyWhatTheBufferHolds)
{
    irr::scene::ICameraSceneNode* camera = addCamera(vector3df(0, 0, -50), vector3df(0, 0, 0));
    DrawerHandle drawer(new CBillboardParticleDrawer());
    giveBurst(*drawer, 20000, 10000);
    drawer->update(camera, irr::core::matrix4(), 2000, 0.02f);
    EXPECT_EQ(20000u, drawer->getParticles().size());
    // All 20000 particles are alive, but the quads drawn stop at the buffer's capacity.
    EXPECT_EQ(CParticleDrawer::MaxQuads, drawer->getQuadCount());
}

TEST_F(NullEngineTest, DrawerAgesMovesAndRetiresParticlesFrameByFrame)
{
    irr::scene::ICameraSceneNode* camera = addCamera(vector3df(0, 0, -50), vector3df(0, 0, 0));
    DrawerHandle drawer(new CBillboardParticleDrawer());
    giveBurst(*drawer, 3, 100, vector3df(0, 10, 0));
    irr::core::matrix4 node;
    // The emitter sits at the origin, so particles are born at the node's translation (1, 1, 1).
    node.setTranslation(vector3df(1, 1, 1));
    // A copy of the pointer list, taken before emission, to compare with the particles handed out.
    const irr::scene::particle::ParticleList reserved = drawer->getPool();

    drawer->update(camera, node, 2000, 0.02f);
    ASSERT_EQ(3u, drawer->getParticles().size());
    const Particle* first = *drawer->getParticles().begin();
    EXPECT_EQ(*reserved.begin(), first) << "emission takes the reserved particles, allocating nothing";
    // Born this frame: drawn where and as it was born, not aged.
    expectNear(vector3df(1, 1, 1), first->position, "birth position");
    EXPECT_EQ(0.0f, first->age);
    EXPECT_EQ(3u, drawer->getQuadCount());

    // A step of 0.1 s at speed 10 moves y from 1 to 2 and brings the age up to the 100 ms life.
    drawer->update(camera, node, 2100, 0.1f);
    expectNear(vector3df(1, 2, 1), first->position, "moved by one step");
    EXPECT_FLOAT_EQ(0.1f, first->age);
    EXPECT_EQ(3u, drawer->getQuadCount()) << "drawn in the frame it reaches its life";

    // Same time and a step of 0: the age stays at the life, and nothing dies.
    drawer->update(camera, node, 2100, 0.0f);
    EXPECT_EQ(3u, drawer->getParticles().size()) << "a frame without time retires nothing";

    // One more step passes the life, and all three particles are retired.
    drawer->update(camera, node, 2200, 0.1f);
    EXPECT_TRUE(drawer->getParticles().empty());
    EXPECT_EQ(0u, drawer->getQuadCount());
    ASSERT_EQ(3u, drawer->getPool().size());
    EXPECT_EQ(first, *drawer->getPool().begin()) << "the dead go back to the pool in birth order";
    const irr::core::aabbox3df& box = drawer->getBoundingBox();
    EXPECT_FLOAT_EQ(1.0f, box.MaxEdge.Y) << "without live particles the box keeps its extent";
}

TEST(ParticleDrawers, WithoutACameraParticlesLiveButNothingIsDrawn)
{
    DrawerHandle drawer(new CBillboardParticleDrawer());
    giveBurst(*drawer, 4, 1000);
    // With no camera the frames still run the particles, yet no quad is built.
    drawer->update(nullptr, irr::core::matrix4(), 2000, 0.02f);
    drawer->update(nullptr, irr::core::matrix4(), 2020, 0.02f);
    EXPECT_EQ(4u, drawer->getParticles().size());
    EXPECT_EQ(0u, drawer->getQuadCount());
}

TEST(ParticleDrawers, MeshBuffersArePooledAcrossDrawersAndReleasedAtTheEnd)
{
    releaseSharedMeshBufferPool();
    ::testing::internal::CaptureStdout();
    // Each new drawer prints one line when it makes a buffer; two drawers alive at once need two
    // buffers.
    CParticleDrawer* a = new CBillboardParticleDrawer();
    CParticleDrawer* b = new CTrailParticleDrawer(0, false, false);
    // Seven particles give a's buffer 28 vertices, which tells it apart when it is reused.
    a->reserveParticles(7);
    const irr::scene::SMeshBuffer* bufferOfA = a->getMeshBuffer();
    // Dropping a and then b returns their buffers to the pool in that order.
    a->drop();
    b->drop();
    CParticleDrawer* c = new COrientedParticleDrawer();
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ("create MeshBuffer\ncreate MeshBuffer\n", printed) << "one line per buffer ever made";
    EXPECT_EQ(bufferOfA, c->getMeshBuffer()) << "the first returned buffer is handed out first";
    EXPECT_EQ(28u, c->getMeshBuffer()->Vertices.size()) << "a reused buffer keeps its size";
    c->drop();

    ASSERT_NE(nullptr, sharedMeshBufferPool);
    // Once c is dropped, both buffers are back in the pool.
    EXPECT_EQ(2u, sharedMeshBufferPool->size());
    releaseSharedMeshBufferPool();
    EXPECT_EQ(nullptr, sharedMeshBufferPool);

    ::testing::internal::CaptureStdout();
    CParticleDrawer* fresh = new CBillboardParticleDrawer();
    EXPECT_EQ("create MeshBuffer\n", ::testing::internal::GetCapturedStdout());
    releaseSharedMeshBufferPool();
    fresh->drop();  // outliving the pool frees its buffer instead of returning it
    EXPECT_EQ(nullptr, sharedMeshBufferPool);
}
