#pragma once
// A ball put into play the way the tests and the benchmark need one: made
// with the running game's collaborators, at rest at a point, owned by the
// toy manager.
#include <irrlicht.h>

class Ball;
class ToyManager;

// Null when the ball's mesh is missing.
Ball* putBallInPlay(ToyManager& toys, irr::s32 colour, const irr::core::vector3df& at);
