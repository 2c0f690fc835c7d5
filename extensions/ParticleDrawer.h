#pragma once
// A drawer is one layer of a particle system: one emitter, its affectors, its
// live and spare particles, and one mesh buffer with a quad per live particle.
// The three kinds differ only in how a particle's quad is laid out.
#include <irrlicht.h>
#include "extensions/Particle.h"
#include "extensions/ParticleAffectors.h"
#include "extensions/ParticleEmitter.h"

namespace irr {
namespace scene {
namespace particle {

class IParticleDrawer : public IReferenceCounted
{
public:
    virtual ~IParticleDrawer() {}
    // Creates the drawer's emitter; the drawer holds its only reference.
    virtual IParticleEmitter* createEmitter(const core::vector3df& rotation, const core::vector3df& rotationSpeed,
                                            const core::vector3df& velocity, const core::vector3di& maxAngle,
                                            const u32& minRate, const u32& maxRate, const u32& maxCount,
                                            const u32& minLife, const u32& maxLife,
                                            const core::dimension2df& minSize, const core::dimension2df& maxSize,
                                            const core::dimension2df& sizeSpeed, const video::SColor& minColor,
                                            const video::SColor& maxColor) = 0;
    virtual video::SMaterial& getMaterial() = 0;
    virtual void addUV(const SParticleUV& uv) = 0;
    // Advances the layer by one frame and writes its quads.
    virtual void update(ICameraSceneNode* camera, const core::matrix4& transformation, u32 timeMs,
                        f32 timeStep) = 0;
    // Writes the four vertices of quad `quadIndex` for one particle; d points from the camera to it.
    virtual void buildParticleQuad(u32& quadIndex, const Particle& particle, const core::vector3df& d,
                                   const core::matrix4& view) = 0;
    virtual void render(const core::matrix4& transformation, video::IVideoDriver* driver,
                        bool useOverrideMaterial) = 0;
    virtual void setEmitter(IParticleEmitter* emitter) = 0;
    virtual IParticleEmitter* getEmitter() = 0;
    virtual void addAffector(IParticleAffector* affector) = 0;
    // Extent of the live particles, relative to the node's position.
    virtual const core::aabbox3df& getBoundingBox() const = 0;
    // Makes room for `count` particles (0: as many as are alive).
    virtual void reserveParticles(u32 count) = 0;
};

}  // namespace particle
}  // namespace scene
}  // namespace irr

// Spare mesh buffers of drawers that are gone, handed to the next drawers made.
extern irr::core::list<irr::scene::SMeshBuffer*>* sharedMeshBufferPool;

// Frees the spare mesh buffers; runs by itself at program exit.
void releaseSharedMeshBufferPool();

class CParticleDrawer : public irr::scene::particle::IParticleDrawer
{
public:
    // 16-bit indices reach 65536 vertices: four per quad.
    static constexpr irr::u32 MaxQuads = 65536 / 4;

    CParticleDrawer();
    ~CParticleDrawer() override;

    irr::scene::particle::IParticleEmitter* createEmitter(
        const irr::core::vector3df& rotation, const irr::core::vector3df& rotationSpeed,
        const irr::core::vector3df& velocity, const irr::core::vector3di& maxAngle, const irr::u32& minRate,
        const irr::u32& maxRate, const irr::u32& maxCount, const irr::u32& minLife, const irr::u32& maxLife,
        const irr::core::dimension2df& minSize, const irr::core::dimension2df& maxSize,
        const irr::core::dimension2df& sizeSpeed, const irr::video::SColor& minColor,
        const irr::video::SColor& maxColor) override;
    irr::video::SMaterial& getMaterial() override { return material; }
    void addUV(const irr::scene::particle::SParticleUV& uv) override { uvSets.push_back(uv); }
    void update(irr::scene::ICameraSceneNode* camera, const irr::core::matrix4& transformation, irr::u32 timeMs,
                irr::f32 timeStep) override;
    void render(const irr::core::matrix4& transformation, irr::video::IVideoDriver* driver,
                bool useOverrideMaterial) override;
    void setEmitter(irr::scene::particle::IParticleEmitter* emitter) override;
    irr::scene::particle::IParticleEmitter* getEmitter() override { return emitter; }
    void addAffector(irr::scene::particle::IParticleAffector* affector) override;
    const irr::core::aabbox3df& getBoundingBox() const override { return box; }
    void reserveParticles(irr::u32 count) override;

    const irr::scene::SMeshBuffer* getMeshBuffer() const { return meshBuffer; }
    const irr::scene::particle::ParticleList& getParticles() const { return particles; }
    const irr::scene::particle::ParticleList& getPool() const { return pool; }
    const irr::core::list<irr::scene::particle::IParticleAffector*>& getAffectors() const { return affectors; }
    irr::u32 getQuadCount() const { return quadCount; }

protected:
    // Fills the vertices of one quad: corner k gets the particle's colour and uv corner k.
    void writeQuad(irr::u32 quadIndex, const irr::scene::particle::Particle& particle,
                   const irr::core::vector3df& d, const irr::core::vector3df corners[4]);

    irr::scene::SMeshBuffer* meshBuffer;
    irr::video::SMaterial material;
    irr::scene::particle::IParticleEmitter* emitter;
    irr::scene::particle::ParticleList particles;
    irr::scene::particle::ParticleList pool;
    irr::core::list<irr::scene::particle::IParticleAffector*> affectors;
    irr::core::array<irr::scene::particle::SParticleUV> uvSets;
    irr::u32 quadCount;
    irr::core::aabbox3df box;
};
