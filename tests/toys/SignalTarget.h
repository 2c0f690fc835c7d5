#pragma once
// A parent for subtoy tests: counts the signals it is sent and can be made
// busy. It holds nothing that needs a destructor of its own (the toy
// manager would delete it as a bare Toy).
#include <cstdlib>
#include "toys/Toy.h"

class SignalTarget final : public Toy {
public:
    static constexpr irr::s32 TargetType = 98;

    SignalTarget()
        : Toy(ToyContext())
    {
        type = TargetType;
    }

    void onBallEnter(Toy*) override {}
    void onBallLeave(Toy*) override {}
    void onFirstContact() override {}
    void onSignal(const irr::c8* sender, irr::s32 code) override
    {
        ++signals;
        lastSender = std::atoi(sender);
        lastCode = code;
    }

    int signals = 0;
    int lastSender = -1;
    int lastCode = -1;
};
