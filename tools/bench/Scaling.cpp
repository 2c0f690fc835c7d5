// Wall time per game second as the number of balls in play grows, and as
// the number of toys in a level grows.
#include <cmath>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <btBulletDynamicsCommon.h>
#include "Bench.h"
#include "BenchSupport.h"
#include "app/FrameCosts.h"
#include "app/Globals.h"
#include "common/BallInPlay.h"
#include "common/TempFolder.h"
#include "level/LevelManager.h"
#include "play/GameLogic.h"
#include "play/Physics.h"
#include "toys/Ball.h"
#include "toys/ToyManager.h"
#include "Types.h"

using namespace irr;

namespace bench {

namespace {

const u32 FrameMs = 16;
// Balls stand in rows along x, five units apart, a hundred to a row: a
// level five hundred units wide, as the level reader allows.
const int BallsPerRow = 100;
const f32 BallSpacing = 5.f;
const f32 RowHeight = 5.f;
const f32 FirstBallX = -250.f;
const f32 RollSpeed = 2.f;

// Keeps the level running without its end check: the balls put in play
// here are none of a distributor's, and no collector is ever filled.
void playWithoutEndCheck()
{
    levelManager->state = LevelPlaying;
    gameLogic->helpLevel = 1;
}

void putRollingBalls(int count, f32 groundY)
{
    const int rows = (count + BallsPerRow - 1) / BallsPerRow;
    for (int r = 0; r < rows; ++r) {
        const f32 y = groundY + r * RowHeight;
        addGround(core::vector3df(FirstBallX - 5.f, y - 1.f, -3.f), core::vector3df(FirstBallX + 600.f, y, 3.f));
    }
    for (int i = 0; i < count; ++i) {
        const int row = i / BallsPerRow, column = i % BallsPerRow;
        Ball* ball = putBallInPlay(*gameLogic->toyManager, i % 6,
                                   core::vector3df(FirstBallX + column * BallSpacing, groundY + row * RowHeight + 1.f, 0.f));
        // Rolling without slipping, all alike, so they never meet.
        if (ball && !ball->bodies.empty()) {
            ball->bodies[0]->setLinearVelocity(btVector3(RollSpeed, 0, 0));
            ball->bodies[0]->setAngularVelocity(btVector3(0, 0, -RollSpeed));
        }
    }
}

double physicsStepsPerFrame()
{
    return FrameMs * PhysicsSecondsPerMs / physics->fixedTimeStep;
}

}  // namespace

void ballScaling(const Options& options)
{
    std::printf("\n## Balls in play (rolling on flat ground, %d to a row, rows %.0f units wide)\n\n"
                "| balls | wall ms per game s | physics ms per game s | physics us per ball and step | broadphase pairs |\n"
                "|---|---|---|---|---|\n",
                BallsPerRow, BallsPerRow * BallSpacing);
    const int full[] = {5, 10, 20, 50, 100, 200, 500, 1000};
    const int quick[] = {5, 100, 1000};
    const int* counts = options.quick ? quick : full;
    const size_t n = options.quick ? sizeof quick / sizeof *quick : sizeof full / sizeof *full;
    for (size_t c = 0; c < n; ++c) {
        const int count = counts[c];
        destroyLevel();
        playWithoutEndCheck();
        putRollingBalls(count, 0.f);
        runGame(5 * FrameMs, FrameMs);
        const u32 gameMs = options.quick || count >= 500 ? 320 : 1000;
        frameCosts.reset();
        const double start = steadySeconds();
        runGame(gameMs, FrameMs);
        const double wall = steadySeconds() - start;
        const double gameSeconds = frameCosts.frames * FrameMs / 1000.0;
        const double steps = frameCosts.frames * physicsStepsPerFrame();
        std::printf("| %d | %.1f | %.1f | %.2f | %d |\n", count, wall * 1000.0 / gameSeconds,
                    frameCosts.physicsSeconds * 1000.0 / gameSeconds, frameCosts.physicsSeconds * 1e6 / steps / count,
                    broadphasePairs());
        std::fflush(stdout);
        destroyLevel();
    }
}

namespace {

// A level of `count` toys: the collector without which the game starts no
// level, and right of it the rest as tracks in a grid, 25 units apart
// across and 15 up.
std::string toyLevel(int count)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<level>\n<scene><area width=\"1000.0\" "
                       "height=\"400.0\" /></scene>\n<toys>\n"
                       "<collector x=\"-100.0\" y=\"0.0\" z=\"0.0\" slot1=\"red\" slot2=\"unknown\" "
                       "slot3=\"unknown\" slot4=\"unknown\" slot5=\"unknown\" />\n";
    char line[160];
    for (int i = 0; i < count - 1; ++i) {
        std::snprintf(line, sizeof line,
                      "<track x=\"%.1f\" y=\"%.1f\" z=\"0.0\" orientation=\"right\" type=\"tracknormal\" />\n",
                      (i % 40) * 25.f, (i / 40) * 15.f);
        text += line;
    }
    return text + "</toys>\n</level>\n";
}

}  // namespace

void toyScaling(const Options& options)
{
    std::printf("\n## Toys in a level (tracks in a grid beside a collector, 5 balls rolling away from them)\n\n"
                "| toys | wall ms per game s | game code us per toy and frame | animation us per toy and frame |\n"
                "|---|---|---|---|\n");
    const int full[] = {10, 50, 100, 200, 500, 1000};
    const int quick[] = {10, 1000};
    const int* counts = options.quick ? quick : full;
    const size_t n = options.quick ? sizeof quick / sizeof *quick : sizeof full / sizeof *full;
    const std::string folder = options.scratch + "/toylevel";
    ::mkdir(folder.c_str(), 0755);
    for (size_t c = 0; c < n; ++c) {
        const int count = counts[c];
        writeTextFile(folder + "/bench.xml", toyLevel(count));
        destroyLevel();
        startLevel(-1, folder);
        playWithoutEndCheck();
        putRollingBalls(5, -40.f);
        runGame(5 * FrameMs, FrameMs);
        frameCosts.reset();
        const double start = steadySeconds();
        runGame(options.quick ? 320 : 1000, FrameMs);
        const double wall = steadySeconds() - start;
        const double gameSeconds = frameCosts.frames * FrameMs / 1000.0;
        const double perToyFrame = 1e6 / frameCosts.frames / count;
        std::printf("| %d | %.1f | %.2f | %.2f |\n", count, wall * 1000.0 / gameSeconds,
                    (frameCosts.updateSeconds - frameCosts.physicsSeconds) * perToyFrame,
                    frameCosts.drawSeconds * perToyFrame);
        std::fflush(stdout);
        destroyLevel();
    }
}

}  // namespace bench
