#include "Pinpoint.h"

#include "Types.h"
#include "level/LevelFile.h"

using namespace irr;

namespace {

const c8* const Meshes[2][2] = {{"Data/Mesh/pinpoint.x", "Data/Mesh/pinpoint_add.x"},
                                {"Data/Mesh/pinpoint_mirror.X", "Data/Mesh/pinpoint_mirror_add.X"}};

}  // namespace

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
    if (side != OrientLeft && side != OrientRight)
        return false;
    if (!createNodes(Meshes[side][0], Meshes[side][1], 0))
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
