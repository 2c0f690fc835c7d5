#include "Pinpoint.h"

#include "format/ToyMeshes.h"
#include "Types.h"
#include "level/LevelFile.h"

using namespace irr;

Pinpoint::Pinpoint(const ToyContext& context)
    : Toy(context)
{
    type = ToyPinpoint;
    // The pins move straight up and down beside the balls they hold, never
    // into one, so their bodies follow the animation all the time instead of
    // jumping at the end of each clip.
    followAnimation = 1;
}

bool Pinpoint::createFromLevel(const tolvar::LevelToy& entry) { return create(entry.orientation); }

bool Pinpoint::create(s32 side)
{
    // Only left and right: the table has no pinpoint for any other side.
    const tolvar::ToyMeshes* meshes = tolvar::toyMeshes(ToyPinpoint, 0, side);
    if (!meshes || !createNodes(meshes->main, meshes->add, 0))
        return false;
    orientation = side;
    restOnFirstFrame();
    listenTo(node);
    createBodiesFromMesh();
    attachAddNode();
    return true;
}

bool Pinpoint::passedCentre(const Toy* ball) const
{
    if (!ball->node)
        return false;
    const f32 x = ball->node->getPosition().X, c = getPosition().X;
    return orientation == OrientLeft ? x < c : x > c;
}

void Pinpoint::onBallEnter(Toy* ball)
{
    if (state == Waiting) {
        firstBall = ball;
    } else if (state == FirstHeld) {
        secondBall = ball;
        startOneShot(15, 30, true);
        state = Releasing;
    }
}

void Pinpoint::onBallLeave(Toy* ball)
{
    if (state != Releasing || !firstBall || firstBall->id != ball->id)
        return;
    firstBall = secondBall;
    secondBall = nullptr;
    startOneShot(30, 45, true);
    state = Swapping;
}

void Pinpoint::update(u32 nowMs)
{
    Toy::update(nowMs);
    if (state == Waiting && firstBall && passedCentre(firstBall)) {
        startOneShot(0, 15, true);
        state = FirstHeld;
    }
}

void Pinpoint::OnAnimationEnd(scene::IAnimatedMeshSceneNode*)
{
    if (!finishOneShot())
        return;
    syncBodiesToNode();
    if (state == Swapping)
        state = Waiting;
}
