/*
 * Tests a particle system scene node on the null-driver engine fixture. Each test gets a node
 * under the scene root, with a camera 50 units back looking at it, and adds drawer layers to it.
 * The test then drives the node either through whole frames (drawFrameAt) or directly through
 * OnAnimate and updateDrawers. Checks cover the time step, live particle counts, primitives drawn,
 * the gathered box, material lookup and how the layers are held.
 */
#include <gtest/gtest.h>
#include "ParticleTestSupport.h"
#include "extensions/CParticleSystem.h"
#include "extensions/ParticleDrawerKinds.h"

using irr::u32;
using irr::core::aabbox3df;
using irr::core::dimension2df;
using irr::core::vector3df;
using irr::core::vector3di;
using irr::scene::CParticleSystem;
using irr::video::SColor;

namespace {

// A layer whose extent is fixed, to see how the node gathers its layers' boxes.
class FixedBoxDrawer : public CBillboardParticleDrawer
{
public:
    explicit FixedBoxDrawer(const aabbox3df& fixed) : fixed(fixed) {}
    // Whatever the camera, matrix, time or step, this layer reports the box it was built with, so
    // the node's box after updateDrawers can be predicted exactly.
    void update(irr::scene::ICameraSceneNode*, const irr::core::matrix4&, u32, irr::f32) override { box = fixed; }
    aabbox3df fixed;
};

}  // namespace

class ParticleSystemTest : public NullEngineTest
{
protected:
    void SetUp() override
    {
        NullEngineTest::SetUp();
        addCamera(vector3df(0, 0, -50), vector3df(0, 0, 0));
        node = new CParticleSystem(sceneManager->getRootSceneNode(), sceneManager, vector3df(0, 0, 0),
                                   vector3df(0, 0, 0), vector3df(1, 1, 1));
        node->drop();  // the scene root keeps it
    }

    irr::scene::particle::IParticleDrawer* addBurst(u32 count)
    {
        irr::scene::particle::IParticleDrawer* drawer = node->addBillboardParticleDrawer();
        // Only count varies here; every caller expects exactly count particles alive after the
        // first frame that has a time step.
        drawer->createEmitter(vector3df(0, 0, 0), vector3df(0, 0, 0), vector3df(0, 0, 0), vector3di(0, 0, 0), 0, 0,
                              count, 1000, 1000, dimension2df(1, 1), dimension2df(1, 1), dimension2df(0, 0),
                              SColor(0xFFFFFFFF), SColor(0xFFFFFFFF));
        return drawer;
    }

    u32 liveParticles(irr::scene::particle::IParticleDrawer* drawer)
    {
        return static_cast<CParticleDrawer*>(drawer)->getParticles().size();
    }

    CParticleSystem* node = nullptr;
};

TEST_F(ParticleSystemTest, FirstFrameOnlyLearnsTheTimeAndEmissionStartsOnTheSecond)
{
    irr::scene::particle::IParticleDrawer* drawer = addBurst(6);
    // The first frame only records 1000 ms, so the step stays 0 and nothing is emitted; 1025 then
    // gives (1025 - 1000) / 1000 = 0.025 s.
    drawFrameAt(1000);
    EXPECT_EQ(0.0f, node->getTimeStep());
    EXPECT_EQ(0u, liveParticles(drawer));
    drawFrameAt(1025);
    EXPECT_FLOAT_EQ(0.025f, node->getTimeStep());
    EXPECT_EQ(6u, liveParticles(drawer));
    EXPECT_EQ(12u, videoDriver->getPrimitiveCountDrawn()) << "two triangles per particle";
}

TEST_F(ParticleSystemTest, AnEngineTimeOfZeroCountsAsNotYetStarted)
{
    // Time 0 is not taken as a start, so 20 is the first recorded time and the step at 50 is (50 -
    // 20) / 1000 = 0.03 s.
    node->OnAnimate(0);
    node->OnAnimate(20);
    EXPECT_EQ(0.0f, node->getTimeStep());
    node->OnAnimate(50);
    EXPECT_FLOAT_EQ(0.03f, node->getTimeStep());
}

TEST_F(ParticleSystemTest, NodeBoxGathersTheLayersAndStaysPutWithoutThem)
{
    node->updateDrawers(1000, 0.02f);
    EXPECT_EQ(aabbox3df(-1, -1, -1, 1, 1, 1), node->getBoundingBox()) << "no layers";

    FixedBoxDrawer* a = new FixedBoxDrawer(aabbox3df(0, 0, 0, 1, 1, 1));
    FixedBoxDrawer* b = new FixedBoxDrawer(aabbox3df(-2, 0, 0, 0, 3, 0));
    node->addDrawer(a);
    node->addDrawer(b);
    // addDrawer keeps its own reference, so after these drops the node alone owns each layer.
    a->drop();
    b->drop();
    node->updateDrawers(1000, 0.02f);
    // Union of both boxes: min (-2, 0, 0) and max (1, 3, 1), each coordinate taken from whichever
    // box reaches further.
    EXPECT_EQ(aabbox3df(-2, 0, 0, 1, 3, 1), node->getBoundingBox());
}

TEST_F(ParticleSystemTest, MaterialsComeFromTheLayersOrTheOverride)
{
    irr::scene::particle::IParticleDrawer* first = addBurst(1);
    irr::scene::particle::IParticleDrawer* second = node->addOrientedParticleDrawer();
    node->addTrailParticleDrawer(false, false, 0);
    EXPECT_EQ(3u, node->getMaterialCount());
    EXPECT_EQ(&first->getMaterial(), &node->getMaterial(0));
    EXPECT_EQ(&second->getMaterial(), &node->getMaterial(1));
    // An index past the last layer gets the shared identity material instead of failing.
    EXPECT_EQ(&irr::video::IdentityMaterial, &node->getMaterial(3)) << "past the last layer";

    irr::video::SMaterial shared;
    shared.Lighting = false;
    node->setOverrideMaterial(shared);
    // With the override on, the node reports one material, and every index, 2 and 0 alike, gives
    // that override.
    EXPECT_EQ(1u, node->getMaterialCount());
    EXPECT_EQ(&node->getOverrideMaterial(), &node->getMaterial(2));
    EXPECT_FALSE(node->getMaterial(0).Lighting);
    node->setUseOverrideMaterial(false);
    EXPECT_EQ(3u, node->getMaterialCount());
}

TEST_F(ParticleSystemTest, LayersAreHeldInOrderAndReleasedWithTheNode)
{
    irr::scene::particle::IParticleDrawer* first = addBurst(1);
    // A null layer is not stored: the next layer lands at index 1, and index 2 is empty.
    node->addDrawer(nullptr);
    irr::scene::particle::IParticleDrawer* second = node->addBillboardParticleDrawer();
    EXPECT_EQ(first, node->getDrawer(0));
    EXPECT_EQ(second, node->getDrawer(1));
    EXPECT_EQ(nullptr, node->getDrawer(2));

    first->grab();
    EXPECT_EQ(2, first->getReferenceCount());
    // Removing the node destroys it, and its layer loses the node's reference, leaving only the
    // test's grab.
    node->remove();
    EXPECT_EQ(1, first->getReferenceCount()) << "the node let go of its layer";
    first->drop();
}

TEST_F(ParticleSystemTest, AHiddenNodeNeitherSimulatesNorDraws)
{
    irr::scene::particle::IParticleDrawer* drawer = addBurst(3);
    // Hiding stops both the simulation and drawing, so nothing appears even after a second frame
    // that has a time step.
    node->setVisible(false);
    drawFrameAt(1000);
    drawFrameAt(1020);
    EXPECT_EQ(0u, liveParticles(drawer));
    EXPECT_EQ(0u, videoDriver->getPrimitiveCountDrawn());
}
