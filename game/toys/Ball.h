#pragma once
// The moving piece of the game: a coloured sphere with one dynamic body.
// Besides rolling under physics it can fly a straight line without physics,
// be collected or explode; its update runs these timed phases (BallState).
#include "Toy.h"
#include "Types.h"

class Ball final : public Toy {
public:
    explicit Ball(const ToyContext& context);
    ~Ball();

    // False when the ball mesh is missing or damaged (`meshRefused` says why).
    bool create();
    // The ball's mesh, as create loads it: every level is played with balls,
    // so the level loader checks it even where no ball is made at load.
    static irr::scene::IAnimatedMesh* loadBallMesh(tolvar::MeshRefusal* refused);
    void setColor(irr::s32 colour);

    void onBallEnter(Toy*) override {}
    void onBallLeave(Toy*) override {}
    void onFirstContact() override {}
    void update(irr::u32 nowMs) override;
    void onSignal(const irr::c8*, irr::s32) override {}

    // Flies to target (x-y distance at speed units per 700 ms) out of
    // physics; with resumePhysics the ball rolls on from there, else it rests.
    void flyTo(const irr::core::vector3df& target, irr::u32 speed, bool resumePhysics);
    // Ends a flight under way at once: the ball and its body stand on the
    // flight's target. Nothing when the ball is not flying.
    void endFlight();
    // Starts an explosion that ends after durationMs; the update finishes it.
    void explode(irr::u32 durationMs, bool withParticles);

    // Puts the ball into play (tested against toys, counted at level end).
    void enterPlay();
    // Takes it out of play and lets its body fall asleep.
    void leavePlay();

    irr::s32 colour = BallNoColor;
    irr::s32 inPlay = 0;
    // Set by the toy manager once it has seen the ball in play: until then
    // (waiting in a distributor, carried by the player) no toy holds it.
    irr::s32 seenInPlay = 0;
    irr::s32 state = 0;
    irr::u32 stateStart = 0;
    irr::u32 stateDuration = 0;
    irr::s32 explosionSound = -1;
    irr::scene::IParticleSystemSceneNode* explosionParticles = nullptr;
    // Where the running flight ends. The engine moves the node in the scene's
    // animation pass after our update, so at the end of a flight the node
    // still stands where the previous frame left it.
    irr::core::vector3df flightTarget;

    // Below this height a rolling ball is lost.
    static constexpr irr::f32 LostBelowY = LowestFloorY;

private:
    bool phaseEnded(irr::u32 now) const { return now - stateStart > stateDuration; }
    void finishFlight();
    void finishExplosion();
    void freezeCollected();
    void disappear();
};
