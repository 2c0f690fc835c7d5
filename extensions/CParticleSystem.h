#pragma once
// The scene node of our particle engine: an ordered set of drawers that are
// simulated and drawn whenever the engine draws the node.
#include <irrlicht.h>
#include "extensions/ParticleDrawer.h"

namespace irr {
namespace scene {

class IParticleSystem : public ISceneNode
{
public:
    IParticleSystem(ISceneNode* parent, ISceneManager* manager, s32 id, const core::vector3df& position,
                    const core::vector3df& rotation, const core::vector3df& scale)
        : ISceneNode(parent, manager, id, position, rotation, scale)
    {
    }

    void OnRegisterSceneNode() override = 0;
    void OnAnimate(u32 timeMs) override = 0;
    void render() override = 0;
    const core::aabbox3d<f32>& getBoundingBox() const override = 0;
    video::SMaterial& getMaterial(u32 index) override = 0;
    u32 getMaterialCount() const override = 0;

    virtual void addDrawer(particle::IParticleDrawer* drawer) = 0;
    virtual particle::IParticleDrawer* getDrawer(const u32& index) = 0;
    virtual void setOverrideMaterial(const video::SMaterial& material) = 0;
    virtual void setUseOverrideMaterial(const bool& use) = 0;
    virtual video::SMaterial& getOverrideMaterial() = 0;
    virtual particle::IParticleDrawer* addTrailParticleDrawer(const bool& scaleWithSpeed,
                                                              const bool& alignToRotation,
                                                              const u32& anchorMode) = 0;
    virtual particle::IParticleDrawer* addBillboardParticleDrawer() = 0;
    virtual particle::IParticleDrawer* addOrientedParticleDrawer() = 0;
};

class CParticleSystem : public IParticleSystem
{
public:
    // The node ID. It shares no bit with the game's pick masks, so a burst in
    // front of a toy never takes its click or hover, and its empty name never
    // reaches the toy lookup.
    static constexpr s32 NodeId = 0;

    CParticleSystem(ISceneNode* parent, ISceneManager* manager, const core::vector3df& position,
                    const core::vector3df& rotation, const core::vector3df& scale);
    ~CParticleSystem() override;

    void OnRegisterSceneNode() override;
    void OnAnimate(u32 timeMs) override;
    void render() override;
    const core::aabbox3d<f32>& getBoundingBox() const override { return box; }
    video::SMaterial& getMaterial(u32 index) override;
    u32 getMaterialCount() const override;

    void addDrawer(particle::IParticleDrawer* drawer) override;
    particle::IParticleDrawer* getDrawer(const u32& index) override;
    void setOverrideMaterial(const video::SMaterial& material) override;
    void setUseOverrideMaterial(const bool& use) override { useOverrideMaterial = use; }
    video::SMaterial& getOverrideMaterial() override { return overrideMaterial; }
    particle::IParticleDrawer* addTrailParticleDrawer(const bool& scaleWithSpeed, const bool& alignToRotation,
                                                      const u32& anchorMode) override;
    particle::IParticleDrawer* addBillboardParticleDrawer() override;
    particle::IParticleDrawer* addOrientedParticleDrawer() override;

    // Runs every drawer for one frame and gathers their extents into the node's box.
    void updateDrawers(u32 timeMs, f32 timeStep);

    f32 getTimeStep() const { return timeStep; }

private:
    particle::IParticleDrawer* adopt(particle::IParticleDrawer* drawer);

    core::array<particle::IParticleDrawer*> drawers;
    video::SMaterial overrideMaterial;
    bool useOverrideMaterial;
    core::aabbox3d<f32> box;
    u32 lastTimeMs;
    f32 timeStep;
};

}  // namespace scene
}  // namespace irr
