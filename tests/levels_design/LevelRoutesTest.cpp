// The catalogue levels, loaded and started as the game does. Every route a
// level means the player to use is rolled ball by ball, at the game's short
// and long frames: the offered ball let go over the funnel must settle in its
// collector's tube while every distributor's offered ball stays in its
// cradle. Every level stays in the home view, keeps its land clear of the
// machine and every way down above the floor the land makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include "play/GameLogic.h"
#include "app/Globals.h"
#include "LevelScene.h"
#include "level/LevelFile.h"
#include "level/UserProgress.h"
#include "toys/Ball.h"
#include "toys/Collector.h"
#include "toys/Distributor.h"
#include "toys/Flippers.h"
#include "toys/Funnel.h"
#include "toys/Mag.h"
#include "toys/Switch.h"
#include "toys/ToyManager.h"

using namespace irr;

namespace {

const char* const Catalogue = "Data/Levels/Levels.xml";

// Funnel and collector numbers count from 1 in file order, as the level
// runner's scripts number funnels. A route through a doper needs a pair:
// the first ball waits there until a second, dropped into the same funnel,
// comes for the partner collector.
struct Route {
    const char* level;
    int funnel;
    int collector;
    int delivered = 1;   // balls one drop puts into the collector (a clone makes two)
    int colour = -1;     // the ball dropped; -1 for the colour of the collector's first slot (a painter changes it)
    bool viaMag = false; // a mag on the way holds the ball until its subtoy signals: the test signals it
    // Switches clicked, in this order, before the ball is let go (numbered
    // like funnels); each click waits until its toy has come to rest.
    std::vector<int> clicks = {};
    int partner = 0;     // a doper's pair: the collector of the second ball, dropped into the same funnel
    // The level's flippers turned once before the drop, as the ball before
    // turns one on its own and a subtoy's signal one that has a subtoy.
    bool flipped = false;
};

const Route Routes[] = {
    {"Data/Levels/level_01.xml", 1, 1}, {"Data/Levels/level_01.xml", 2, 2},
    {"Data/Levels/level_02.xml", 1, 1}, {"Data/Levels/level_02.xml", 2, 1}, {"Data/Levels/level_02.xml", 3, 2},
    {"Data/Levels/level_03.xml", 1, 1}, {"Data/Levels/level_03.xml", 2, 1}, {"Data/Levels/level_03.xml", 3, 2},
    {"Data/Levels/level_04.xml", 1, 1}, {"Data/Levels/level_04.xml", 2, 1}, {"Data/Levels/level_04.xml", 3, 2},
    {"Data/Levels/level_05.xml", 1, 1}, {"Data/Levels/level_05.xml", 2, 1}, {"Data/Levels/level_05.xml", 3, 1},
    {"Data/Levels/level_05.xml", 4, 2},
    {"Data/Levels/level_06.xml", 1, 1}, {"Data/Levels/level_06.xml", 2, 2}, {"Data/Levels/level_06.xml", 3, 2},
    {"Data/Levels/level_06.xml", 4, 3},
    // The separator sends the first ball left and the next one right.
    {"Data/Levels/level_07.xml", 1, 1}, {"Data/Levels/level_07.xml", 1, 2, 1, -1, false, {}, 0, true},
    // Round the wheel, or down the straight road.
    {"Data/Levels/level_08.xml", 1, 1}, {"Data/Levels/level_08.xml", 2, 1},
    // The painter sprays from the start: a red ball comes out green.
    {"Data/Levels/level_09.xml", 1, 1, 1, BallRed},
    // Both ways hold the ball in a mag until its clock lets it go.
    {"Data/Levels/level_10.xml", 1, 1, 1, -1, true}, {"Data/Levels/level_10.xml", 2, 1, 1, -1, true},
    {"Data/Levels/level_10.xml", 3, 2},
    {"Data/Levels/level_11.xml", 1, 1}, {"Data/Levels/level_11.xml", 2, 1},
    {"Data/Levels/level_12.xml", 1, 2, 1, -1, false, {}, 1},
    {"Data/Levels/level_13.xml", 1, 1, 1, BallBlue}, {"Data/Levels/level_13.xml", 2, 2},
    {"Data/Levels/level_14.xml", 1, 1, 2},
    {"Data/Levels/level_15.xml", 1, 1, 1, -1, true}, {"Data/Levels/level_15.xml", 2, 1},
    // Straight to the join, or held at the gate until its clock opens it.
    {"Data/Levels/level_16.xml", 1, 1}, {"Data/Levels/level_16.xml", 2, 1},
    // Over the shut trap door to the left, through the open one to the
    // middle; the right road crosses the beam that turns the door.
    {"Data/Levels/level_17.xml", 1, 1}, {"Data/Levels/level_17.xml", 1, 2, 1, -1, false, {}, 0, true},
    {"Data/Levels/level_17.xml", 2, 3},
};

// How long the first ball of a pair is given to settle in its doper.
const u32 PairGapMs = 3000;

// The slot-one rest point of a collector's tube, in its own space.
const f32 SlotOneY = -9.f;

bool collected(const Ball* ball) { return ball->state == BallCollected; }

// Out of play but waiting in a mag that the test will signal.
bool held(const Ball* ball, const Route& route) { return route.viaMag && ball->state == BallFlyingToRest; }

// Turns every flipper of the level once and lets it come to rest.
void flipOnce(LevelScene& level, u32 frameMs)
{
    for (Toy* toy : gameLogic->toyManager->toys)
        if (toy->type == ToySeparator || toy->type == ToyTrap || toy->type == ToyTroy)
            static_cast<Flipper*>(toy)->flip();
    for (u32 t = 0; t < 3000; t += frameMs)
        level.frame(frameMs);
}

// Signals, as its subtoy would, a mag that holds the ball at rest.
void releaseFromMags(const Ball* ball)
{
    for (Toy* toy : gameLogic->toyManager->toys) {
        if (toy->type != ToyMag)
            continue;
        Mag* mag = static_cast<Mag*>(toy);
        if (mag->heldBall == ball && ball->getPosition().getDistanceFrom(mag->getPosition()) < 0.01f)
            mag->onSignal("route", 0);
    }
}

}  // namespace

TEST(LevelRoutes, EachFunnelDeliversToItsCollector)
{
    for (u32 frameMs : {16u, 100u}) {
        for (const Route& route : Routes) {
            SCOPED_TRACE(std::string(route.level) + " funnel " + std::to_string(route.funnel) + " at " +
                         std::to_string(frameMs) + " ms");
            LevelScene level;
            ASSERT_TRUE(level.load(route.level));
            ASSERT_LE(route.funnel, static_cast<int>(level.funnels.size()));
            ASSERT_LE(route.collector, static_cast<int>(level.collectors.size()));
            Funnel* funnel = level.funnels[route.funnel - 1];
            Collector* target = level.collectors[route.collector - 1];
            if (route.flipped)
                flipOnce(level, frameMs);
            for (int n : route.clicks) {
                ASSERT_LE(n, static_cast<int>(level.switches.size()));
                level.click(level.switches[n - 1], frameMs);
            }

            Ball* ball = level.drop(route.colour >= 0 ? route.colour : target->slots[0], funnel);
            ASSERT_NE(ball, nullptr);
            ASSERT_TRUE(ball->inPlay) << "not taken by the funnel";
            Collector* partner = route.partner ? level.collectors[route.partner - 1] : nullptr;
            Ball* second = nullptr;
            if (partner) {
                for (u32 wait = 0; wait < PairGapMs; wait += frameMs)
                    level.frame(frameMs);
                second = level.drop(partner->slots[0], funnel);
                ASSERT_NE(second, nullptr);
            }
            const int before = static_cast<int>(gameLogic->toyManager->balls.size());
            auto arrived = [&] { return target->nextSlot + target->complete; };
            u32 t = 0;
            // One ball: until it is collected or out of play. More: until all arrived.
            for (; t < 150000 && (route.delivered > 1 ? arrived() < route.delivered
                                                       : !collected(ball) && (ball->inPlay || held(ball, route)));
                 t += frameMs) {
                level.frame(frameMs);
                if (route.viaMag)
                    releaseFromMags(ball);
            }
            for (u32 rest = 0; rest < 4000; rest += frameMs)
                level.frame(frameMs);

            EXPECT_TRUE(collected(ball) || route.delivered > 1) << "ball ended at " << ball->getPosition().X << ", "
                                         << ball->getPosition().Y << " after " << t << " ms";
            EXPECT_EQ(arrived(), route.delivered) << "not taken by the intended collector";
            EXPECT_EQ(static_cast<int>(gameLogic->toyManager->balls.size()), before + route.delivered - 1)
                << "the drop made another number of balls";
            const core::vector3df rest = ball->getPosition() - target->getPosition();
            EXPECT_NEAR(rest.X, 0.f, 0.5f);
            EXPECT_NEAR(rest.Y, SlotOneY + 2.f * (route.delivered - 1), route.delivered * 1.f)
                << "not settled in its slot";
            EXPECT_EQ(funnel->occupied, 0);
            if (partner) {
                // Taken first, it may have frozen in its slot already.
                const core::vector3df rested = second->getPosition() - partner->getPosition();
                EXPECT_EQ(partner->nextSlot + partner->complete, 1) << "the partner collector did not take the second ball";
                EXPECT_NEAR(rested.X, 0.f, 0.5f);
                EXPECT_NEAR(rested.Y, SlotOneY, 0.5f) << "the second ball is not in the partner's slot one";
            }
            for (Collector* other : level.collectors) {
                if (other != target && other != partner) {
                    EXPECT_EQ(other->nextSlot + other->complete, 0) << "another collector took a ball";
                }
            }
            for (Distributor* d : level.distributors) {
                if (d->column.empty())
                    continue;
                const core::vector3df offered = d->column[0]->getPosition() - d->getPosition();
                EXPECT_NEAR(offered.X, 0.f, 0.2f) << "offered ball left its cradle";
                EXPECT_NEAR(offered.Y, -9.5f, 0.3f) << "offered ball left its cradle";
            }
        }
    }
}

TEST(LevelRoutes, CatalogueLevelsFitTheHomeViewAndKeepTheLandClear)
{
    UserProgress catalogue(tolvar::quietLog());
    ASSERT_TRUE(catalogue.loadCatalogue(Catalogue));
    ASSERT_GE(catalogue.levels.size(), 5u);
    for (const LevelEntry& entry : catalogue.levels) {
        SCOPED_TRACE(entry.filename);
        // The level runner plays these two in CI; a level without them would go unplayed.
        const std::string file = entry.filename;
        const std::string base = file.substr(0, file.rfind('.'));
        for (const char* suffix : {".solution", ".wrong"})
            EXPECT_TRUE(std::ifstream(base + suffix).good()) << "no " << suffix << " script";

        LevelScene level;
        ASSERT_TRUE(level.load(entry.filename));
        tolvar::LevelDescription description;
        ASSERT_TRUE(tolvar::readLevelFile(entry.filename, description, tolvar::quietLog()));
        EXPECT_EQ(description.skipped, 0) << "a part of the file is left out";
        EXPECT_EQ(description.notes, 0) << "a word of the file is unknown";
        for (size_t n = 1; n <= level.funnels.size(); ++n) {
            bool routed = false;
            for (const Route& route : Routes)
                routed = routed || (std::string(route.level) == entry.filename && route.funnel == static_cast<int>(n));
            EXPECT_TRUE(routed) << "the route of funnel " << n << " is not proven";
        }
        EXPECT_FALSE(level.funnels.empty());
        EXPECT_FALSE(level.collectors.empty());

        scene::ICameraSceneNode* camera =
            sceneManager->addCameraSceneNode(nullptr, core::vector3df(0.f, 15.f, -100.f), core::vector3df(0.f));
        camera->setFOV(50.f * core::DEGTORAD);
        camera->setAspectRatio(800.f / 600.f);
        videoDriver->beginScene(true, true, video::SColor(0xFFFFFFFF));
        sceneManager->drawAll();
        videoDriver->endScene();
        const core::rect<s32> screen(0, 0, 800, 600);

        std::vector<core::aabbox3df> lands;
        f32 highestLand = -60.f;
        for (const tolvar::LevelSceneItem& item : description.scene) {
            if (const tolvar::LevelLand* land = std::get_if<tolvar::LevelLand>(&item)) {
                lands.emplace_back(land->x - 15.f, land->y - 11.f, -10.f, land->x + 15.f, land->y, 10.f);
                highestLand = std::max(highestLand, land->y);
            }
        }
        EXPECT_FALSE(lands.empty());
        EXPECT_FLOAT_EQ(gameLogic->floorY, highestLand) << "the land was not built";

        for (Toy* toy : gameLogic->toyManager->toys) {
            SCOPED_TRACE("toy at " + std::to_string(toy->getPosition().X) + ", " +
                         std::to_string(toy->getPosition().Y));
            core::vector3df corners[8];
            toy->box.getEdges(corners);
            for (const core::vector3df& corner : corners)
                EXPECT_TRUE(screen.isPointInside(collisionManager->getScreenCoordinatesFrom3DPosition(corner, camera)))
                    << "out of the home view";
            // The highest land is the floor: a ball in play less than 2 above it
            // counts as lost at the level-end check, so every way down stays
            // clear of it until the ball is in a collector.
            if (toy->type == ToyCollector) {
                EXPECT_GE(toy->box.MaxEdge.Y, gameLogic->floorY + 3.f) << "collector mouth too near the floor";
            } else if (toy->type != ToyDistributor) {
                EXPECT_GE(toy->box.MinEdge.Y, gameLogic->floorY + 3.f) << "ball way too near the floor";
            }
            EXPECT_LE(toy->box.MaxEdge.Z, 20.f);
            EXPECT_GE(toy->box.MinEdge.Z, -20.f);
            core::aabbox3df near = toy->box;
            near.MinEdge -= core::vector3df(2.f);
            near.MaxEdge += core::vector3df(2.f);
            for (const core::aabbox3df& land : lands)
                EXPECT_FALSE(near.intersectsWithBox(land)) << "land too close";
        }
    }
}
