#pragma once
// Two sensor heads with a laser beam between them: a ball in play that
// comes into the detector's box signals the parent. The box, not the beam,
// senses: it reaches the beam's ends, 6 either side of the detector.
#include "Subtoy.h"

namespace irr { namespace scene { class CBeamNode; } }

class Detector final : public Subtoy {
public:
    // The beam's ends lie this far either side of the detector's origin.
    static constexpr irr::f32 BeamHalfLength = 6.f;

    explicit Detector(const ToyContext& context);
    ~Detector() override;

    bool createFromLevel(const tolvar::LevelToy& entry);
    // Vertical takes the vertical beam; every other orientation a horizontal one.
    bool create(irr::s32 orientation);
    // Its beam, once it is placed.
    void afterPlacement(const tolvar::LevelToy&) { createBeam(); }
    // After placing: the beam, fixed from then on.
    void createBeam();
    void onBallEnter(Toy* ball) override;

    irr::scene::CBeamNode* beam = nullptr;
};
