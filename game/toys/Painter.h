#pragma once
// Sprays paint across a vertical chute: while it is on, a ball that comes
// down through the spray takes the paint colour once its centre is below
// the painter's. Signals switch the spray to a thin upward drift (it then
// paints nothing) and back.
#include "Toy.h"

class Ball;

class Painter final : public Toy {
public:
    explicit Painter(const ToyContext& context);
    ~Painter() override;

    // Stores the paint colour; false when a mesh is missing.
    bool create(irr::s32 colour);
    bool createFromLevel(const tolvar::LevelToy& entry);
    // The spray starts at the nozzle, so it is made once the painter stands.
    void afterPlacement(const tolvar::LevelToy&) { createParticles(); }
    void createParticles();

    void onBallEnter(Toy* ball) override;
    void onBallLeave(Toy* ball) override;
    void onFirstContact() override {}
    void update(irr::u32 nowMs) override;
    void onSignal(const irr::c8* senderNodeName, irr::s32 code) override;

    // The nozzle's tip, from the painter's origin; the spray flies +x.
    static const irr::core::vector3df Nozzle;

    irr::scene::IParticleSystemSceneNode* particles = nullptr;
    Ball* heldBall = nullptr;    // owned by the toy manager
    irr::s32 paintColor = 6;
    irr::s32 active = 1;

private:
    // Strong spray across the chute, or the weak drift of a switched-off painter.
    void aimSpray(bool strong);
};
