#include "Destroyer.h"

#include "format/ToyMeshes.h"
#include "Ball.h"
#include "extensions/EngineHandles.h"
#include "Types.h"
#include "level/LevelFile.h"

using namespace irr;

namespace {

// The ball bursts, sounds and is gone at its next update, without spray.
void blowUp(Ball* ball)
{
    // A ball that left play meanwhile (collected, caught, gone) is no
    // longer the destroyer's to break.
    if (!ball->inPlay)
        return;
    ball->state = BallExploding;
    ball->stateStart = timer ? timer->getTime() : 0;
    ball->stateDuration = 0;
}

}  // namespace

Destroyer::Destroyer(const ToyContext& context)
    : Toy(context)
{
    type = ToyDestroyer;
    followAnimation = 0;
}

bool Destroyer::createFromLevel(const tolvar::LevelToy& entry) { return create(entry.orientation); }

bool Destroyer::create(s32 orientation_)
{
    orientation = orientation_;
    const tolvar::ToyMeshes* meshes = tolvar::toyMeshes(ToyDestroyer, 0, orientation);
    return meshes && createNodes(meshes->main, meshes->add, 0);
}

bool Destroyer::passed(const Ball& ball) const
{
    const f32 x = ball.getPosition().X, line = getPosition().X;
    return orientation == OrientLeft ? x < line : x > line;
}

void Destroyer::onBallEnter(Toy* toy)
{
    if (!active || !toy || toy->type != ToyBall)
        return;
    // One ball at a time: a second one breaks the first at once.
    if (heldBall)
        blowUp(heldBall);
    heldBall = static_cast<Ball*>(toy);
}

void Destroyer::update(u32)
{
    if (!heldBall || !active || !passed(*heldBall))
        return;
    blowUp(heldBall);
    heldBall = nullptr;
}

void Destroyer::onSignal(const c8*, s32 code)
{
    if (code != 0 || !signalControlled)
        return;
    // Switched off, the drum's current turn plays to its end.
    active = active ? 0 : 1;
    if (node)
        node->setLoopMode(active != 0);
}
