// The water shader's constants, as the engine receives them each time it
// draws the water: every one by its name, with the samplers as integers.
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/SteppedDevice.h"
#include "RecordingServices.h"
#include "extensions/CWaterShader.h"

using namespace irr;

namespace {

// Each test runs the water shader's callback against the null driver. SetUp gives the callback a
// camera and a material with distinct values, so each value can be traced to the constant it
// feeds.
class WaterShaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, startSteppedDevice());
        // The absolute position is updated now, so the callback reads (1,2,3) as the camera
        // position, and CamPos comes out as {1,2,3,0}.
        sceneManager->addCameraSceneNode(nullptr, core::vector3df(1.f, 2.f, 3.f))->updateAbsolutePosition();
        // The null driver has no shaders: nothing loads, but the handles are taken.
        EXPECT_EQ(-1, shader->loadShaders());
        // Shininess 0.5 feeds sinWave and sinWaveP, Thickness 2 feeds refractionP, and
        // MaterialTypeParam2 -60 feeds seaLevel.
        water.Shininess = 0.5f;
        water.Thickness = 2.f;
        water.MaterialTypeParam2 = -60.f;
        // The callback takes its values from the last material set, so this call must come before
        // any send.
        shader->OnSetMaterial(water);
    }

    void TearDown() override
    {
        // The singleton outlives each test, so it is told to forget the device before that device
        // is dropped.
        shader->forgetDevice();
        if (device)
            device->drop();
        setEngineHandles(nullptr);
    }

    RecordingServices sendOnce()
    {
        // Each call gets a fresh recorder, so one send is judged alone.
        RecordingServices services(videoDriver);
        shader->OnSetConstants(&services, 0);
        return services;
    }

    CWaterShader* shader = CWaterShader::getInstance();
    video::SMaterial water;
};

}  // namespace

TEST_F(WaterShaderTest, EveryConstantGoesByItsNameWithTheSamplersOnUnitsZeroOneAndTwo)
{
    const RecordingServices services = sendOnce();
    struct Expected {
        const char* stage;
        const char* name;
        size_t floats;
        std::vector<int> ints;
    };
    const Expected expected[] = {
        {"vertex", "mWorld", 16, {}},         {"vertex", "mWorldViewProj", 16, {}}, {"vertex", "CamPos", 4, {}},
        {"vertex", "Time", 1, {}},            {"vertex", "sinWave", 1, {}},         {"pixel", "mWorldViewProjP", 16, {}},
        {"pixel", "sinWaveP", 1, {}},         {"pixel", "refractionP", 1, {}},      {"pixel", "seaLevel", 1, {}},
        {"pixel", "ReflectionTexture", 0, {0}}, {"pixel", "NormalMap", 0, {1}},     {"pixel", "DUDVMap", 0, {2}},
    };
    // Twelve constants are expected; any extra or repeated send changes the count.
    EXPECT_EQ(sizeof expected / sizeof expected[0], services.sent.size()) << "constants sent besides these";
    for (const Expected& e : expected) {
        const SentConstant* c = services.find(e.stage, e.name);
        ASSERT_NE(nullptr, c) << e.stage << " " << e.name << " not sent exactly once";
        EXPECT_EQ(e.floats, c->floats.size()) << e.name;
        // Samplers must arrive as one integer, {0}, {1} or {2}, with no floats.
        EXPECT_EQ(e.ints, c->ints) << e.name << (e.ints.empty() ? "" : ": samplers must go through the integer overload");
    }
}

TEST_F(WaterShaderTest, TheMaterialGivesWaveRefractionAndSeaLevelAndTheCameraItsPosition)
{
    const RecordingServices services = sendOnce();
    EXPECT_EQ(std::vector<float>({0.5f}), services.find("vertex", "sinWave")->floats);
    EXPECT_EQ(std::vector<float>({0.5f}), services.find("pixel", "sinWaveP")->floats);
    EXPECT_EQ(std::vector<float>({2.f}), services.find("pixel", "refractionP")->floats);
    EXPECT_EQ(std::vector<float>({-60.f}), services.find("pixel", "seaLevel")->floats);
    EXPECT_EQ(std::vector<float>({1.f, 2.f, 3.f, 0.f}), services.find("vertex", "CamPos")->floats);
    // The vertex and pixel stages must receive the same world-view-projection matrix.
    EXPECT_EQ(services.find("vertex", "mWorldViewProj")->floats, services.find("pixel", "mWorldViewProjP")->floats);
}

TEST_F(WaterShaderTest, TimeCountsFromTheLoadAndRunsOnWhileTheGameClockStands)
{
    // The game clock is stopped (as in a paused level); the waves go on.
    const float first = sendOnce().find("vertex", "Time")->floats.at(0);
    usleep(30 * 1000);
    const float later = sendOnce().find("vertex", "Time")->floats.at(0);
    EXPECT_LT(first, 1000.f) << "Time must count from the start, not from the system clock's epoch";
    EXPECT_GE(later - first, 25.f);
    EXPECT_LT(later, static_cast<float>(CWaterShader::WaveCycleMs));
}
