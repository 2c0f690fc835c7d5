#pragma once
// A straight, spiral or row piece of the road balls roll on.
#include "Toy.h"

class Track final : public Toy {
public:
    explicit Track(const ToyContext& context);

    // False for an unknown kind or a missing mesh.
    bool create(irr::s32 kind, irr::s32 orientation);
    bool createFromLevel(const tolvar::LevelToy& entry);

    void onBallEnter(Toy*) override {}
    void onBallLeave(Toy*) override {}
    void onFirstContact() override {}
};
