#pragma once
// Holds every ball of one colour for the level in a column and offers the
// lowest one to the player.
#include <vector>
#include "Toy.h"
#include "Types.h"

class Ball;

class Distributor final : public Toy {
public:
    explicit Distributor(const ToyContext& context);
    ~Distributor();

    // False when a mesh is missing (no node is made then).
    bool create();
    // Sets the colour of the balls; they are made once the distributor is placed.
    bool createFromLevel(const tolvar::LevelToy& entry);
    void afterPlacement(const tolvar::LevelToy& entry);
    void createBalls(irr::s32 n);
    void stackBalls();
    void releaseBall();
    void reset();

    void onBallEnter(Toy*) override {}
    // Keeps the bodies in the world (see Distributor.cpp).
    void onBallLeave(Toy*) override;
    void onFirstContact() override {}

    irr::s32 ballColor = BallNoColor;
    std::vector<Ball*> column;   // bottom first; entry 0 is offered; balls owned by the toy manager
    irr::s32 ballCount = 0;
    irr::s32 initialBallCount = 0;
};
