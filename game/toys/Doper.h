#pragma once
// A two-ball kicker. It waits for a first ball to drop below its centre
// (and half-closes), then for a second to drop below 2 above it; it closes
// on both and kicks them apart, the first to +x and the second to -x, and
// reopens once both have left its reach.
//
// Driven by balls alone: it takes no subtoys and ignores signals. A doper
// given one ball waits for ever; one whose kicked ball stays near it never
// reopens (placement notes: tools/assetgen/README.md).
#include "AnimationEndListener.h"
#include "Toy.h"

class Doper final : public Toy, public AnimationEndListener {
public:
    explicit Doper(const ToyContext& context);

    // False when a mesh is missing.
    bool create();
    bool createFromLevel(const tolvar::LevelToy&) { return create(); }

    void onBallEnter(Toy* ball) override;
    void onBallLeave(Toy* ball) override;
    void onFirstContact() override {}
    // Also the base update's work: the doors and flaps carry their bodies
    // with them every frame, and the balls inside stay in the play plane.
    void update(irr::u32 nowMs) override;
    void OnAnimationEnd(irr::scene::IAnimatedMeshSceneNode* node) override;

    enum State { Waiting = 0, HoldingFirst = 1, Closing = 2, Kicked = 3, Reopening = 4 };

    Toy* secondBall = nullptr;
    Toy* firstBall = nullptr;
    irr::s32 state = Waiting;
};
