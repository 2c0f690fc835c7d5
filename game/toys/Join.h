#pragma once
// A joint between tracks; it settles a ball that leaves it back into the play plane.
#include "Toy.h"

class Join final : public Toy {
public:
    explicit Join(const ToyContext& context);

    // False for an unknown kind or a missing mesh.
    bool create(irr::s32 kind, irr::s32 orientation);
    bool createFromLevel(const tolvar::LevelToy& entry);

    void onBallEnter(Toy*) override {}
    void onBallLeave(Toy* ball) override;
    void onFirstContact() override {}
};
