// When the game draws through the post-processing kit: only at graphics
// detail "high", and only with vertex and pixel shaders 2.0.
#include <gtest/gtest.h>

#include "common/SteppedDevice.h"
#include "app/PostEffects.h"

TEST(PostEffectsChoice, OnlyHighDetailWithBothShaderKinds)
{
    struct Case {
        int detail;
        bool vertex, pixel;
        bool wanted;
    };
    const Case cases[] = {
        {0, true, true, false},  {1, true, true, false},   {2, true, true, true},
        {2, false, true, false}, {2, true, false, false},  {2, false, false, false},
        {3, true, true, false},  {-1, true, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.wanted, postEffectsWanted(c.detail, ShaderSupport{c.vertex, c.pixel}))
            << "detail " << c.detail << ", vertex shaders " << c.vertex << ", pixel shaders " << c.pixel;
}

TEST(PostEffectsChoice, ADriverWithoutShadersGetsNoKitAtHighDetail)
{
    ASSERT_NE(nullptr, startSteppedDevice());
    EXPECT_EQ(nullptr, createPostEffects(2, device));
    device->drop();
    setEngineHandles(nullptr);
}
