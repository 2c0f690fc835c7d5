#pragma once
// A plain toy for the tests: counts what it is told and can react the way
// real toys do (moving bodies, making balls). Its type code has no kind of
// the level file.
#include "toys/Toy.h"

class ProbeToy final : public Toy {
public:
    static constexpr irr::s32 ProbeType = 99;

    explicit ProbeToy(const ToyContext& context) : Toy(context) { type = ProbeType; }

    // Static bodies from the mesh at path; false when it is missing.
    bool create(const irr::c8* meshPath)
    {
        if (!createNodes(meshPath, nullptr, 0))
            return false;
        createBodiesFromMesh();
        return true;
    }

    void onBallEnter(Toy* ball) override
    {
        ++entered;
        if (onEnter)
            onEnter(this, ball);
    }
    void onBallLeave(Toy*) override { ++left; }
    void onFirstContact() override
    {
        ++contacts;
        contactInsideStep = contactInsideStep || *insideStep;
        if (reaction)
            reaction(this);
    }
    void update(irr::u32 nowMs) override
    {
        Toy::update(nowMs);
        ++updates;
        if (onUpdate)
            onUpdate(this);
    }

    int entered = 0;
    int left = 0;
    int contacts = 0;
    int updates = 0;
    bool contactInsideStep = false;
    void (*reaction)(ProbeToy*) = nullptr;
    void (*onUpdate)(ProbeToy*) = nullptr;
    void (*onEnter)(ProbeToy*, Toy* ball) = nullptr;
    void* test = nullptr;

    // Set by the tests' tick callbacks while the physics world steps.
    static bool stepping;
    const bool* insideStep = &stepping;
};
