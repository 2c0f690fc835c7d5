#pragma once
// The exit of a teleport: where a ball taken by its gate (a subtoy nested in
// the teleport) appears, at rest. It has no bodies and reacts to nothing;
// the gate does the work.
#include "Toy.h"

class Teleport final : public Toy {
public:
    explicit Teleport(const ToyContext& context);

    // False when the exit mesh is missing.
    bool create();
    bool createFromLevel(const tolvar::LevelToy&) { return create(); }
    // Without bodies there is nothing to move along with the node.
    static constexpr bool SyncOnPlacement = false;

    void onBallEnter(Toy*) override {}
    void onBallLeave(Toy*) override {}
    void onFirstContact() override {}
};
