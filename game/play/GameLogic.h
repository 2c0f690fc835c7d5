#pragma once
// The rules of a running level: the mouse pick, drag and drop of the offered
// ball, points, the refill of the distributors, the hover beams between a
// toy and its subtoy, and the check every 4000 ms whether the level is won
// or lost. It owns the toy manager and the dragger and serves every level.
#include <irrlicht.h>
#include "toys/ToyContext.h"
#include "Types.h"

class Ball;
class Distributor;
class Toy;
class ToyDragger;
class ToyManager;
namespace irr { namespace scene { class CBeamNode; } }

class GameLogic final : public PointsAward {
public:
    static constexpr irr::u32 CheckIntervalMs = 4000;
    static constexpr irr::s32 PickMaskPress = 3;    // draggable or clickable
    static constexpr irr::s32 PickMaskHover = 4;    // linked
    // A refill of every distributor costs this many points, which rise from
    // this point of the screen (x below 0: from its right edge).
    static constexpr irr::s32 RefillCost = 100;
    static constexpr irr::s32 RefillTextX = -160;
    static constexpr irr::s32 RefillTextY = 45;

    GameLogic() = default;
    ~GameLogic();
    GameLogic(const GameLogic&) = delete;
    GameLogic& operator=(const GameLogic&) = delete;

    bool init();
    bool start(irr::s32 helpLevel);
    void checkLevelEnd();
    void onMouseDown();
    void onMouseMove();
    void dropBall(Ball* ball);
    // 1 done, 0 nothing done (a help level, or a spend the player cannot afford).
    irr::s32 addPoints(irr::s32 points, irr::core::position2di screenPosition) override;
    // What the running level's toys are handed when they are made.
    ToyContext toyContext();
    void resetDistributors();
    // Takes down the link shown between a toy and its partner.
    void hideBeams();

    // The toy under the cursor whose node ID matches mask, or null. The
    // nearest matching node wins, but decorative nodes (ID -1, which matches
    // every mask) are looked through: a land globe in front of a toy must
    // not make it unclickable.
    Toy* pickToy(irr::s32 mask) const;

    ToyManager* toyManager = nullptr;
    ToyDragger* toyDragger = nullptr;
    irr::scene::CBeamNode* hoverBeam1 = nullptr;
    irr::scene::CBeamNode* hoverBeam2 = nullptr;
    // Below floorY + 2 a ball no longer counts as alive. Nothing lowers it.
    irr::f32 floorY = LowestFloorY;
    irr::u32 nextCheckTime = 0;
    irr::s32 helpLevel = 0;

private:
    Distributor* distributorOffering(const Ball* ball) const;
    void showBeams(const Toy* toy);
    void finishLevel(irr::s32 result);
};
