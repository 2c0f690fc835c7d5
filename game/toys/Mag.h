#pragma once
// A magnet: while active it catches a ball that comes near, flies it to its
// hold point and keeps it there, out of play, until a signal lets it drop.
// Each signal also switches it off or on again.
#include "Toy.h"

class Ball;

class Mag final : public Toy {
public:
    explicit Mag(const ToyContext& context);

    // False when the mesh is missing.
    bool create();
    bool createFromLevel(const tolvar::LevelToy&) { return create(); }

    void onBallEnter(Toy* ball) override;
    void onBallLeave(Toy*) override {}
    void onFirstContact() override {}
    void onSignal(const irr::c8* senderNodeName, irr::s32 code) override;

    // A held ball that a subtoy's signal will drop again: the level is not
    // lost while one waits.
    bool holdsBallForRelease() const { return heldBall && signalControlled; }

    Ball* heldBall = nullptr;    // owned by the toy manager
    irr::s32 sound = -1;
    irr::s32 active = 1;
};
