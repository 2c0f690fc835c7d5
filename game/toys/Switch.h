#pragma once
// A lever the player clicks: each click signals the parent, then throws the
// lever to its other side. It takes no click while the lever moves or while
// the parent is busy.
#include "AnimationEndListener.h"
#include "Subtoy.h"

class Switch final : public Subtoy, public AnimationEndListener {
public:
    explicit Switch(const ToyContext& context);

    bool createFromLevel(const tolvar::LevelToy&) { return create(); }
    bool create();
    void flip();
    void OnAnimationEnd(irr::scene::IAnimatedMeshSceneNode* node) override;

    // 1 while the lever stands at its start side, 0 after an odd number of throws.
    irr::s32 position = 1;
};
