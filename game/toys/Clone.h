#pragma once
// Splits a ball that falls through it: once the ball's centre is below the
// clone's, the ball stands at rest 3 to the right and 2.5 below the centre,
// and a new ball of its colour at rest 3 to the left. The copy is not split
// again until it has left the clone.
#include "Toy.h"

class Ball;

class Clone final : public Toy {
public:
    explicit Clone(const ToyContext& context);

    // False when a mesh is missing.
    bool create();
    bool createFromLevel(const tolvar::LevelToy&) { return create(); }

    void onBallEnter(Toy* ball) override;
    void onBallLeave(Toy* ball) override;
    void onFirstContact() override {}
    void update(irr::u32 nowMs) override;

    // Where the two balls stand after a split, from the clone's origin.
    static const irr::core::vector3df CopySpot;
    static const irr::core::vector3df OriginalSpot;

    Ball* heldBall = nullptr;    // owned by the toy manager
    Ball* lastClone = nullptr;   // the copy made last, until it leaves
    irr::s32 sound = -1;

private:
    void split();
    // The sound and the add node's spin have started for this hold.
    bool holdShown = false;
};
