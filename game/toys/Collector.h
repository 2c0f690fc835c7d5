#pragma once
// The goal: up to five coloured slots filled in order.
#include "Toy.h"
#include "Types.h"

class Collector final : public Toy {
public:
    explicit Collector(const ToyContext& context);

    // Called before create: the slot mesh depends on the slot count.
    void addSlot(irr::s32 colour);
    bool create();
    bool createFromLevel(const tolvar::LevelToy& entry);

    void onBallEnter(Toy* ball) override;
    void onBallLeave(Toy*) override {}
    void onFirstContact() override {}

    irr::s32 slots[5] = {BallNoColor, BallNoColor, BallNoColor, BallNoColor, BallNoColor};
    irr::s32 nextSlot = 0;
    irr::s32 slotCount = 0;
    irr::s32 sound = -1;
    irr::s32 complete = 0;

private:
    // Where the points of a collected ball rise on the screen.
    irr::core::position2di screenPosition() const;
};
