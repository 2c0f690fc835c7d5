#pragma once
// Blows up a ball once it has passed the kill line through the toy's origin:
// orientation left for balls rolling towards -x, any other for +x. Signals
// switch it off (the ball passes) and on.
#include "Toy.h"

class Ball;

class Destroyer final : public Toy {
public:
    explicit Destroyer(const ToyContext& context);

    // Orientation left takes the mesh for balls rolling left, any other the
    // mirror mesh. False when the mesh is missing.
    bool create(irr::s32 orientation);
    bool createFromLevel(const tolvar::LevelToy& entry);
    // No bodies to move along.
    static constexpr bool SyncOnPlacement = false;

    void onBallEnter(Toy* ball) override;
    void onBallLeave(Toy*) override { heldBall = nullptr; }
    void onFirstContact() override {}
    void update(irr::u32 nowMs) override;
    void onSignal(const irr::c8* senderNodeName, irr::s32 code) override;

    Ball* heldBall = nullptr;    // owned by the toy manager
    irr::s32 active = 1;

private:
    bool passed(const Ball& ball) const;
};
