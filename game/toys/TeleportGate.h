#pragma once
// The entry of a teleport, nested in its exit. A ball in play that comes
// near is pulled out of the physics world and flown into the gate's centre
// while a lightning bolt joins exit and gate; once the flight is over the
// ball is put down at rest on the exit, with a flash and a sound. One ball
// at a time: a ball arriving during a flight is not taken, then or later.
#include "Toy.h"

namespace irr { namespace scene { class CBoltSceneNode; } }

class TeleportGate final : public Toy {
public:
    explicit TeleportGate(const ToyContext& context);
    ~TeleportGate() override;

    // False when the gate mesh is missing.
    bool create();
    bool createFromLevel(const tolvar::LevelToy&) { return create(); }

    void onBallEnter(Toy* ball) override;
    void onBallLeave(Toy*) override {}
    void onFirstContact() override {}
    void update(irr::u32 nowMs) override;

    Toy* heldBall = nullptr;
    irr::s32 sound = -1;
    irr::scene::CBoltSceneNode* bolt = nullptr;
};
