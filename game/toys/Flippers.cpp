/*
 * Builds the flippers from a per-kind FlipperMotion that holds two half-animation frame loops, a
 * playback speed, a busy rule and a sound. build makes the nodes, rests them on frame 0 and makes
 * the mesh bodies. flip plays the half that leads away from the current pose, toggles position and
 * puts the bodies on the clip's first frame at once. While the clip runs the bodies follow the
 * animation. OnAnimationEnd stops that, clears busy and syncs the bodies once more.
 */
#include "Flippers.h"

#include "format/ToyMeshes.h"
#include <btBulletDynamicsCommon.h>

#include "level/LevelFile.h"
#include "sound/SoundManager.h"
#include "Types.h"

using namespace irr;

namespace {

const btScalar BallRadius = 1.f;

// Each pair of loops splits one animation in halves: frames 0 to 30 run from pose A to pose B, and
// 30 to 60 run back.
const FlipperMotion DualSeparatorMotion{{0, 30}, {30, 60}, 60.f, false, "Data/Sound/machine_three.ogg"};
const FlipperMotion BlockSeparatorMotion{{0, 30}, {30, 60}, 0.f, false, "Data/Sound/machine_three.ogg"};
const FlipperMotion TrapMotion{{0, 25}, {25, 50}, 0.f, false, "Data/Sound/machine_two.ogg"};
const FlipperMotion TroyMotion{{0, 30}, {30, 60}, 0.f, true, "Data/Sound/machine_six.ogg"};

}  // namespace

Flipper::Flipper(const ToyContext& context, const FlipperMotion& kindMotion)
    : Toy(context), motion(&kindMotion)
{
    // The bodies stay put until a flip starts; flip sets this to 1 and OnAnimationEnd sets it back
    // to 0.
    followAnimation = 0;
}

bool Flipper::build(const c8* mainMesh, const c8* addMesh)
{
    if (!createNodes(mainMesh, addMesh, 0))
        return false;
    for (scene::IAnimatedMeshSceneNode* n : {node, addNode}) {
        if (motion->framesPerSecond > 0.f)
            n->setAnimationSpeed(motion->framesPerSecond);
        n->setLoopMode(false);
        // With looping off, the frame loop 0 to 0 holds both nodes on frame 0, where towardsB
        // starts, which matches position's initial 1.
        n->setFrameLoop(0, 0);
    }
    // Without this OnAnimationEnd never runs, and busy and followAnimation would stay set after
    // the first flip.
    listenTo(node);
    createBodiesFromMesh();
    attachAddNode();
    if (!context.sound || !context.sound->loadSound(motion->sound, sound))
        sound = -1;
    return true;
}

void Flipper::flip()
{
    // A flip while one runs reverses it: the part jumps to the other pose.
    const bool reversing = oneShotRunning == 1;
    // These are saved before the new clip starts, so carryBallsThroughJump can compare each body's
    // old pose with its new one.
    std::vector<btTransform> before;
    for (btRigidBody* body : bodies)
        before.push_back(body->getWorldTransform());

    // Example: from rest, position 1 plays 0 to 30 and becomes 0; the next flip plays 30 to 60 and
    // sets it back to 1.
    const s32* loop = position == 1 ? motion->towardsB : motion->towardsA;
    position = position == 1 ? 0 : 1;
    startOneShot(loop[0], loop[1], true);
    if (sound != -1 && context.sound)
        context.sound->playSound(sound);
    followAnimation = 1;
    if (motion->busyWhileMoving)
        busy = 1;
    // The bodies take the new first frame at once, before the next physics
    // step could see the old pose.
    syncBodiesToNode();
    if (reversing)
        carryBallsThroughJump(before);
}

void Flipper::carryBallsThroughJump(const std::vector<btTransform>& before)
{
    // A jump of a whole half flip would put a moving part through a ball
    // that rides on it, or that it jumps into. Such balls keep their place
    // on the part, as if it had carried them there.
    const btScalar reach = BallRadius + 0.05f;
    for (size_t i = 0; i < bodies.size(); ++i) {
        const btTransform& after = bodies[i]->getWorldTransform();
        // Exact equality marks a body that the jump left in place.
        if (after.getOrigin() == before[i].getOrigin() && after.getBasis() == before[i].getBasis())
            continue;   // a static part
        btVector3 low, high;
        // The identity transform gives the box in the part's own frame, so ball centres are moved
        // into that frame before the test.
        bodies[i]->getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
        low -= btVector3(reach, reach, reach);
        high += btVector3(reach, reach, reach);
        auto near = [&](const btVector3& local) {
            return local.x() >= low.x() && local.y() >= low.y() && local.z() >= low.z() && local.x() <= high.x() &&
                   local.y() <= high.y() && local.z() <= high.z();
        };
        for (Toy* ball : balls) {
            if (ball->bodies.empty())
                continue;
            btRigidBody* body = ball->bodies[0];
            const btVector3 centre = body->getWorldTransform().getOrigin();
            const btVector3 onPart = before[i].inverse() * centre;
            // A ball counts if it was near the part before the jump or is near it after, so this
            // covers riders and balls jumped into.
            if (!near(onPart) && !near(after.inverse() * centre))
                continue;
            // The old local position is passed through the new transform, so the ball keeps its
            // spot on the part.
            const btVector3 moved = after * onPart;
            ball->setPosition(core::vector3df(moved.x(), moved.y(), moved.z()), true);
            // The old-to-new rotation turns the velocity as well, so the ball moves relative to
            // the part as it did before.
            const btMatrix3x3 turn = after.getBasis() * before[i].getBasis().transpose();
            body->setLinearVelocity(turn * body->getLinearVelocity());
        }
    }
}

void Flipper::onBallLeave(Toy*)
{
    // Each ball that leaves flips it once, so two balls leaving return it to its pose.
    if (signalControlled == 0)
        flip();
}

void Flipper::onSignal(const c8*, s32 code)
{
    if (code == 0 && signalControlled == 1)
        flip();
}

void Flipper::OnAnimationEnd(scene::IAnimatedMeshSceneNode*)
{
    // On false, busy and followAnimation stay as they are.
    if (!finishOneShot())
        return;
    busy = 0;
    followAnimation = 0;
    syncBodiesToNode();
}

Separator::Separator(const ToyContext& context)
    : Flipper(context, DualSeparatorMotion)
{
    type = ToySeparator;
    keepBallsInPlane = 1;
    keepBallsRolling = 1;
}

bool Separator::create(s32 kind_)
{
    // Any other kind fails before any node is made and before kind or motion change.
    if (kind_ != 0 && kind_ != 1)
        return false;
    kind = kind_;
    // Only the dual separator plays faster than its mesh.
    motion = kind == 0 ? &DualSeparatorMotion : &BlockSeparatorMotion;
    const tolvar::ToyMeshes* meshes = tolvar::toyMeshes(ToySeparator, kind);
    return meshes && build(meshes->main, meshes->add);
}

bool Separator::createFromLevel(const tolvar::LevelToy& entry) { return create(entry.kind); }

Trap::Trap(const ToyContext& context)
    : Flipper(context, TrapMotion)
{
    type = ToyTrap;
}

bool Trap::create(s32 orientation_)
{
    // Only left and right: the table has no trap for any other orientation.
    const tolvar::ToyMeshes* meshes = tolvar::toyMeshes(ToyTrap, 0, orientation_);
    return meshes && build(meshes->main, meshes->add);
}

bool Trap::createFromLevel(const tolvar::LevelToy& entry) { return create(entry.orientation); }

Troy::Troy(const ToyContext& context)
    : Flipper(context, TroyMotion)
{
    type = ToyTroy;
}

bool Troy::create(s32 orientation_)
{
    const tolvar::ToyMeshes* meshes = tolvar::toyMeshes(ToyTroy, 0, orientation_);
    return meshes && build(meshes->main, meshes->add);
}

bool Troy::createFromLevel(const tolvar::LevelToy& entry) { return create(entry.orientation); }
