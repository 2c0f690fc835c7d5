#include "Mag.h"

#include "format/ToyMeshes.h"
#include "Ball.h"
#include "sound/SoundManager.h"
#include "Types.h"

using namespace irr;

namespace {

const u32 PullSpeed = 25;

}  // namespace

Mag::Mag(const ToyContext& context)
    : Toy(context)
{
    type = ToyMag;
    followAnimation = 0;
}

bool Mag::create()
{
    // No bodies: the ball hangs at the hold point out of physics, and the
    // node's box is the reach.
    if (!createNodes(tolvar::toyMeshes(ToyMag)->main, tolvar::toyMeshes(ToyMag)->add, 0))
        return false;
    sound = -1;
    if (context.sound && !context.sound->loadSound("Data/Sound/mag_zap.ogg", sound))
        sound = -1;
    return true;
}

void Mag::onBallEnter(Toy* toy)
{
    if (!active || heldBall || !toy || toy->type != ToyBall)
        return;
    heldBall = static_cast<Ball*>(toy);
    heldBall->leavePlay();
    heldBall->removeBodiesFromWorld();
    heldBall->flyTo(getPosition(), PullSpeed, false);
    if (sound != -1 && context.sound)
        context.sound->playSound(sound);
}

void Mag::onSignal(const c8*, s32 code)
{
    if (code != 0 || !signalControlled)
        return;
    if (heldBall) {
        // A ball still flying in lands at the hold point first, or the
        // flight would go on moving its node while the body falls.
        heldBall->endFlight();
        heldBall->enterPlay();
        heldBall->addBodiesToWorld();
        heldBall->stopBodies();
        heldBall = nullptr;
    }
    // Switched off, the current turn of the field ring plays to its end.
    active = active ? 0 : 1;
    if (node)
        node->setLoopMode(active != 0);
}
