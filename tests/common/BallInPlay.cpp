/*
 * Builds a ball with the level's toy context and gives it back to the manager to delete if create
 * fails. Otherwise it colours the ball, places it, adds it to the world, puts it into play and
 * registers it with the manager.
 */
#include "BallInPlay.h"

#include "LevelToyContext.h"
#include "toys/Ball.h"
#include "toys/ToyManager.h"

using namespace irr;

Ball* putBallInPlay(ToyManager& toys, s32 colour, const core::vector3df& at)
{
    Ball* ball = new Ball(levelToyContext());
    if (!ball->create()) {
        toys.deleteToy(ball);
        return nullptr;
    }
    ball->setColor(colour);
    ball->setPosition(at, true);
    ball->addBodiesToWorld();
    ball->enterPlay();
    toys.add(ball);
    return ball;
}
