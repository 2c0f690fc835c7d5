// The water surface as the level loader builds it: one grid child with the
// water material and its three textures, the sea level following the
// surface, and the scene owning both.
#include <gtest/gtest.h>

#include <string>

#include "common/SteppedDevice.h"
#include "extensions/CWaterShader.h"
#include "extensions/CWaterSurface.h"

using namespace irr;

namespace {

// Returns the file name after the last '/', or an empty string for no texture. With no '/', npos +
// 1 wraps to 0 and the whole path is returned.
std::string fileOf(video::ITexture* texture)
{
    if (!texture)
        return "";
    const std::string path = texture->getName().getPath().c_str();
    return path.substr(path.find_last_of('/') + 1);
}

class WaterSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, startSteppedDevice());
        // Loaded through the null driver and shared by every surface that a test builds.
        lagoon = videoDriver->getTexture("Data/Texture/water-lagoon.png");
    }

    void TearDown() override
    {
        // The shader singleton outlives the test, so its material type is reset for the next one.
        CWaterShader::getInstance()->materialType = -1;
        if (device)
            device->drop();
        setEngineHandles(nullptr);
    }

    // As the loader places it, with the shader loaded as the given type.
    CWaterSurface* surface(s32 shaderType, f32 tileSize = 25.f)
    {
        // The type is set before construction because the surface reads it then: with -1 the grid
        // is built hidden.
        CWaterShader::getInstance()->materialType = shaderType;
        return new CWaterSurface(lagoon, core::vector3df(0.f, -60.f, 0.f), tileSize);
    }

    video::ITexture* lagoon = nullptr;
};

}  // namespace

TEST_F(WaterSurfaceTest, TheGridCarriesTheWaterMaterialWithItsThreeTextures)
{
    // Any distinct value works here, since the grid must carry exactly this one.
    const s32 shaderType = video::EMT_ONETEXTURE_BLEND + 7;
    CWaterSurface* water = surface(shaderType);
    ASSERT_NE(nullptr, water->grid());
    EXPECT_EQ(sceneManager->getRootSceneNode(), water->getParent());
    EXPECT_EQ(water, water->grid()->getParent());
    EXPECT_EQ(0u, water->getMaterialCount()) << "the surface itself draws nothing";
    EXPECT_EQ(core::vector3df(0.f, -60.f, 0.f), water->getPosition());

    const video::SMaterial& m = water->grid()->getMaterial(0);
    EXPECT_EQ(shaderType, m.MaterialType);
    EXPECT_EQ("water-lagoon.png", fileOf(m.getTexture(0)));
    EXPECT_EQ("waterNormal.png", fileOf(m.getTexture(1)));
    EXPECT_EQ("waterDUDV.png", fileOf(m.getTexture(2)));
    EXPECT_FLOAT_EQ(1.f, m.Shininess);
    EXPECT_FLOAT_EQ(1.f, m.Thickness);
    // Z-writing must be off on every material of the grid.
    for (u32 i = 0; i < water->grid()->getMaterialCount(); ++i)
        EXPECT_FALSE(water->grid()->getMaterial(i).ZWriteEnable) << "material " << i;
    EXPECT_TRUE(water->grid()->isVisible());
    EXPECT_EQ(water->grid()->getBoundingBox(), water->getBoundingBox());
}

TEST_F(WaterSurfaceTest, TheSeaLevelFollowsTheSurfaceFromTheNextFrame)
{
    CWaterSurface* water = surface(0);
    // Each registration copies the surface's height into MaterialTypeParam2, the value that the
    // shader sends as seaLevel. The height moves from -60 to -50 after setPosition.
    water->OnRegisterSceneNode();
    EXPECT_FLOAT_EQ(-60.f, water->grid()->getMaterial(0).MaterialTypeParam2);
    water->setPosition(core::vector3df(0.f, -50.f, 0.f));
    water->OnRegisterSceneNode();
    EXPECT_FLOAT_EQ(-50.f, water->grid()->getMaterial(0).MaterialTypeParam2);
}

TEST_F(WaterSurfaceTest, WithoutItsShaderTheGridIsNotDrawn)
{
    CWaterSurface* water = surface(-1);
    EXPECT_FALSE(water->grid()->isVisible()) << "a grid without its shader would take any material's looks";
}

TEST_F(WaterSurfaceTest, RemovingTheSurfaceTakesItsGridOutOfTheScene)
{
    CWaterSurface* water = surface(0);
    scene::IMeshSceneNode* grid = water->grid();
    // grab keeps the grid alive through remove so its parent can still be checked. The drop
    // afterwards releases it.
    grid->grab();
    water->remove();
    EXPECT_EQ(nullptr, grid->getParent());
    EXPECT_TRUE(sceneManager->getRootSceneNode()->getChildren().empty());
    grid->drop();
}

TEST_F(WaterSurfaceTest, ALaterSurfaceSharesTheFirstGrid)
{
    // The second surface asks for tile size 10 but gets the first one's box, 625 units wide,
    // because it reuses the first grid.
    const core::aabbox3df first = surface(0)->getBoundingBox();
    const core::aabbox3df second = surface(0, 10.f)->getBoundingBox();
    EXPECT_FLOAT_EQ(25.f * 25.f, first.getExtent().X);
    EXPECT_EQ(first, second);
}
