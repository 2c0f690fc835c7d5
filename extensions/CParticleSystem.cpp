/*
 * The node keeps an ordered list of drawers and holds one reference to each. OnAnimate measures
 * the step in seconds between engine animation calls. render then updates every drawer with that
 * step, merges their boxes into the node's box and draws them in world space. The add...Drawer
 * factories create a drawer, take the list's reference and release the one from creation, so only
 * the node's reference is left.
 */
#include "extensions/CParticleSystem.h"
#include "extensions/ParticleDrawerKinds.h"

namespace irr {
namespace scene {

CParticleSystem::CParticleSystem(ISceneNode* parent, ISceneManager* manager, const core::vector3df& position,
                                 const core::vector3df& rotation, const core::vector3df& scale)
    : IParticleSystem(parent, manager, NodeId, position, rotation, scale),
      useOverrideMaterial(false),
      box(-1, -1, -1, 1, 1, 1),
      lastTimeMs(0),
      timeStep(0)
{
}

CParticleSystem::~CParticleSystem()
{
    for (u32 i = 0; i < drawers.size(); ++i)
        drawers[i]->drop();
}

void CParticleSystem::OnRegisterSceneNode()
{
    if (isVisible())
        SceneManager->registerNodeForRendering(this, ESNRP_AUTOMATIC);
    ISceneNode::OnRegisterSceneNode();
}

// A real time of 0 also counts as unknown, so in that case the next call only learns the time as
// well.
void CParticleSystem::OnAnimate(u32 timeMs)
{
    // The first call only learns the time, so the first drawn frame has a step of 0.
    if (lastTimeMs == 0) {
        lastTimeMs = timeMs;
        return;
    }
    // The unsigned difference stays right across a wrap of the millisecond counter. For example,
    // 1000 then 1016 gives 16 ms, or a step of 0.016 s.
    timeStep = (u32)(timeMs - lastTimeMs) / 1000.0f;
    ISceneNode::OnAnimate(timeMs);
    lastTimeMs = timeMs;
}

void CParticleSystem::updateDrawers(u32 timeMs, f32 dt)
{
    ICameraSceneNode* camera = SceneManager->getActiveCamera();
    for (u32 i = 0; i < drawers.size(); ++i) {
        drawers[i]->update(camera, AbsoluteTransformation, timeMs, dt);
        const core::aabbox3df& layerBox = drawers[i]->getBoundingBox();
        // The first drawer replaces the box, so the starting box of -1 to 1 only survives while
        // there are no drawers.
        if (i == 0) {
            box = layerBox;
        } else {
            box.addInternalPoint(layerBox.MinEdge);
            box.addInternalPoint(layerBox.MaxEdge);
        }
    }
}

void CParticleSystem::render()
{
    // Drawers are simulated only here, so they advance only on frames in which the node is
    // registered for drawing.
    updateDrawers(lastTimeMs, timeStep);
    video::IVideoDriver* driver = SceneManager->getVideoDriver();
    // Particle positions are already world coordinates.
    driver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
    if (useOverrideMaterial)
        driver->setMaterial(overrideMaterial);
    for (u32 i = 0; i < drawers.size(); ++i)
        drawers[i]->render(AbsoluteTransformation, driver, useOverrideMaterial);
}

video::SMaterial& CParticleSystem::getMaterial(u32 index)
{
    if (useOverrideMaterial)
        return overrideMaterial;
    if (index < drawers.size())
        return drawers[index]->getMaterial();
    return video::IdentityMaterial;
}

u32 CParticleSystem::getMaterialCount() const
{
    // With the override on, a single material stands for every drawer.
    return useOverrideMaterial ? 1 : drawers.size();
}

void CParticleSystem::addDrawer(particle::IParticleDrawer* drawer)
{
    if (!drawer)
        return;
    drawer->grab();
    drawers.push_back(drawer);
}

particle::IParticleDrawer* CParticleSystem::getDrawer(const u32& index)
{
    return index < drawers.size() ? drawers[index] : nullptr;
}

void CParticleSystem::setOverrideMaterial(const video::SMaterial& material)
{
    overrideMaterial = material;
    useOverrideMaterial = true;
}

particle::IParticleDrawer* CParticleSystem::adopt(particle::IParticleDrawer* drawer)
{
    addDrawer(drawer);
    // The list's grab has already taken a reference, so dropping the one from new leaves the node
    // as the only holder.
    drawer->drop();
    return drawer;
}

particle::IParticleDrawer* CParticleSystem::addTrailParticleDrawer(const bool& scaleWithSpeed,
                                                                   const bool& alignToRotation,
                                                                   const u32& anchorMode)
{
    return adopt(new CTrailParticleDrawer(anchorMode, alignToRotation, scaleWithSpeed));
}

particle::IParticleDrawer* CParticleSystem::addBillboardParticleDrawer()
{
    return adopt(new CBillboardParticleDrawer());
}

particle::IParticleDrawer* CParticleSystem::addOrientedParticleDrawer()
{
    return adopt(new COrientedParticleDrawer());
}

}  // namespace scene
}  // namespace irr
