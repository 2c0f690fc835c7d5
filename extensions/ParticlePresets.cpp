/*
 * Builds short-lived particle effects, each as one particle-system node in the scene. beginEffect
 * places the node, and addLayer then adds one drawer per visual layer, with its atlas cells and a
 * single emitter at the node's origin. Affectors are attached to that drawer through addAffector.
 * finishEffect must come last: it gives every layer one alpha-blended atlas material, arranges the
 * node's removal and drops the reference beginEffect took. Each public builder returns silently
 * when there is no scene manager.
 */
#include "extensions/ParticlePresets.h"
#include <initializer_list>
#include "extensions/CParticleSystem.h"
#include "extensions/EngineHandles.h"
#include "platform/Random.h"
#include "format/ImageFile.h"

using irr::f32;
using irr::u32;
using irr::core::dimension2df;
using irr::core::vector3df;
using irr::core::vector3di;
using irr::scene::CParticleSystem;
using irr::scene::particle::IParticleDrawer;
using irr::scene::particle::SParticleUV;
using irr::video::SColor;

namespace {

// The single texture atlas every layer samples; the cells below are fractions of its width and
// height.
const char* const AtlasPath = "Data/Texture/fig7_alpha.png";
// The node is deleted this many milliseconds after finishEffect; debris, the longest-lived
// particles, live up to this same 3000 ms.
const u32 EffectLifeMs = 3000;

// A cell left..right x top..bottom of the atlas, corners in reading order.
SParticleUV cell(f32 left, f32 right, f32 top, f32 bottom)
{
    SParticleUV uv;
    // Corners go top-left, top-right, bottom-left, bottom-right. For example, cell(0.5f, 0.75f, 0,
    // 0.25f) is the third quarter across the top quarter row.
    uv.corner[0].set(left, top);
    uv.corner[1].set(right, top);
    uv.corner[2].set(left, bottom);
    uv.corner[3].set(right, bottom);
    return uv;
}

// The same cell with its u axis running along a trail, the cell's left edge at the trail's head.
SParticleUV turnedCell(f32 left, f32 right, f32 top, f32 bottom)
{
    SParticleUV uv;
    // Corners 0 and 1 both lie on the left edge, bottom then top, so the quad's first side maps to
    // the cell's left edge.
    uv.corner[0].set(left, bottom);
    uv.corner[1].set(left, top);
    uv.corner[2].set(right, bottom);
    uv.corner[3].set(right, top);
    return uv;
}

// Chooses which add*ParticleDrawer call addLayer makes.
enum DrawerKind { Billboard, Oriented, Trail };

// Handed unchanged to createEmitter as its rotation speed, velocity and max angle arguments.
struct Motion
{
    vector3df rotationSpeed;
    vector3df velocity;
    vector3di maxAngle;
};
const Motion Still = {vector3df(0, 0, 0), vector3df(0, 0, 0), vector3di(0, 0, 0)};

// Handed to createEmitter as the emission-rate range and the particle count cap.
struct Emission
{
    u32 minRate, maxRate, maxCount;
};
// All n particles in one frame; maxRate only matters to how much the drawer reserves.
Emission burst(u32 n, u32 maxRate) { return {0, maxRate, n}; }
Emission rate(u32 minRate, u32 maxRate, u32 n) { return {minRate, maxRate, n}; }

// Ranges each new particle's life in milliseconds, size and colour are drawn from, plus the
// per-particle size change.
struct Look
{
    u32 minLife, maxLife;
    dimension2df minSize, maxSize, sizeSpeed;
    SColor minColor, maxColor;
};

dimension2df sq(f32 side) { return dimension2df(side, side); }

// Adds one drawer of the given kind to node, registers each UV cell in list order and creates its
// one emitter. The emitter sits at the node's local origin, so position, rotation and scale come
// from beginEffect.
IParticleDrawer* addLayer(CParticleSystem* node, DrawerKind kind, std::initializer_list<SParticleUV> uvs,
                          const Motion& motion, const Emission& emission, const Look& look)
{
    IParticleDrawer* drawer = nullptr;
    if (kind == Billboard) {
        drawer = node->addBillboardParticleDrawer();
    } else if (kind == Oriented) {
        drawer = node->addOrientedParticleDrawer();
        // Oriented quads can face away from the camera, so both sides are drawn.
        drawer->getMaterial().BackfaceCulling = false;
    } else {
        drawer = node->addTrailParticleDrawer(false, false, 0);
    }
    for (const SParticleUV& uv : uvs)
        drawer->addUV(uv);
    drawer->createEmitter(vector3df(0, 0, 0), motion.rotationSpeed, motion.velocity, motion.maxAngle,
                          emission.minRate, emission.maxRate, emission.maxCount, look.minLife, look.maxLife,
                          look.minSize, look.maxSize, look.sizeSpeed, look.minColor, look.maxColor);
    return drawer;
}

// Takes over the reference new gave the caller, so the caller must not touch the affector
// afterwards.
void addAffector(IParticleDrawer* drawer, irr::scene::particle::IParticleAffector* affector)
{
    drawer->addAffector(affector);
    affector->drop();
}

CParticleSystem* beginEffect(const vector3df& position, const vector3df& rotation, f32 scale)
{
    // Without a scene manager no node is made, and every builder returns at once.
    if (!sceneManager)
        return nullptr;
    // The root node becomes the parent, and it keeps the node alive after finishEffect drops the
    // reference from new.
    CParticleSystem* node = new CParticleSystem(sceneManager->getRootSceneNode(), sceneManager,
                                                vector3df(0, 0, 0), vector3df(0, 0, 0), vector3df(1, 1, 1));
    node->setPosition(position);
    node->setRotation(rotation);
    node->setScale(vector3df(scale, scale, scale));
    // Makes the absolute transform current before any layer is added, instead of waiting for the
    // next scene update.
    node->updateAbsolutePosition();
    return node;
}

// Gives every layer the atlas material and lets the scene remove the node after its time.
void finishEffect(CParticleSystem* node)
{
    irr::video::SMaterial material;
    material.setTexture(0, tolvar::loadCheckedTexture(device, AtlasPath));
    // Blends by source alpha, with texture and vertex alpha multiplied, so colour affectors can
    // fade particles.
    material.MaterialType = irr::video::EMT_ONETEXTURE_BLEND;
    material.MaterialTypeParam = irr::video::pack_textureBlendFunc(
        irr::video::EBF_SRC_ALPHA, irr::video::EBF_ONE_MINUS_SRC_ALPHA, irr::video::EMFN_MODULATE_1X,
        irr::video::EAS_VERTEX_COLOR | irr::video::EAS_TEXTURE);
    material.Lighting = false;
    // Blended particles write no depth, so overlapping ones do not hide each other.
    material.ZWriteEnable = false;
    material.BackfaceCulling = false;
    node->setOverrideMaterial(material);

    irr::scene::ISceneNodeAnimator* remover = sceneManager->createDeleteAnimator(EffectLifeMs);
    node->addAnimator(remover);
    remover->drop();
    // Releases beginEffect's reference; node must not be used after this.
    node->drop();
}

// The two round sparkles most bursts finish with.
const SParticleUV SparkA = cell(0.5f, 0.75f, 0, 0.25f);
const SParticleUV SparkB = cell(0.75f, 1, 0, 0.25f);
// The ring cell, from the third quarter row and fourth column; both teleport and ball burst use it
// for an expanding oriented flash.
const SParticleUV Ring = cell(0.75f, 1, 0.5f, 0.75f);

}  // namespace

void createSpawnEffect(const vector3df& position, const vector3df& rotation, const f32& scale)
{
    CParticleSystem* node = beginEffect(position, rotation, scale);
    if (!node)
        return;
    IParticleDrawer* sparks = addLayer(node, Billboard, {SparkA, SparkB}, Still, rate(20, 50, 5),
                                       {300, 400, sq(2), sq(2), sq(3), SColor(0xFFFCFF09), SColor(0xFFFEFFA4)});
    // A light colour of its own for every burst, fading out.
    const u32 blue = 150 + tolvar::random() % 105;
    const u32 green = 150 + tolvar::random() % 105;
    const u32 red = 150 + tolvar::random() % 105;
    // SColor takes alpha first, so this light colour carries zero alpha.
    addAffector(sparks, new ColorAffector(SColor(0, red, green, blue)));
    finishEffect(node);
}

void createTeleportEffect(const vector3df& position, const vector3df& rotation, const f32& scale)
{
    CParticleSystem* node = beginEffect(position, rotation, scale);
    if (!node)
        return;
    // One oriented ring, growing at 15 per second from 1.5, under the sparkle layer.
    IParticleDrawer* flash = addLayer(node, Oriented, {Ring}, Still, rate(20, 50, 1),
                                      {300, 400, sq(1.5f), sq(1.5f), sq(15), SColor(0xFFD7D7FF), SColor(0xFFD7D7FF)});
    addAffector(flash, new ColorAffector(SColor(0x00FFFFFF)));
    IParticleDrawer* sparks = addLayer(node, Billboard, {SparkA, SparkB}, Still, rate(20, 50, 5),
                                       {300, 400, sq(2), sq(2), sq(3), SColor(0xFF80D7FF), SColor(0xFF80D7FF)});
    addAffector(sparks, new ColorAffector(SColor(0x001097FF)));
    finishEffect(node);
}

// Stacks seven layers: streaks, flames, debris, shockwave, smoke, embers and glow. Only the debris
// layer is given collisionPlane.
void createBallBurstEffect(const vector3df& position, const vector3df& rotation, const f32& scale,
                           const irr::core::plane3df& collisionPlane)
{
    CParticleSystem* node = beginEffect(position, rotation, scale);
    if (!node)
        return;
    const vector3df noSpin(0, 0, 0);
    const vector3df rolling(1, 0, 0);

    // Thirty trail streaks released in one burst from one atlas cell in the bottom-right corner.
    IParticleDrawer* streaks =
        addLayer(node, Trail, {turnedCell(0.75f, 1, 0.75f, 1)}, {noSpin, vector3df(0, 15, 0), vector3di(180, 0, 180)},
                 burst(30, 500), {500, 1200, sq(1), sq(1.5f), sq(0), SColor(0xFFFFFF00), SColor(0xFFFFFF00)});
    addAffector(streaks, new ColorAffector(SColor(0x00643200)));

    // Three flame cells, each an eighth of the atlas high, stacked down the left half.
    IParticleDrawer* flames = addLayer(
        node, Trail,
        {turnedCell(0, 0.5f, 0.5f, 0.625f), turnedCell(0, 0.5f, 0.625f, 0.75f), turnedCell(0, 0.5f, 0.75f, 0.875f)},
        {noSpin, vector3df(0, 10, 0), vector3di(180, 0, 180)}, burst(10, 500),
        {400, 600, dimension2df(0.25f, 1), dimension2df(0.25f, 1), sq(2), SColor(0xFFFF8032), SColor(0xFFFF8032)});
    addAffector(flames, new ColorAffectorQ(SColor(0x80808032), SColor(0x00000000)));

    // Five debris cells, each a twelfth of the atlas on a side: three side by side from (0.5,
    // 0.5), then two below the first.
    IParticleDrawer* debris = addLayer(
        node, Billboard,
        {cell(0.5f, 0.5833f, 0.5f, 0.5833f), cell(0.5833f, 0.6666f, 0.5f, 0.5833f),
         cell(0.6666f, 0.7499f, 0.5f, 0.5833f), cell(0.5f, 0.5833f, 0.5833f, 0.6666f),
         cell(0.5f, 0.5833f, 0.6666f, 0.7499f)},
        {rolling, vector3df(0, 12, 0), vector3di(45, 0, 45)}, burst(10, 400),
        {2000, 3000, sq(0.2f), sq(0.5f), sq(0), SColor(0xFFFF6400), SColor(0xFFFF6400)});
    addAffector(debris, new ColorAffectorQ(SColor(0xFF323232), SColor(0xFF323232)));
    // Debris is pulled down at 15 and stopped by collisionPlane, which is given after the colour
    // and gravity affectors.
    addAffector(debris, new GravityAffector(vector3df(0, -15, 0)));
    addAffector(debris, new PlaneCollisionAffector(collisionPlane));

    IParticleDrawer* shockwave = addLayer(node, Oriented, {Ring}, Still, rate(20, 50, 1),
                                          {500, 500, sq(2.5f), sq(2.5f), sq(15), SColor(0xFFC86400), SColor(0xFFC88000)});
    addAffector(shockwave, new ColorAffector(SColor(0x00640A00)));

    // Four smoke cells from the atlas's top-left two-by-two quarters, emitted at 200..400 up to 50
    // particles, and lifted by an upward gravity of 10.
    IParticleDrawer* smoke = addLayer(
        node, Billboard,
        {cell(0, 0.25f, 0, 0.25f), cell(0.25f, 0.5f, 0.25f, 0.5f), cell(0.25f, 0.5f, 0, 0.25f),
         cell(0, 0.25f, 0.25f, 0.5f)},
        {rolling, vector3df(2, 0, 0), vector3di(0, 180, 0)}, rate(200, 400, 50),
        {1000, 1200, sq(1), sq(2), sq(2), SColor(0xFFC8B400), SColor(0xFFC8B400)});
    addAffector(smoke, new ColorAffectorQ(SColor(0xFF640000), SColor(0x00000000)));
    addAffector(smoke, new GravityAffector(vector3df(0, 10, 0)));

    IParticleDrawer* embers = addLayer(node, Billboard, {cell(0.5f, 0.75f, 0.75f, 1)},
                                       {noSpin, vector3df(0, 6, 0), vector3di(90, 0, 90)}, rate(20, 50, 10),
                                       {1000, 1200, sq(1.5f), sq(2), sq(1), SColor(0xFFFF8000), SColor(0xFFFF8000)});
    addAffector(embers, new GravityAffector(vector3df(0, 0.8f, 0)));
    addAffector(embers, new ColorAffector(SColor(0x00FF8000)));

    IParticleDrawer* glow = addLayer(node, Billboard, {SparkA, SparkB}, Still, rate(20, 50, 5),
                                     {200, 300, sq(1), sq(1), sq(3), SColor(0xFFFFFF64), SColor(0xFFFFFF64)});
    addAffector(glow, new ColorAffector(SColor(0x00FFFF64)));

    // Runs after every layer has been added, since it gives up this function's reference to node.
    finishEffect(node);
}
