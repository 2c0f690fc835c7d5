/*
 * The surface builds a shared hill-plane grid and hangs a mesh node for it under itself. That node
 * uses the water shader's material type and gets its textures on units 0 to 2, matching the
 * shader's sampler units. The constructor parents the surface to the scene root and then drops its
 * own reference. Each registration copies the grid's world height into MaterialTypeParam2, which
 * the shader callback sends as the sea level.
 */
#include "extensions/CWaterSurface.h"

#include "extensions/CWaterShader.h"
#include "extensions/EngineHandles.h"
#include "format/ImageFile.h"

using namespace irr;

namespace {

const c8* const GridMeshName = "waterMesh";
const c8* const NormalMapPath = "Data/Texture/waterNormal.png";
const c8* const DistortionMapPath = "Data/Texture/waterDUDV.png";

}  // namespace

CWaterSurface::CWaterSurface(video::ITexture* waterTexture, const core::vector3df& position, f32 tileSize)
    : scene::ISceneNode(nullptr, sceneManager, -1), driver(sceneManager->getVideoDriver())
{
    // setParent takes the root's reference, which keeps the surface alive after the drop at the
    // end of the constructor.
    setParent(SceneManager->getRootSceneNode());
    scene::IAnimatedMesh* mesh = SceneManager->addHillPlaneMesh(
        GridMeshName, core::dimension2df(tileSize, tileSize), core::dimension2du(TileCount, TileCount), nullptr, 0.f,
        core::dimension2df(0.f, 0.f), core::dimension2df(1.f, 1.f));
    if (mesh)
        SceneManager->getMeshManipulator()->makePlanarTextureMapping(mesh->getMesh(0), TextureRepeat);
    // The shader must already be loaded; otherwise this is -1 and the grid stays hidden.
    const s32 materialType = CWaterShader::getInstance()->materialType;

    inner = SceneManager->addMeshSceneNode(mesh, this, -1);
    if (inner) {
        video::SMaterial& water = inner->getMaterial(0);
        water.MaterialType = static_cast<video::E_MATERIAL_TYPE>(materialType);
        water.setTexture(0, waterTexture);
        water.setTexture(1, tolvar::loadCheckedTexture(device, NormalMapPath));
        water.setTexture(2, tolvar::loadCheckedTexture(device, DistortionMapPath));
        // The grid writes no depth, so anything drawn after it is not hidden behind the water.
        for (u32 i = 0; i < inner->getMaterialCount(); ++i)
            inner->getMaterial(i).ZWriteEnable = false;
        // Without its shader the grid would be drawn with whatever material
        // came before: better no water than a wrong one.
        inner->setVisible(materialType >= 0);
    }
    setPosition(position);
    if (inner) {
        inner->getMaterial(0).Shininess = 1.f;  // the shaders' wave strength
        inner->getMaterial(0).Thickness = 1.f;  // and how strongly ripples bend
    }
    drop();
}

CWaterSurface::~CWaterSurface()
{
    if (inner)
        inner->remove();
}

void CWaterSurface::OnRegisterSceneNode()
{
    // Positions are refreshed before the height is read, so the sea level follows a move made
    // since the last animation.
    updateAbsolutePosition();
    if (inner) {
        inner->updateAbsolutePosition();
        // The sea level the pixel shader lights the crests from.
        inner->getMaterial(0).MaterialTypeParam2 = inner->getAbsolutePosition().Y;
    }
    // The sea level is updated even while the surface is hidden.
    if (!IsVisible)
        return;
    SceneManager->registerNodeForRendering(this);
    // Registers the grid.
    ISceneNode::OnRegisterSceneNode();
}

void CWaterSurface::OnAnimate(u32 timeMs)
{
    if (IsVisible)
        ISceneNode::OnAnimate(timeMs);
}

const core::aabbox3df& CWaterSurface::getBoundingBox() const
{
    static const core::aabbox3df nothing(0.f, 0.f, 0.f, 0.f, 0.f, 0.f);
    // A static empty box keeps the returned reference valid when there is no grid.
    return inner ? inner->getBoundingBox() : nothing;
}
