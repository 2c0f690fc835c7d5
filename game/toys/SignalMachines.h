#pragma once
// Machines that act only on their subtoy's signals (a clock, detector or
// switch attached in the level file): the blocker, a gate that opens and
// closes once per signal; the rounder, a rotor that turns one step per
// signal; and the mill, a wheel that turns from the start of the level and
// is frozen and restarted by alternate signals. Their bodies follow the
// animation, so the moving parts push the balls. The mill's wheel turns by
// the simulation time each step adds, not the clock's, and its body is
// kinematic, swept through each sub-step at the speed it turns.
#include "AnimationEndListener.h"
#include "Toy.h"

// Blocker and rounder: a one-shot cycle per signal, busy while it runs, so
// their subtoys leave them alone until it has ended.
class SignalledCycle : public Toy, public AnimationEndListener {
public:
    void onBallEnter(Toy*) override {}
    void onBallLeave(Toy*) override {}
    void onFirstContact() override {}
    void OnAnimationEnd(irr::scene::IAnimatedMeshSceneNode* node) override;

    irr::s32 sound = -1;

protected:
    explicit SignalledCycle(const ToyContext& context);
    // Both nodes at rest on frame 0, bodies, sound; false when a mesh is missing.
    bool build(const irr::c8* mainMesh, const irr::c8* addMesh, const irr::c8* soundPath);
    // Plays firstFrame..lastFrame once (on the add node too when asked).
    void startCycle(irr::s32 firstFrame, irr::s32 lastFrame, bool withAddNode);
    // Code 0 from a subtoy, and the toy has one.
    bool acceptsSignal(irr::s32 code) const { return code == 0 && signalControlled == 1; }
};

class Blocker final : public SignalledCycle {
public:
    explicit Blocker(const ToyContext& context);
    // Left (0) or mirrored (any other orientation).
    bool create(irr::s32 orientation);
    bool createFromLevel(const tolvar::LevelToy& entry);
    void onSignal(const irr::c8* senderNodeName, irr::s32 code) override;
};

class Rounder final : public SignalledCycle {
public:
    explicit Rounder(const ToyContext& context);
    bool create();
    bool createFromLevel(const tolvar::LevelToy& entry);
    // Its turning direction comes from the orientation, once it is placed.
    void afterPlacement(const tolvar::LevelToy& entry);
    // 0 turns anticlockwise (frames 100..200), any other value clockwise
    // (0..100); the add node turns that way without end.
    void setDirection(irr::s32 direction);
    void onSignal(const irr::c8* senderNodeName, irr::s32 code) override;
};

class Mill final : public Toy {
public:
    explicit Mill(const ToyContext& context);
    // Kind 0 up, 1 skew (any other fails); orientation left or mirrored.
    bool create(irr::s32 kind, irr::s32 orientation);
    bool createFromLevel(const tolvar::LevelToy& entry);

    void onBallEnter(Toy*) override {}
    void onBallLeave(Toy*) override {}
    void onFirstContact() override {}
    void onSignal(const irr::c8* senderNodeName, irr::s32 code) override;
    void update(irr::u32 nowMs) override;
    void bodiesSynced() override;

    irr::s32 kind = 0;
    irr::s32 running = 1;

private:
    irr::f32 framesPerSimulatedSecond = 0;
    double lastSimulatedSeconds = 0;
    bool oddHalfTurn = false;
};
