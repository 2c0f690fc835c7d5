/*
 * Runs one particle layer. The drawer borrows a mesh buffer from a process-wide spare list and
 * sizes it with reserveParticles. Each frame, update emits, ages, affects, moves and retires
 * particles, then writes one quad per drawable particle through the subclass's buildParticleQuad
 * and writeQuad; render draws those quads. Retired particles go to a spare pool the emitter takes
 * from, so steady play allocates nothing. The emitter and affectors are reference counted and
 * dropped with the drawer, whose buffer returns to the shared list.
 */
#include "extensions/ParticleDrawer.h"
#include <cstdio>
#include <new>

using irr::u32;
using irr::f32;
using irr::core::vector3df;
using irr::scene::SMeshBuffer;
using irr::scene::particle::Particle;

// Null until the first drawer is made; buffers kept here keep their vertex and index arrays, so a
// reused one may already be large enough.
irr::core::list<SMeshBuffer*>* sharedMeshBufferPool = nullptr;

void releaseSharedMeshBufferPool()
{
    if (!sharedMeshBufferPool)
        return;
    for (SMeshBuffer* buffer : *sharedMeshBufferPool)
        buffer->drop();
    delete sharedMeshBufferPool;
    sharedMeshBufferPool = nullptr;
}

namespace {
// The pool outlives every drawer, so the program's exit is the one safe point to free it.
struct MeshBufferPoolRelease
{
    ~MeshBufferPoolRelease() { releaseSharedMeshBufferPool(); }
} meshBufferPoolRelease;
}  // namespace

CParticleDrawer::CParticleDrawer()
    : meshBuffer(nullptr), emitter(nullptr), quadCount(0), box(-1, -1, -1, 1, 1, 1)
{
    if (!sharedMeshBufferPool)
        sharedMeshBufferPool = new irr::core::list<SMeshBuffer*>();
    if (sharedMeshBufferPool->empty()) {
        meshBuffer = new SMeshBuffer();
        std::fputs("create MeshBuffer\n", stdout);
    } else {
        irr::core::list<SMeshBuffer*>::Iterator first = sharedMeshBufferPool->begin();
        meshBuffer = *first;
        sharedMeshBufferPool->erase(first);
    }
    meshBuffer->setHardwareMappingHint(irr::scene::EHM_STATIC, irr::scene::EBT_INDEX);
    meshBuffer->setHardwareMappingHint(irr::scene::EHM_STREAM, irr::scene::EBT_VERTEX);
}

CParticleDrawer::~CParticleDrawer()
{
    for (Particle* p : particles)
        p->drop();
    particles.clear();
    for (Particle* p : pool)
        p->drop();
    pool.clear();
    for (irr::scene::particle::IParticleAffector* a : affectors)
        a->drop();
    affectors.clear();
    if (emitter)
        emitter->drop();
    // The buffer is kept rather than dropped so the next drawer can skip rebuilding its arrays;
    // once releaseSharedMeshBufferPool has nulled the list it is dropped instead.
    if (sharedMeshBufferPool)
        sharedMeshBufferPool->push_back(meshBuffer);
    else
        meshBuffer->drop();  // the pool is already gone: the program is ending
}

irr::scene::particle::IParticleEmitter* CParticleDrawer::createEmitter(
    const vector3df& rotation, const vector3df& rotationSpeed, const vector3df& velocity,
    const irr::core::vector3di& maxAngle, const u32& minRate, const u32& maxRate, const u32& maxCount,
    const u32& minLife, const u32& maxLife, const irr::core::dimension2df& minSize,
    const irr::core::dimension2df& maxSize, const irr::core::dimension2df& sizeSpeed,
    const irr::video::SColor& minColor, const irr::video::SColor& maxColor)
{
    CParticleEmitter* e = new CParticleEmitter(rotation, rotationSpeed, velocity, maxAngle, minRate, maxRate,
                                               maxCount, minLife, maxLife, minSize, maxSize, sizeSpeed, minColor,
                                               maxColor);
    // setEmitter takes its own reference, so dropping the creation reference leaves the drawer as
    // sole owner; the returned pointer is valid only while the drawer keeps this emitter.
    setEmitter(e);
    e->drop();
    return e;
}

void CParticleDrawer::setEmitter(irr::scene::particle::IParticleEmitter* e)
{
    if (e) {
        // Grabbing before the old emitter is dropped keeps this correct when e is already the
        // current emitter.
        e->grab();
        // Enough particles for the emitter's peak, so steady emission allocates nothing.
        u32 n = e->maxCount;
        // With no count limit the peak is rate times life: maxRate 50 and maxLife 2000 ms give
        // 100.
        if (n == 0)
            n = (u32)((double)e->maxRate * ((double)e->maxLife / 1000.0));
        reserveParticles(n);
    }
    if (emitter)
        emitter->drop();
    emitter = e;
}

void CParticleDrawer::addAffector(irr::scene::particle::IParticleAffector* affector)
{
    if (!affector)
        return;
    affector->grab();
    affectors.push_back(affector);
}

void CParticleDrawer::reserveParticles(u32 n)
{
    // Spares are added until live plus spare reach n; the mesh buffer only ever grows.
    if (n == 0)
        n = particles.size();
    while (particles.size() + pool.size() < n) {
        Particle* spare = new (std::nothrow) Particle();
        if (!spare)
            break;
        pool.push_back(spare);
    }
    // Past MaxQuads the 16-bit indices would wrap onto earlier quads, so the
    // buffer stops there; particles beyond it live on but are not drawn.
    const u32 quads = n < MaxQuads ? n : MaxQuads;
    irr::core::array<irr::video::S3DVertex>& vertices = meshBuffer->Vertices;
    irr::core::array<irr::u16>& indices = meshBuffer->Indices;
    if (vertices.size() >= 4 * quads && indices.size() >= 6 * quads)
        return;
    vertices.reallocate(4 * quads);
    indices.reallocate(6 * quads);
    while (vertices.size() < 4 * quads || indices.size() < 6 * quads) {
        for (int k = 0; k < 4; ++k)
            vertices.push_back(irr::video::S3DVertex());
        const u32 v = vertices.size();
        // Two triangles per quad sharing corners 1 and 2: the first quad gets indices 0,1,2,2,1,3.
        const u32 corner[6] = {v - 4, v - 3, v - 2, v - 2, v - 3, v - 1};
        for (u32 c : corner)
            indices.push_back((irr::u16)c);
    }
    meshBuffer->setDirty(irr::scene::EBT_VERTEX_AND_INDEX);
}

void CParticleDrawer::update(irr::scene::ICameraSceneNode* camera, const irr::core::matrix4& transformation,
                             u32 timeMs, f32 timeStep)
{
    // A zero step (a paused frame) emits nothing, retires nothing and runs no affectors, but quads
    // are still rebuilt.
    if (emitter && timeStep != 0) {
        emitter->emit(transformation, particles, pool, timeMs, timeStep, uvSets);
        // A burst comes out whole in one frame.
        if (emitter->minRate == 0) {
            while (emitter->emittedCount < emitter->maxCount)
                emitter->emit(transformation, particles, pool, timeMs, timeStep, uvSets);
        }
    }
    // Grows the buffer to cover particles just emitted; the pool loop adds nothing, since the live
    // count is the target.
    reserveParticles(0);

    // Without a camera the particles still live and die, but there is no view to face.
    irr::core::matrix4 view;
    vector3df cameraPosition;
    if (camera) {
        view = camera->getViewFrustum()->getTransform(irr::video::ETS_VIEW);
        cameraPosition = camera->getAbsolutePosition();
    }
    // Particles past the buffer's capacity, or all of them when there is no camera, are not drawn
    // but still age and move.
    const u32 capacity = camera ? irr::core::min_(meshBuffer->Vertices.size() / 4, meshBuffer->Indices.size() / 6)
                                : 0;
    const vector3df origin(transformation[12], transformation[13], transformation[14]);

    u32 i = 0;
    for (irr::scene::particle::ParticleList::Iterator it = particles.begin(); it != particles.end();) {
        Particle* p = *it;
        // Expired particles go back to the pool for the emitter to reuse instead of being freed.
        if (p->age >= p->life && timeStep != 0) {
            it = particles.erase(it);
            pool.push_back(p);
            continue;
        }
        // A particle whose spawnTime is this frame's time is drawn where it spawned, unaged and
        // unmoved.
        if (p->spawnTime != timeMs) {
            p->age += timeStep;
            if (timeStep != 0) {
                // Affectors see the velocity before this step's move, so a gravity change or a
                // bounce takes effect at once.
                for (irr::scene::particle::IParticleAffector* a : affectors)
                    a->affect(p, timeMs, timeStep);
            }
            p->position += p->velocity * timeStep;
            p->size.Width += p->sizeSpeed.Width * timeStep;
            p->size.Height += p->sizeSpeed.Height * timeStep;
            p->rotation += p->rotationSpeed * timeStep;
        }
        if (i < capacity) {
            vector3df d = p->position - cameraPosition;
            d.normalize();
            buildParticleQuad(i, *p, d, view);
            const vector3df rel = p->position - origin;
            // The box restarts at the first drawn particle each frame; when none is drawn it keeps
            // last frame's extent.
            if (i == 0)
                box.reset(rel);
            else
                box.addInternalPoint(rel);
            ++i;
        }
        ++it;
    }
    quadCount = i;
    if (i > 0)
        meshBuffer->setDirty(irr::scene::EBT_VERTEX);
}

void CParticleDrawer::render(const irr::core::matrix4&, irr::video::IVideoDriver* driver, bool useOverrideMaterial)
{
    if (quadCount == 0 || !driver)
        return;
    if (!useOverrideMaterial)
        driver->setMaterial(material);
    // Each quad is four vertices and two triangles; only the first quadCount quads of the prebuilt
    // buffer are drawn.
    driver->drawVertexPrimitiveList(meshBuffer->getVertices(), quadCount * 4, meshBuffer->getIndices(),
                                    quadCount * 2, irr::video::EVT_STANDARD, irr::scene::EPT_TRIANGLES,
                                    meshBuffer->getIndexType());
}

void CParticleDrawer::writeQuad(u32 quadIndex, const Particle& particle, const vector3df& d,
                                const vector3df corners[4])
{
    irr::video::S3DVertex* v = &meshBuffer->Vertices[4 * quadIndex];
    for (int k = 0; k < 4; ++k) {
        v[k].Pos = corners[k];
        // The normal points from the particle back toward the camera.
        v[k].Normal = -d;
        v[k].Color = particle.color;
        v[k].TCoords = particle.uv.corner[k];
    }
}
