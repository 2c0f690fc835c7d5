/*
 * Checks the three preset bursts on a null-driver engine with a stepped clock: spawn, teleport and
 * ball burst. Each preset attaches one CParticleSystem to the scene root. The tests find that node
 * among the root's children and reach its drawer layers by index. They check the layer counts, the
 * shared atlas material and self-removal after three seconds. They also check the random spark
 * colour, the flat teleport flash, the ball burst's emission timing, the streak texture
 * orientation, that picking goes past the burst, and the untextured fallback when the atlas is
 * missing.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <vector>
#include "ParticleTestSupport.h"
#include "extensions/CParticleSystem.h"
#include "extensions/ParticleDrawerKinds.h"
#include "extensions/ParticlePresets.h"
#include "platform/Random.h"

using irr::u32;
using irr::core::vector3df;
using irr::scene::CParticleSystem;
using irr::video::SColor;

// Adds helpers that find effect nodes and their layers on top of the null-engine fixture.
class ParticlePresetTest : public NullEngineTest
{
protected:
    void SetUp() override
    {
        NullEngineTest::SetUp();
        // Camera in front of and above the origin, where the bursts are placed.
        addCamera(vector3df(0, 10, -80), vector3df(0, 0, 0));
    }

    std::vector<CParticleSystem*> effects()
    {
        std::vector<CParticleSystem*> found;
        // Only direct children of the root are searched. Other nodes, such as the camera or a
        // cube, fail the dynamic_cast and are skipped.
        for (irr::scene::ISceneNode* child : sceneManager->getRootSceneNode()->getChildren()) {
            if (CParticleSystem* effect = dynamic_cast<CParticleSystem*>(child))
                found.push_back(effect);
        }
        return found;
    }

    CParticleSystem* onlyEffect()
    {
        std::vector<CParticleSystem*> found = effects();
        // The EXPECT records a failure on any other count, but the first effect is still returned.
        // The result is null only when there is none.
        EXPECT_EQ(1u, found.size());
        return found.empty() ? nullptr : found[0];
    }

    CParticleDrawer* layer(CParticleSystem* effect, u32 index)
    {
        return static_cast<CParticleDrawer*>(effect->getDrawer(index));
    }

    static u32 layerCount(CParticleSystem* effect)
    {
        u32 n = 0;
        // Counts up from 0 until getDrawer returns null, so a 7-layer burst gives 7.
        while (effect->getDrawer(n))
            ++n;
        return n;
    }
};

TEST_F(ParticlePresetTest, EachBurstHasItsLayersAndTheSharedAtlasMaterial)
{
    struct Case
    {
        const char* name;
        void (*create)();
        u32 layers;
    };
    const Case cases[] = {
        {"spawn", [] { createSpawnEffect(vector3df(1, 2, 3), vector3df(0, 0, 0), 3.0f); }, 1},
        {"teleport", [] { createTeleportEffect(vector3df(1, 2, 3), vector3df(0, 0, 0), 1.5f); }, 2},
        {"ball burst",
         [] {
             createBallBurstEffect(vector3df(1, 2, 3), vector3df(0, 0, 0), 1.5f,
                                   irr::core::plane3df(vector3df(0, 0, 0), 0));
         },
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.create();
        CParticleSystem* effect = onlyEffect();
        ASSERT_NE(nullptr, effect);
        EXPECT_EQ(c.layers, layerCount(effect));
        EXPECT_EQ(vector3df(1, 2, 3), effect->getAbsolutePosition());
        // One reference means only the root's hold remains after the preset returns.
        EXPECT_EQ(1, effect->getReferenceCount()) << "held by the scene root only";
        const irr::video::SMaterial& m = effect->getMaterial(0);
        EXPECT_EQ(1u, effect->getMaterialCount());
        ASSERT_NE(nullptr, m.getTexture(0)) << "the atlas is made by the build";
        const irr::io::path atlas = m.getTexture(0)->getName().getPath();
        // find returns -1 when the substring is absent. Matching a substring accepts the path
        // whether it is stored relative or absolute.
        EXPECT_NE(-1, atlas.find("Data/Texture/fig7_alpha.png")) << atlas.c_str();
        EXPECT_EQ(irr::video::EMT_ONETEXTURE_BLEND, m.MaterialType);
        irr::video::E_BLEND_FACTOR source, destination;
        irr::video::E_MODULATE_FUNC modulate;
        u32 alphaSource;
        // MaterialTypeParam packs the blend factors, the modulate function and the alpha source
        // into one value. Unpacking it lets each one be compared.
        irr::video::unpack_textureBlendFunc(source, destination, modulate, alphaSource, m.MaterialTypeParam);
        EXPECT_EQ(irr::video::EBF_SRC_ALPHA, source);
        EXPECT_EQ(irr::video::EBF_ONE_MINUS_SRC_ALPHA, destination);
        EXPECT_EQ((u32)(irr::video::EAS_VERTEX_COLOR | irr::video::EAS_TEXTURE), alphaSource);
        EXPECT_FALSE(m.Lighting);
        EXPECT_FALSE(m.ZWriteEnable);
        EXPECT_FALSE(m.BackfaceCulling);
        // Removing the effect leaves the root empty again, so onlyEffect sees exactly one node in
        // the next case.
        effect->remove();
    }
}

TEST_F(ParticlePresetTest, BurstsRemoveThemselvesAfterThreeSeconds)
{
    createSpawnEffect(vector3df(0, 0, 0), vector3df(0, 0, 0), 3.0f);
    createTeleportEffect(vector3df(0, 0, 0), vector3df(0, 0, 0), 1.5f);
    createBallBurstEffect(vector3df(0, 0, 0), vector3df(0, 0, 0), 1.5f, irr::core::plane3df(vector3df(0, 1, 0), 0));
    u32 time = 1000;
    // All three were created at 1000. The last frame here, 3980, is 2980 ms later; 4020 is 3020 ms
    // later.
    for (; time <= 3980; time += 20)
        drawFrameAt(time);
    EXPECT_EQ(3u, effects().size()) << "still there just before 3000 ms";
    drawFrameAt(4020);
    EXPECT_EQ(0u, effects().size()) << "gone after 3000 ms, particles and all";
}

TEST_F(ParticlePresetTest, SpawnSparksAreScaledAndFadeToARandomLightColour)
{
    tolvar::seedRandom(42);
    // The colour takes three draws in blue, green, red order, each 150 + r % 105, so each channel
    // lies in 150..254.
    const u32 blue = 150 + tolvar::random() % 105, green = 150 + tolvar::random() % 105;
    const u32 red = 150 + tolvar::random() % 105;
    tolvar::seedRandom(42);
    createSpawnEffect(vector3df(0, 0, 0), vector3df(0, 0, 0), 3.0f);
    // The reseed hands the first spawn the recorded draws. The second continues the sequence, so
    // its target colour differs.
    createSpawnEffect(vector3df(0, 0, 0), vector3df(0, 0, 0), 3.0f);
    std::vector<CParticleSystem*> both = effects();
    ASSERT_EQ(2u, both.size());

    const ColorAffector* fade = dynamic_cast<const ColorAffector*>(*layer(both[0], 0)->getAffectors().begin());
    ASSERT_NE(nullptr, fade);
    EXPECT_EQ(SColor(0, red, green, blue), fade->target);
    const ColorAffector* other = dynamic_cast<const ColorAffector*>(*layer(both[1], 0)->getAffectors().begin());
    EXPECT_NE(fade->target, other->target) << "each burst draws its own colour";

    // Frames step in 50 ms until the first spark appears, giving up at 2000.
    for (u32 time = 1000; layer(both[0], 0)->getParticles().empty() && time < 2000; time += 50)
        drawFrameAt(time);
    ASSERT_FALSE(layer(both[0], 0)->getParticles().empty());
    const irr::scene::particle::Particle* spark = *layer(both[0], 0)->getParticles().begin();
    // Scale 3.0 gives 3 * sqrt(3) = 5.196152, so size 2 and size speed 3 become 10.39 and 15.59.
    EXPECT_NEAR(2 * 5.196152f, spark->startSize.Width, 1e-3f);
    EXPECT_NEAR(3 * 5.196152f, spark->sizeSpeed.Height, 1e-3f);
    EXPECT_GE(spark->life, 0.3f);
    EXPECT_LT(spark->life, 0.4f);
}

TEST_F(ParticlePresetTest, TeleportFlashLiesFlatAndGrowsFast)
{
    createTeleportEffect(vector3df(0, 5, 0), vector3df(0, 0, 0), 1.5f);
    CParticleSystem* effect = onlyEffect();
    ASSERT_NE(nullptr, effect);
    CParticleDrawer* flash = layer(effect, 0);
    EXPECT_FALSE(flash->getMaterial().BackfaceCulling);
    for (u32 time = 1000; flash->getParticles().empty() && time < 2000; time += 50)
        drawFrameAt(time);
    ASSERT_EQ(1u, flash->getParticles().size());
    // Scale 1.5 gives 1.5 * sqrt(3) = 2.598076, applied to a size speed of 15.
    EXPECT_NEAR(15 * 2.598076f, (*flash->getParticles().begin())->sizeSpeed.Width, 1e-3f);
    const irr::video::S3DVertex* v = flash->getMeshBuffer()->getVertices() ? &flash->getMeshBuffer()->Vertices[0]
                                                                            : nullptr;
    // Every corner keeps the effect's height of 5, so the quad lies in the horizontal plane.
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(5.0f, v[k].Pos.Y, 1e-4f) << "corner " << k << " on the horizontal plane";
}

TEST_F(ParticlePresetTest, BallBurstEmitsItsBurstsInTheSecondFrameAndTheRestOneAtATime)
{
    createBallBurstEffect(vector3df(0, 0, 0), vector3df(0, 0, 0), 1.5f, irr::core::plane3df(vector3df(0, 0, 0), 0));
    CParticleSystem* effect = onlyEffect();
    ASSERT_NE(nullptr, effect);
    // The clock has stood at 1000 since set-up, so this frame adds no engine time.
    drawFrameAt(1000);
    for (u32 i = 0; i < 7; ++i)
        EXPECT_EQ(0u, layer(effect, i)->getParticles().size()) << "layer " << i + 1 << " in the first frame";
    drawFrameAt(1040);
    EXPECT_EQ(30u, layer(effect, 0)->getParticles().size());
    EXPECT_EQ(10u, layer(effect, 1)->getParticles().size());
    EXPECT_EQ(10u, layer(effect, 2)->getParticles().size());

    std::vector<u32> before(7);
    // Layers 4 to 7 may gain at most one particle per frame.
    for (u32 time = 1080; time <= 1600; time += 40) {
        for (u32 i = 3; i < 7; ++i)
            before[i] = layer(effect, i)->getEmitter()->emittedCount;
        drawFrameAt(time);
        for (u32 i = 3; i < 7; ++i)
            EXPECT_LE(layer(effect, i)->getEmitter()->emittedCount, before[i] + 1) << "layer " << i + 1;
    }
    // The 14 frames from 1080 to 1600 plus the one at 1040 make the 15.
    EXPECT_EQ(15u, layer(effect, 4)->getEmitter()->emittedCount) << "the smoke emits in each of the 15 timed frames";
}

TEST_F(ParticlePresetTest, BallBurstStreaksCarryTheBrightHeadOfTheirCellForward)
{
    createBallBurstEffect(vector3df(0, 0, 0), vector3df(0, 0, 0), 1.5f, irr::core::plane3df(vector3df(0, 0, 0), 0));
    CParticleSystem* effect = onlyEffect();
    drawFrameAt(1000);
    drawFrameAt(1020);
    CParticleDrawer* streaks = layer(effect, 0);
    ASSERT_EQ(30u, streaks->getQuadCount());
    const irr::scene::particle::Particle* p = *streaks->getParticles().begin();
    const irr::video::S3DVertex* v = &streaks->getMeshBuffer()->Vertices[0];
    for (int k = 0; k < 2; ++k) {
        // The first two corners of the first quad must sit ahead of the particle along its
        // velocity.
        EXPECT_GT((v[k].Pos - p->position).dotProduct(p->velocity), 0) << "corner " << k << " leads";
        EXPECT_FLOAT_EQ(0.75f, v[k].TCoords.X) << "the cell's left edge, where the head is drawn";
    }
}

TEST_F(ParticlePresetTest, ABurstNeverTakesAClickOrHoverFromTheToyBehindIt)
{
    // A switch-like toy node (clickable and linked) right behind the burst.
    irr::scene::ISceneNode* toy = sceneManager->addCubeSceneNode(10, nullptr, 6, vector3df(0, 0, 20));
    toy->setName("7");
    createBallBurstEffect(vector3df(0, 0, 0), vector3df(0, 0, 0), 1.5f, irr::core::plane3df(vector3df(0, 0, 0), 0));
    for (u32 time = 1000; time <= 1200; time += 20)
        drawFrameAt(time);
    // The ray runs along Z from behind the camera through the burst at the origin to the cube at z
    // = 20.
    const irr::core::line3df ray(vector3df(0, 0, -80), vector3df(0, 0, 100));
    irr::scene::ISceneCollisionManager* picker = sceneManager->getSceneCollisionManager();
    // Cube ID 6 shares a bit with both masks (6 & 3 = 2, 6 & 4 = 4), so the cube is a candidate
    // for each. The burst lies nearer the ray's start.
    for (irr::s32 mask : {3, 4})
        EXPECT_EQ(toy, picker->getSceneNodeFromRayBB(ray, mask)) << "pick mask " << mask;
}

TEST_F(ParticlePresetTest, AMissingAtlasLeavesTheBurstUntextured)
{
    char folder[] = "/tmp/tolvar-particles-XXXXXX";
    // mkdtemp makes a fresh empty folder, so the relative atlas path cannot resolve inside it.
    ASSERT_NE(nullptr, mkdtemp(folder));
    irr::io::IFileSystem* files = engine->getFileSystem();
    const irr::io::path home = files->getWorkingDirectory();
    files->changeWorkingDirectoryTo(folder);
    createSpawnEffect(vector3df(0, 0, 0), vector3df(0, 0, 0), 3.0f);
    // The working directory is restored before any assertion, so a failing check that returns
    // early cannot leave it changed. rmdir only removes the folder while it is still empty.
    files->changeWorkingDirectoryTo(home);
    rmdir(folder);
    CParticleSystem* effect = onlyEffect();
    ASSERT_NE(nullptr, effect);
    EXPECT_EQ(nullptr, effect->getMaterial(0).getTexture(0));
    EXPECT_EQ(1u, layerCount(effect));
}
