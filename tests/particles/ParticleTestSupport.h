#pragma once
// Shared set-up for the particle and beam tests: a null-driver engine with a
// stopped clock, so frames can be stepped to exact times.
#include <gtest/gtest.h>
#include <irrlicht.h>
#include "extensions/EngineHandles.h"
#include "extensions/Particle.h"

class NullEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        irr::SIrrlichtCreationParameters params;
        params.DriverType = irr::video::EDT_NULL;
        params.LoggingLevel = irr::ELL_ERROR;
        engine = irr::createDeviceEx(params);
        ASSERT_NE(nullptr, engine);
        setEngineHandles(engine);
        timer->stop();
        timer->setTime(1000);
    }

    void TearDown() override
    {
        if (engine)
            engine->drop();
        setEngineHandles(nullptr);
    }

    // A camera at `position` looking at `target`, with its matrices up to date.
    irr::scene::ICameraSceneNode* addCamera(const irr::core::vector3df& position,
                                            const irr::core::vector3df& target)
    {
        irr::scene::ICameraSceneNode* camera = sceneManager->addCameraSceneNode(nullptr, position, target);
        camera->updateAbsolutePosition();
        camera->render();
        return camera;
    }

    // Draws one frame of the scene at engine time `timeMs`.
    void drawFrameAt(irr::u32 timeMs)
    {
        timer->setTime(timeMs);
        videoDriver->beginScene(true, true, irr::video::SColor(255, 0, 0, 0));
        sceneManager->drawAll();
        videoDriver->endScene();
    }

    irr::IrrlichtDevice* engine = nullptr;
};

// A particle with the given place and motion, born at time 0 with a life of `lifeSeconds`.
inline irr::scene::particle::Particle makeParticle(const irr::core::vector3df& position,
                                                   const irr::core::vector3df& velocity, irr::f32 lifeSeconds,
                                                   irr::video::SColor color = irr::video::SColor(0xFFFFFFFF))
{
    return irr::scene::particle::Particle(position, velocity, irr::core::vector3df(0, 0, 0),
                                          irr::core::vector3df(0, 0, 0), irr::core::dimension2df(1, 1),
                                          irr::core::dimension2df(0, 0), color, 0, (irr::u32)(lifeSeconds * 1000));
}

inline void expectNear(const irr::core::vector3df& expected, const irr::core::vector3df& actual, const char* what,
                       float tolerance = 1e-4f)
{
    EXPECT_NEAR(expected.X, actual.X, tolerance) << what;
    EXPECT_NEAR(expected.Y, actual.Y, tolerance) << what;
    EXPECT_NEAR(expected.Z, actual.Z, tolerance) << what;
}
