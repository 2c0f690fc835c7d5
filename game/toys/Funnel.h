#pragma once
// The target the player drops the offered ball on to put it into play.
#include "Toy.h"

class Funnel final : public Toy {
public:
    explicit Funnel(const ToyContext& context);

    bool create();
    bool createFromLevel(const tolvar::LevelToy& entry);
    bool isOver(const irr::core::vector3df& ballPosition) const;

    void onBallEnter(Toy* ball) override;
    void onBallLeave(Toy* ball) override;
    void onFirstContact() override;

    irr::s32 occupied = 0;
};
