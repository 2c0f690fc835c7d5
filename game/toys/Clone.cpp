/*
 * Holds a ball that enters the clone's zone and splits it once the ball's centre drops below the
 * clone's centre: a copy of the same colour is made and both balls are set down beside the clone.
 * The first update of each hold starts the spin and the sound once. lastClone keeps the new copy
 * from being taken again until it leaves.
 */
#include "Clone.h"

#include "format/ToyMeshes.h"
#include "Ball.h"
#include "ToyManager.h"
#include "sound/SoundManager.h"
#include "Types.h"

using namespace irr;

const core::vector3df Clone::CopySpot(-3.f, -2.5f, 0.f);
const core::vector3df Clone::OriginalSpot(3.f, -2.5f, 0.f);

namespace {

const s32 SpinLastFrame = 35;

// Compares by id, so a null on either side never matches.
bool sameToy(const Toy* a, const Toy* b) { return a && b && a->id == b->id; }

// Flattens to the play plane at Z 0, so both split balls stand in the plane whatever the sum
// gives.
core::vector3df inPlane(core::vector3df p)
{
    p.Z = 0.f;
    return p;
}

}  // namespace

Clone::Clone(const ToyContext& context)
    : Toy(context)
{
    type = ToyClone;
    followAnimation = 0;
}

bool Clone::create()
{
    if (!createNodes(tolvar::toyMeshes(ToyClone)->main, tolvar::toyMeshes(ToyClone)->add, 0))
        return false;
    createBodiesFromMesh();
    attachAddNode();
    addNode->setLoopMode(false);
    addNode->setFrameLoop(0, 0);
    sound = -1;
    if (context.sound && !context.sound->loadSound("Data/Sound/magic_clone.ogg", sound))
        sound = -1;
    return true;
}

void Clone::onBallEnter(Toy* toy)
{
    // Only one ball is held at a time. The copy just made is ignored while it lies in the zone;
    // since CopySpot is below the centre, it would otherwise be split at once.
    if (heldBall || !toy || toy->type != ToyBall || sameToy(toy, lastClone))
        return;
    heldBall = static_cast<Ball*>(toy);
    holdShown = false;
}

void Clone::onBallLeave(Toy* toy)
{
    if (sameToy(toy, lastClone))
        lastClone = nullptr;
    // A held ball that gets away unsplit frees the clone; kept, it would be
    // split wherever it later fell below the clone.
    if (sameToy(toy, heldBall))
        heldBall = nullptr;
}

void Clone::update(u32)
{
    if (!heldBall)
        return;
    // Once per hold: restarted every frame, the spin and the sound would
    // stutter until the ball is split.
    if (!holdShown) {
        holdShown = true;
        if (addNode)
            addNode->setFrameLoop(0, SpinLastFrame);
        if (sound != -1 && context.sound)
            context.sound->playSound(sound);
    }
    // For example, with the clone at Y 10, a ball at Y 9.9 splits.
    if (heldBall->getPosition().Y < getPosition().Y)
        split();
}

void Clone::split()
{
    const core::vector3df centre = getPosition();
    Ball* copy = new Ball(context);
    lastClone = copy;
    // When the copy can't be made or there is no toy manager, the copy is deleted and only the
    // original is moved.
    if (!copy->create() || !context.toys) {
        delete copy;
        lastClone = nullptr;
    } else {
        copy->setColor(heldBall->colour);
        context.toys->add(copy);
        copy->setPosition(inPlane(centre + CopySpot), true);
        copy->addBodiesToWorld();
        copy->enterPlay();
    }
    // The node moves first and its absolute position is refreshed, so the bodies sync to the new
    // spot. Then they are stopped, so the ball rests there.
    heldBall->node->setPosition(inPlane(centre + OriginalSpot));
    heldBall->node->updateAbsolutePosition();
    heldBall->syncBodiesToNode();
    heldBall->stopBodies();
    heldBall = nullptr;
}
