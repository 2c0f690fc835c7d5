#pragma once
// An escapement that lets balls on one at a time. A first ball rolls to the
// front pin, past the toy's centre; the back pin then rises behind it. When
// a second ball comes, the front pin drops and lets the first one go; once
// the first has left, the pins swap back and the second rolls on to the
// front pin, becoming the next first ball.
//
// Driven by balls alone. The last ball of a run waits at the front pin until
// another comes (placement notes: tools/assetgen/README.md).
#include "AnimationEndListener.h"
#include "Toy.h"

class Pinpoint final : public Toy, public AnimationEndListener {
public:
    explicit Pinpoint(const ToyContext& context);

    // False for an orientation other than left or right, or a missing mesh.
    bool create(irr::s32 side);
    bool createFromLevel(const tolvar::LevelToy& entry);

    void onBallEnter(Toy* ball) override;
    void onBallLeave(Toy* ball) override;
    void onFirstContact() override {}
    // Also the base update's work: the pins carry their bodies every frame.
    void update(irr::u32 nowMs) override;
    void OnAnimationEnd(irr::scene::IAnimatedMeshSceneNode* node) override;

    enum State { Waiting = 0, FirstHeld = 1, Releasing = 2, Swapping = 3 };

    Toy* firstBall = nullptr;
    Toy* secondBall = nullptr;
    irr::s32 state = Waiting;

private:
    bool passedCentre(const Toy* ball) const;
};
