#pragma once
// A dial whose hand goes round once per cycle and signals the parent at the
// end of each: every `duration` seconds, the first cycle shortened by a
// random start (GameLogic::start). A cycle that ends while the parent is
// busy passes without a signal.
#include "AnimationEndListener.h"
#include "Subtoy.h"

class Clock final : public Subtoy, public AnimationEndListener {
public:
    // The dial's frames: one cycle plays 0..CycleEnd.
    static constexpr irr::s32 CycleEnd = 100;
    // Random start frames are drawn below this.
    static constexpr irr::s32 StartFrames = 70;

    explicit Clock(const ToyContext& context);

    bool createFromLevel(const tolvar::LevelToy&) { return create(); }
    bool create();
    // Its cycle, once it is placed.
    void afterPlacement(const tolvar::LevelToy& entry);
    // Seconds per cycle. A duration that is not above 0 (or not a number)
    // stops the hand: the clock then never signals.
    void setDuration(irr::f32 seconds);
    // The first cycle starts at startFrame (the level's start).
    void start(irr::s32 startFrame);
    void OnAnimationEnd(irr::scene::IAnimatedMeshSceneNode* node) override;
};
