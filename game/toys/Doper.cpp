#include "Doper.h"

#include "format/ToyMeshes.h"
#include <btBulletDynamicsCommon.h>
#include "Types.h"

using namespace irr;

namespace {

// Above the centre the second ball counts as in once it is this low.
const f32 SecondBallDepth = 2.0f;
// Each kick changes a ball's speed by this over its mass (3.0): 3.33 units/s.
const f32 Kick = 10.0f;

f32 heightOf(const Toy* ball) { return ball->node ? ball->node->getPosition().Y : 0.f; }

void kick(Toy* ball, f32 impulse)
{
    if (!ball || ball->bodies.empty())
        return;
    ball->bodies[0]->activate(true);
    ball->bodies[0]->applyCentralImpulse(btVector3(impulse, 0, 0));
}

}  // namespace

Doper::Doper(const ToyContext& context)
    : Toy(context)
{
    type = ToyDoper;
    // Doors and flaps push nothing into a ball, so their bodies may follow
    // the animation all the time instead of jumping at the end of each clip.
    followAnimation = 1;
    keepBallsInPlane = 1;
}

bool Doper::create()
{
    if (!createNodes(tolvar::toyMeshes(ToyDoper)->main, tolvar::toyMeshes(ToyDoper)->add, 0))
        return false;
    restOnFirstFrame();
    listenTo(node);
    createBodiesFromMesh();
    attachAddNode();
    return true;
}

void Doper::onBallEnter(Toy* ball)
{
    if (state == Waiting)
        firstBall = ball;
    else if (state == HoldingFirst)
        secondBall = ball;
}

void Doper::onBallLeave(Toy* ball)
{
    if (state != Kicked)
        return;
    if (firstBall && firstBall->id == ball->id)
        firstBall = nullptr;
    else if (secondBall && secondBall->id == ball->id)
        secondBall = nullptr;
    if (!firstBall && !secondBall) {
        startOneShot(30, 45, false);
        state = Reopening;
    }
}

void Doper::update(u32 nowMs)
{
    Toy::update(nowMs);
    const f32 h = getPosition().Y;
    if (state == Waiting && firstBall && heightOf(firstBall) < h) {
        startOneShot(0, 15, false);
        state = HoldingFirst;
    } else if (state == HoldingFirst && secondBall && heightOf(secondBall) < h + SecondBallDepth) {
        startOneShot(15, 30, false);
        addNode->setLoopMode(false);
        addNode->setFrameLoop(0, 45);
        state = Closing;
    }
}

void Doper::OnAnimationEnd(scene::IAnimatedMeshSceneNode*)
{
    if (!finishOneShot())
        return;
    syncBodiesToNode();
    if (state == Closing) {
        kick(firstBall, Kick);
        kick(secondBall, -Kick);
        state = Kicked;
    } else if (state == Reopening) {
        node->setFrameLoop(0, 0);
        state = Waiting;
    }
}
