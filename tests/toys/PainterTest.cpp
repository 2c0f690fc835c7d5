// The painter under the real physics with the generated meshes: a ball
// coming down its chute takes the paint once it is below the painter's
// height, and only while the painter is on; the spray starts at the nozzle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <btBulletDynamicsCommon.h>
#include "ToyWorld.h"
#include "Types.h"
#include "common/LevelToyContext.h"
#include "level/LevelFile.h"
#include "toys/Ball.h"
#include "toys/Painter.h"
#include "toys/ToyManager.h"

using namespace irr;

namespace {

const core::vector3df PainterAt(-4, 6, 0);

class PainterTest : public ::testing::TestWithParam<u32> {
protected:
    void SetUp() override
    {
        painter = new Painter(levelToyContext());
        ASSERT_TRUE(painter->create(BallRed)) << "Data/Mesh/painter.x or painter_add.x missing";
        painter->setPosition(PainterAt, true);
        painter->createParticles();
        painter->signalControlled = 1;
        world.toys().add(painter);
    }
    ToyWorld world;
    Painter* painter = nullptr;
};

std::string framesName(const ::testing::TestParamInfo<u32>& info) { return std::to_string(info.param) + "ms"; }

}  // namespace

// A blue ball falls through the chute: blue while above the painter's
// height, red once below, and it leaves the chute's bottom falling straight.
TEST_P(PainterTest, PaintsABallOnlyBelowItsHeight)
{
    Ball* ball = world.dropBall(BallBlue, PainterAt + core::vector3df(0.3f, 9, 0));
    bool seenAbove = false;
    for (u32 t = 0; t < 3000 && ball->getPosition().Y > PainterAt.Y - 9; t += GetParam()) {
        world.frame(GetParam());
        const f32 y = ball->getPosition().Y;
        if (y >= PainterAt.Y) {
            EXPECT_EQ(BallBlue, ball->colour) << "painted above the painter's height, at y " << y;
            seenAbove = seenAbove || !painter->balls.empty();
        }
    }
    EXPECT_TRUE(seenAbove) << "the ball should have been inside the painter above its height";
    EXPECT_EQ(BallRed, ball->colour);
    EXPECT_LT(ball->getPosition().Y, PainterAt.Y - 8) << "the ball did not come out of the chute";
    EXPECT_NEAR(PainterAt.X, ball->getPosition().X, 0.6f);
    EXPECT_NEAR(0.f, ball->bodies[0]->getLinearVelocity().x(), 0.05f) << "it leaves falling straight down";
}

// Switched off, it paints nothing: neither a ball that comes later nor one
// it already held when the signal came.
TEST_P(PainterTest, PaintsNothingWhileSwitchedOff)
{
    for (bool offBeforeEntry : {true, false}) {
        SCOPED_TRACE(offBeforeEntry ? "switched off before the ball came" : "switched off while holding it");
        ASSERT_EQ(1, painter->active);
        if (offBeforeEntry)
            painter->onSignal("1", 0);
        Ball* ball = world.dropBall(BallGreen, PainterAt + core::vector3df(0, 9, 0));
        for (u32 t = 0; t < 3000 && ball->getPosition().Y > PainterAt.Y - 9; t += GetParam()) {
            world.frame(GetParam());
            if (!offBeforeEntry && painter->active && painter->heldBall)
                painter->onSignal("1", 0);
        }
        EXPECT_EQ(0, painter->active);
        EXPECT_EQ(BallGreen, ball->colour);
        EXPECT_LT(ball->getPosition().Y, PainterAt.Y - 8);
        painter->onSignal("1", 0);
    }
}

// The spray comes out of the nozzle tip, 7 to the left, aimed along +x;
// off, it only drifts upward.
TEST_P(PainterTest, SprayStartsAtTheNozzleAndDriftsWhenOff)
{
    ASSERT_NE(nullptr, painter->particles);
    auto* emitter = static_cast<scene::IParticleCylinderEmitter*>(painter->particles->getEmitter());
    ASSERT_NE(nullptr, emitter);
    EXPECT_EQ(PainterAt + Painter::Nozzle, emitter->getCenter());
    EXPECT_EQ(video::SColor(0xFFFF0101), emitter->getMinStartColor());
    EXPECT_GT(emitter->getDirection().X, 0.f);
    painter->onSignal("1", 0);
    EXPECT_EQ(0.f, emitter->getDirection().X);
    EXPECT_GT(emitter->getDirection().Y, 0.f);
    EXPECT_LE(emitter->getMaxParticlesPerSecond(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Frames, PainterTest, ::testing::Values(16u, 100u), framesName);
