#pragma once
// The two-position flippers: switch points, trap doors and see-saws whose
// moving mesh carries bodies, so the moving part pushes the balls. Each rests
// in pose A or pose B; a flip plays the half of the animation from the pose
// it is in to the other one, once. On its own a flipper flips whenever a
// ball leaves it; with a subtoy attached it flips on the subtoy's signals
// instead.
//
// A flip that starts while another runs does not wait: the other half
// starts at once from its first frame (that is how a player turns a trap
// back). The moving part then jumps: the bodies are put on the new pose
// right away, before the next physics step sees the old one, and balls on
// or in the way of the moving part are carried along with it, so none is
// swallowed or thrown through the part.
#include <vector>
#include "AnimationEndListener.h"
#include "Toy.h"

class btTransform;

// The animation and sound of one kind of flipper.
struct FlipperMotion {
    irr::s32 towardsB[2];   // frame loop from pose A to pose B
    irr::s32 towardsA[2];   // and back
    irr::f32 framesPerSecond; // 0: the mesh's own speed
    bool busyWhileMoving;   // subtoys leave it alone until it rests
    const irr::c8* sound;
};

class Flipper : public Toy, public AnimationEndListener {
public:
    void flip();

    // Without a subtoy, every ball that leaves flips it.
    void onBallEnter(Toy*) override {}
    void onBallLeave(Toy* ball) override;
    void onFirstContact() override {}
    void onSignal(const irr::c8* senderNodeName, irr::s32 code) override;
    void OnAnimationEnd(irr::scene::IAnimatedMeshSceneNode* node) override;

    // 1 in pose A (also while moving towards A), 0 in pose B.
    irr::s32 position = 1;
    irr::s32 sound = -1;

protected:
    Flipper(const ToyContext& context, const FlipperMotion& kindMotion);
    // Both nodes, bodies and sound; false (no node made) when a mesh is missing.
    bool build(const irr::c8* mainMesh, const irr::c8* addMesh);

    const FlipperMotion* motion;

private:
    void carryBallsThroughJump(const std::vector<btTransform>& before);
};

// Points that send balls falling onto them to alternate sides (dual), or a
// gate that holds a ball in pose A and lets it fall in pose B (block).
class Separator final : public Flipper {
public:
    explicit Separator(const ToyContext& context);
    // Kind 0 dual, 1 block; any other kind fails.
    bool create(irr::s32 kind);
    bool createFromLevel(const tolvar::LevelToy& entry);

    irr::s32 kind = 0;
};

// A track with a door: closed, balls roll over it; open, they drop through.
class Trap final : public Flipper {
public:
    explicit Trap(const ToyContext& context);
    // Orientation left or right; any other fails.
    bool create(irr::s32 orientation);
    bool createFromLevel(const tolvar::LevelToy& entry);
};

// A see-saw beam; busy while it tilts, so subtoys wait for it.
class Troy final : public Flipper {
public:
    explicit Troy(const ToyContext& context);
    // Left starts tilted towards -x; every other orientation towards +x.
    bool create(irr::s32 orientation);
    bool createFromLevel(const tolvar::LevelToy& entry);
};
