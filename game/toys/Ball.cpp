#include "Ball.h"

#include <cmath>
#include <btBulletDynamicsCommon.h>
#include "app/Globals.h"
#include "play/Physics.h"
#include "sound/SoundManager.h"
#include "Types.h"
#include "extensions/ParticlePresets.h"
#include "format/ImageFile.h"

using namespace irr;

namespace {

const c8* const SkinTextures[] = {
    "Data/Texture/tolvar-red.png",    "Data/Texture/tolvar-green.png", "Data/Texture/tolvar-blue.png",
    "Data/Texture/tolvar-yellow.png", "Data/Texture/tolvar-black.png", "Data/Texture/tolvar-white.png",
};

// Start colour of the explosion spray by ball colour (white for any other).
video::SColor sprayColour(s32 colour)
{
    switch (colour) {
    case BallRed: return video::SColor(0x00FF0101);
    case BallGreen: return video::SColor(0x0001FF06);
    case BallBlue: return video::SColor(0x0001AEFF);
    case BallYellow: return video::SColor(0x00F6FF01);
    case BallBlack: return video::SColor(0x00010101);
    default: return video::SColor(0x00FFFFFF);
    }
}

u32 now() { return timer ? timer->getTime() : 0; }

}  // namespace

Ball::Ball(const ToyContext& context)
    : Toy(context)
{
    mass = 3.f;
    type = ToyBall;
    followAnimation = 0;
}

Ball::~Ball()
{
    if (explosionParticles)
        explosionParticles->remove();
    explosionParticles = nullptr;
}

scene::IAnimatedMesh* Ball::loadBallMesh(tolvar::MeshRefusal* refused) { return loadMesh("Data/Mesh/ball.x", refused); }

bool Ball::create()
{
    scene::IAnimatedMesh* mesh = loadBallMesh(&meshRefused);
    if (!mesh)
        return false;
    node = addNamedNode(mesh, PickDraggable);

    btCollisionShape* shape = new btSphereShape(1.f);
    btVector3 inertia(0, 0, 0);
    shape->calculateLocalInertia(mass, inertia);
    btRigidBody* body =
        new btRigidBody(mass, new btDefaultMotionState(btTransform::getIdentity()), shape, inertia);
    // Lets the ball's contacts reach the contact hook.
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    body->setUserPointer(static_cast<Toy*>(this));
    bodies.push_back(body);

    explosionSound = -1;
    if (context.sound && !context.sound->loadSound("Data/Sound/explosion.ogg", explosionSound))
        explosionSound = -1;
    return true;
}

void Ball::setColor(s32 newColour)
{
    colour = newColour;
    if (colour < BallRed || colour > BallWhite || !node || !videoDriver)
        return;
    node->setMaterialTexture(0, tolvar::loadCheckedTexture(device, SkinTextures[colour]));
}

void Ball::enterPlay()
{
    if (inPlay)
        return;
    inPlay = 1;
    // Bullet refuses the change while deactivation or simulation is disabled.
    if (!bodies.empty())
        bodies[0]->setActivationState(DISABLE_DEACTIVATION);
    state = BallActive;
}

void Ball::leavePlay()
{
    inPlay = 0;
    if (!bodies.empty())
        bodies[0]->setActivationState(WANTS_DEACTIVATION);
}

void Ball::update(u32)
{
    const u32 time = now();
    if (bodiesInWorld && state != BallGone && !bodies.empty() && node) {
        const btTransform& t = bodies[0]->getWorldTransform();
        const btQuaternion q = t.getRotation();
        node->setPosition(core::vector3df(t.getOrigin().x(), t.getOrigin().y(), t.getOrigin().z()));
        node->setRotation(quaternionToEulerDegrees(q.x(), q.y(), q.z(), q.w()));
        updateBoundingBox();
    }
    switch (state) {
    case BallActive:
        if (node && node->getPosition().Y < LostBelowY)
            disappear();
        break;
    case BallFlyingToPhysics:
        if (phaseEnded(time)) {
            finishFlight();
            stopBodies();
            addBodiesToWorld();
            state = BallActive;
        }
        break;
    case BallCollected:
        if (phaseEnded(time))
            freezeCollected();
        break;
    case BallFlyingToRest:
        // Repeated every frame until another toy moves the ball on.
        if (phaseEnded(time))
            finishFlight();
        break;
    case BallExploding:
        if (explosionParticles && node)
            explosionParticles->setPosition(node->getPosition());
        if (phaseEnded(time))
            finishExplosion();
        break;
    default:
        break;
    }
}

void Ball::finishFlight()
{
    if (!node)
        return;
    // The flight's animator is still on the node only in the frame in which
    // the flight ends; land exactly on its target then, not on the pose of
    // the frame before.
    const bool justLanded = !node->getAnimators().empty();
    node->removeAnimators();
    setPosition(justLanded ? flightTarget : node->getPosition(), true);
}

void Ball::endFlight()
{
    if (state == BallFlyingToPhysics || state == BallFlyingToRest)
        finishFlight();
}

void Ball::freezeCollected()
{
    if (!bodies.empty()) {
        btRigidBody* body = bodies[0];
        body->setMassProps(0.f, btVector3(0, 0, 0));
        body->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // A ball that entered play never deactivates, and Bullet ignores a
        // plain request to rest from such a body: force it, or the frozen
        // ball is tested against its collector on every sub-step for the
        // rest of the level. Only here: a ball that has merely left play may
        // still be rolling into its slot, and a sleeping one would hang.
        body->forceActivationState(ISLAND_SLEEPING);
    }
    state = BallGone;
}

void Ball::disappear()
{
    removeBodiesFromWorld();
    if (inPlay)
        leavePlay();
    if (node)
        node->setVisible(false);
    state = BallGone;
}

void Ball::finishExplosion()
{
    if (explosionSound != -1 && context.sound)
        context.sound->playSound(explosionSound);
    disappear();
    if (explosionParticles && explosionParticles->getEmitter()) {
        explosionParticles->getEmitter()->setMinParticlesPerSecond(0);
        explosionParticles->getEmitter()->setMaxParticlesPerSecond(0);
    }
    const core::vector3df at = node ? node->getPosition() : core::vector3df();
    createBallBurstEffect(at, core::vector3df(0, 0, 0), 1.5f, core::plane3df(core::vector3df(0, 0, 0), 0.f));
}

void Ball::flyTo(const core::vector3df& target, u32 speed, bool resumePhysics)
{
    removeBodiesFromWorld();
    const core::vector3df from = node ? node->getPosition() : core::vector3df();
    const f32 dx = target.X - from.X, dy = target.Y - from.Y;
    const f32 distance = std::sqrt(dx * dx + dy * dy);
    stateDuration = static_cast<u32>(static_cast<s32>(distance)) * 700u / (speed ? speed : 1u);
    flightTarget = target;
    if (node && sceneManager) {
        scene::ISceneNodeAnimator* flight =
            sceneManager->createFlyStraightAnimator(from, target, stateDuration, false, false);
        node->addAnimator(flight);
        flight->drop();
    }
    stateStart = now();
    state = resumePhysics ? BallFlyingToPhysics : BallFlyingToRest;
}

void Ball::explode(u32 durationMs, bool withParticles)
{
    if (withParticles && sceneManager && !explosionParticles) {
        // Never picked: an ID of -1 matches every pick mask, and the spray
        // would take clicks meant for the toys behind it.
        explosionParticles = sceneManager->addParticleSystemSceneNode(false, nullptr, 0);
        btVector3 v = bodies.empty() ? btVector3(0, 0, 0) : bodies[0]->getLinearVelocity() * -0.0001f;
        scene::IParticleEmitter* emitter = explosionParticles->createSphereEmitter(
            core::vector3df(0, 0, 0), 1.f, core::vector3df(v.x(), v.y(), v.z()), 10, 25, sprayColour(colour),
            video::SColor(0x00000000), 450, 1000, 0, core::dimension2df(5.f, 5.f), core::dimension2df(5.f, 5.f));
        explosionParticles->setEmitter(emitter);
        emitter->drop();
        scene::IParticleAffector* fade =
            explosionParticles->createFadeOutParticleAffector(video::SColor(0x00FFFFFF), 800);
        explosionParticles->addAffector(fade);
        fade->drop();
        explosionParticles->setMaterialFlag(video::EMF_LIGHTING, false);
        explosionParticles->setMaterialFlag(video::EMF_ZWRITE_ENABLE, false);
        if (videoDriver)
            explosionParticles->setMaterialTexture(0, tolvar::loadCheckedTexture(device, "Data/Texture/particle-red.png"));
        explosionParticles->setMaterialType(video::EMT_TRANSPARENT_ALPHA_CHANNEL);
    }
    state = BallExploding;
    stateStart = now();
    stateDuration = durationMs;
}
