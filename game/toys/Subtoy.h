#pragma once
// What the switch, the clock and the detector share: each sits inside the
// element of the toy it controls (its parent, Toy::linked) and signals it.
// None has bodies: its box is its node's box.
#include "Toy.h"

namespace tolvar { struct LevelToy; }

class Subtoy : public Toy {
public:
    // Makes this subtoy the parent's controller: the parent then answers
    // signals instead of passing balls, and the mouse hover links the two.
    // A later subtoy of the same parent takes its place as the parent's link.
    void attachTo(Toy* parent);
    // Signals the parent with this toy's name and code 0, when the parent
    // exists and is idle; a busy parent is not signalled later. True when
    // the signal was sent.
    bool signalParent();
    // The subtoy's own sound, loaded by create; nothing when it did not load.
    void loadSound(const irr::c8* path);
    void playSound() const;

    void onBallEnter(Toy*) override {}
    void onBallLeave(Toy*) override {}
    void onFirstContact() override {}

    irr::s32 sound = -1;

    // Placed from a level entry at its own world position: no bodies to move.
    static constexpr bool SyncOnPlacement = false;

protected:
    // flagsWhenAttached: the pick flags attachTo gives the subtoy (the
    // switch is clickable as well as linked).
    Subtoy(const ToyContext& context, irr::s32 toyType, irr::s32 flagsWhenAttached);
    // The node of the subtoy's mesh at the origin; false when it is missing.
    bool createNode(const irr::c8* meshPath, irr::s32 nodeId);

private:
    irr::s32 flagsWhenAttached;
};
