#include "TeleportGate.h"

#include "format/ToyMeshes.h"
#include "Ball.h"
#include "Types.h"
#include "app/Globals.h"
#include "extensions/CBoltSceneNode.h"
#include "extensions/ParticlePresets.h"
#include "sound/SoundManager.h"

using namespace irr;

namespace {

const u32 FlightSpeed = 10;
const f32 BoltWidth = 3.0f;
const video::SColor BoltColour(0xFF0000FF);
const f32 FlashScale = 1.5f;

}  // namespace

TeleportGate::TeleportGate(const ToyContext& context)
    : Toy(context)
{
    type = ToyTeleportGate;
    followAnimation = 0;
}

TeleportGate::~TeleportGate()
{
    if (bolt) {
        bolt->remove();
        bolt->drop();
        bolt = nullptr;
    }
}

bool TeleportGate::create()
{
    if (!createNodes(tolvar::toyMeshes(ToyTeleportGate)->main, tolvar::toyMeshes(ToyTeleportGate)->add, PickLinked))
        return false;
    if (context.sound && !context.sound->loadSound("Data/Sound/teleport.ogg", sound))
        sound = -1;
    bolt = new scene::CBoltSceneNode(sceneManager->getRootSceneNode());
    bolt->setVisible(false);
    return true;
}

void TeleportGate::onBallEnter(Toy* ball)
{
    if (heldBall || !ball)
        return;
    heldBall = ball;
    // The flight takes the ball's bodies out of the world.
    static_cast<Ball*>(ball)->flyTo(node->getPosition(), FlightSpeed, true);
    if (linked && linked->node && bolt) {
        bolt->setLine(linked->node->getPosition(), node->getPosition(), BoltWidth, BoltColour);
        bolt->setVisible(true);
    }
}

void TeleportGate::update(u32)
{
    if (!heldBall || !linked || !linked->node)
        return;
    Ball* ball = static_cast<Ball*>(heldBall);
    // Active again: the flight is over and the ball is back in the world.
    if (ball->state != BallActive)
        return;
    ball->setPosition(linked->node->getPosition(), true);
    // One physics step has passed since the flight ended; the ball shows at
    // rest on the exit, not with the speed that step gave it.
    ball->stopBodies();
    if (bolt)
        bolt->setVisible(false);
    createTeleportEffect(node->getPosition(), core::vector3df(0, 0, 0), FlashScale);
    heldBall = nullptr;
    if (sound != -1 && context.sound)
        context.sound->playSound(sound);
}
