#include "SignalMachines.h"

#include "format/ToyMeshes.h"
#include <cmath>
#include <btBulletDynamicsCommon.h>

#include "app/Globals.h"
#include "level/LevelFile.h"
#include "play/Physics.h"
#include "sound/SoundManager.h"
#include "Types.h"

using namespace irr;

namespace {

// A blocker's and a rounder's one cycle at the mesh's own speed.
const s32 CycleFrames = 100;
const f32 RounderDecorationSpeed = 15.f;

// The last frame of one turn, by kind.
const s32 MillLastFrame[2] = {200, 100};
// Mesh buffers frame, guide, wheel: the wheel's body.
const u32 WheelBody = 2;

}  // namespace

SignalledCycle::SignalledCycle(const ToyContext& context)
    : Toy(context)
{
    followAnimation = 0;
}

bool SignalledCycle::build(const c8* mainMesh, const c8* addMesh, const c8* soundPath)
{
    if (!createNodes(mainMesh, addMesh, 0))
        return false;
    node->setLoopMode(false);
    node->setFrameLoop(0, 0);
    createBodiesFromMesh();
    attachAddNode();
    listenTo(node);
    if (!context.sound || !context.sound->loadSound(soundPath, sound))
        sound = -1;
    return true;
}

void SignalledCycle::startCycle(s32 firstFrame, s32 lastFrame, bool withAddNode)
{
    startOneShot(firstFrame, lastFrame, withAddNode);
    busy = 1;
    followAnimation = 1;
    syncBodiesToNode();
    if (sound != -1 && context.sound)
        context.sound->playSound(sound);
}

void SignalledCycle::OnAnimationEnd(scene::IAnimatedMeshSceneNode*)
{
    if (!finishOneShot())
        return;
    busy = 0;
    followAnimation = 0;
    syncBodiesToNode();
}

Blocker::Blocker(const ToyContext& context)
    : SignalledCycle(context)
{
    type = ToyBlocker;
}

bool Blocker::create(s32 orientation_)
{
    const tolvar::ToyMeshes* meshes = tolvar::toyMeshes(ToyBlocker, 0, orientation_);
    if (!meshes || !build(meshes->main, meshes->add, "Data/Sound/machine_one.ogg"))
        return false;
    addNode->setLoopMode(false);
    addNode->setFrameLoop(0, 0);
    orientation = orientation_;
    return true;
}

bool Blocker::createFromLevel(const tolvar::LevelToy& entry) { return create(entry.orientation); }

void Blocker::onSignal(const c8*, s32 code)
{
    if (acceptsSignal(code))
        startCycle(0, CycleFrames, true);
}

Rounder::Rounder(const ToyContext& context)
    : SignalledCycle(context)
{
    type = ToyRounder;
    keepBallsInPlane = 1;
    keepBallsRolling = 1;
}

bool Rounder::create()
{
    const tolvar::ToyMeshes* meshes = tolvar::toyMeshes(ToyRounder);
    if (!meshes || !build(meshes->main, meshes->add, "Data/Sound/machine_four.ogg"))
        return false;
    addNode->setAnimationSpeed(RounderDecorationSpeed);
    return true;
}

bool Rounder::createFromLevel(const tolvar::LevelToy&) { return create(); }

void Rounder::afterPlacement(const tolvar::LevelToy& entry) { setDirection(entry.orientation); }

void Rounder::setDirection(s32 direction)
{
    orientation = direction;
    if (direction == 0)
        addNode->setFrameLoop(CycleFrames, 2 * CycleFrames);
    else
        addNode->setFrameLoop(0, CycleFrames);
}

void Rounder::onSignal(const c8*, s32 code)
{
    if (!acceptsSignal(code))
        return;
    // Every step plays the same quarter turn again; the rotor maps onto
    // itself, so it starts where the last step ended.
    if (orientation == 0)
        startCycle(CycleFrames, 2 * CycleFrames, false);
    else
        startCycle(0, CycleFrames, false);
}

Mill::Mill(const ToyContext& context)
    : Toy(context)
{
    type = ToyMill;
    followAnimation = 1;
    keepBallsInPlane = 1;
    keepBallsRolling = 1;
}

bool Mill::create(s32 kind_, s32 orientation_)
{
    if (kind_ != 0 && kind_ != 1)
        return false;
    kind = kind_;
    const tolvar::ToyMeshes* meshes = tolvar::toyMeshes(ToyMill, kind, orientation_);
    if (!meshes || !createNodes(meshes->main, meshes->add, 0))
        return false;
    orientation = orientation_;
    // No loop is set: both nodes play their whole animation, turned on by update().
    createBodiesFromMesh();
    // The wheel is kinematic, so the world sweeps it through each step with
    // the speed it turns at: a blade coming down over a ball rolling into the
    // trough pushes it on along the guard, where a blade that jumped a frame
    // at a time would press it out through the guard.
    if (bodies.size() > WheelBody)
        bodies[WheelBody]->setCollisionFlags(bodies[WheelBody]->getCollisionFlags() |
                                             btCollisionObject::CF_KINEMATIC_OBJECT);
    attachAddNode();
    // The wheel keeps the balls' time: it is turned by the simulation time
    // each step adds, so that a long frame, in which the simulation falls
    // behind the clock, does not turn it faster than the balls can follow.
    framesPerSimulatedSecond = node->getAnimationSpeed() / (1000.f * PhysicsSecondsPerMs);
    for (scene::IAnimatedMeshSceneNode* each : {node, addNode})
        if (each)
            each->setAnimationSpeed(0);
    if (physics)
        lastSimulatedSeconds = physics->simulatedSeconds;
    return true;
}

void Mill::update(u32 nowMs)
{
    if (physics) {
        const f32 turned = static_cast<f32>(physics->simulatedSeconds - lastSimulatedSeconds);
        lastSimulatedSeconds = physics->simulatedSeconds;
        if (running && node && turned > 0) {
            const f32 last = static_cast<f32>(MillLastFrame[kind]);
            f32 frame = node->getFrameNr() + turned * framesPerSimulatedSecond;
            const f32 loops = std::floor(frame / last);
            frame -= last * loops;
            // The skew wheel's loop is half a turn: in every other loop its
            // body stands half a turn on (bodiesSynced), so that it turns on
            // through the loop's end instead of jumping back.
            if (kind == 1 && std::fmod(loops, 2.f) != 0.f)
                oddHalfTurn = !oddHalfTurn;
            for (scene::IAnimatedMeshSceneNode* each : {node, addNode})
                if (each)
                    each->setCurrentFrame(frame);
        }
    }
    Toy::update(nowMs);
}

void Mill::bodiesSynced()
{
    // The eight blades, spokes and hub look the same half a turn on: in an
    // odd loop the body stands there, where it has turned to.
    if (!oddHalfTurn || bodies.size() <= WheelBody)
        return;
    btTransform t = bodies[WheelBody]->getWorldTransform();
    t.setBasis(t.getBasis() * btMatrix3x3(btQuaternion(btVector3(0, 0, 1), SIMD_PI)));
    bodies[WheelBody]->setWorldTransform(t);
}

bool Mill::createFromLevel(const tolvar::LevelToy& entry) { return create(entry.kind, entry.orientation); }

void Mill::onSignal(const c8*, s32 code)
{
    if (code != 0 || signalControlled != 1)
        return;
    const f32 frame = node->getFrameNr();
    if (running) {
        // Frozen on the whole frame the bodies are on, the add node with it.
        const s32 n = static_cast<s32>(frame);
        for (scene::IAnimatedMeshSceneNode* each : {node, addNode}) {
            each->setFrameLoop(n, n);
            each->setLoopMode(false);
        }
        running = 0;
    } else {
        for (scene::IAnimatedMeshSceneNode* each : {node, addNode}) {
            each->setFrameLoop(0, MillLastFrame[kind]);
            each->setLoopMode(true);
            each->setCurrentFrame(frame);
        }
        running = 1;
    }
    syncBodiesToNode();
}
