// Every catalogue level's solution played headless at 16 ms and 100 ms
// frames: speed in multiples of real time and where the frame time goes.
#include <cstdio>
#include "Bench.h"
#include "BenchSupport.h"
#include "GameSession.h"
#include "RunnerScript.h"
#include "app/FrameCosts.h"
#include "app/Globals.h"

namespace bench {

namespace {

// Each ratio stays zero when its denominator is not positive.
struct Run {
    bool won = false;
    double realTimes = 0.0;       // game time over wall time, level loading left out
    double physics = 0.0, animation = 0.0, game = 0.0;  // shares of the frame time
    double loadMs = 0.0;
};

// The reset makes the costs cover this play alone, and loading is taken out of the wall time. Game
// time is frames times frameMs: 600 frames of 16 ms are 9.6 s, and over 0.12 s of wall time that
// gives 80 times real time. The frame time is update minus loading plus drawing. Physics and
// drawing take shares of it, and the game gets the rest.
Run playOnce(runner::GameSession& session, const CatalogueLevel& level, const runner::Script& script,
             irr::u32 frameMs)
{
    frameCosts.reset();
    const double start = steadySeconds();
    const runner::Outcome outcome = session.play(CataloguePath, level.id, level.file, script, frameMs);
    const double wall = steadySeconds() - start - frameCosts.loadSeconds;
    Run run;
    run.won = outcome.won;
    run.loadMs = frameCosts.loadSeconds * 1000.0;
    const double gameSeconds = frameCosts.frames * frameMs / 1000.0;
    run.realTimes = wall > 0 ? gameSeconds / wall : 0.0;
    const double frameTime = frameCosts.updateSeconds - frameCosts.loadSeconds + frameCosts.drawSeconds;
    if (frameTime > 0) {
        run.physics = frameCosts.physicsSeconds / frameTime;
        run.animation = frameCosts.drawSeconds / frameTime;
        run.game = 1.0 - run.physics - run.animation;
    }
    return run;
}

}  // namespace

void catalogueSpeed(const Options& options)
{
    std::printf("\n## Headless play of the catalogue solutions\n\n"
                "Speed is game time over wall time (level loading left out); the shares split the frame time\n"
                "into physics, the scene's animation pass (drawing with the null driver) and the game's own code.\n\n"
                "| level | won | x real 16 ms | phys | anim | game | x real 100 ms | phys | anim | game |\n"
                "|---|---|---|---|---|---|---|---|---|---|\n");
    runner::GameSession& session = *options.session;
    const std::vector<CatalogueLevel> levels = catalogueLevels();
    size_t played = 0;
    // Only levels with a solution count. The quick form stops after three, and a level whose
    // script fails to read still counts as played.
    for (const CatalogueLevel& level : levels) {
        if (level.solution.empty())
            continue;
        if (options.quick && played >= 3)
            break;
        ++played;
        runner::Script script;
        std::string error;
        if (!runner::readScriptFile(level.solution, script, error))
            continue;
        // The processor is shared: the full form keeps the faster of two plays.
        const int plays = options.quick ? 1 : 2;
        // Both start at realTimes 0, so any play faster than zero replaces them. If no play beats
        // zero, the default Run with won false stays and the row shows NO.
        Run fast, slow;
        for (int p = 0; p < plays; ++p) {
            const Run f = playOnce(session, level, script, 16);
            const Run s = playOnce(session, level, script, 100);
            // Each frame length keeps its own fastest play, so the 16 ms and 100 ms columns may
            // come from different rounds.
            if (f.realTimes > fast.realTimes)
                fast = f;
            if (s.realTimes > slow.realTimes)
                slow = s;
        }
        std::printf("| %s | %s | %.0f | %.0f%% | %.0f%% | %.0f%% | %.0f | %.0f%% | %.0f%% | %.0f%% |\n",
                    level.file.c_str(), fast.won && slow.won ? "yes" : "NO", fast.realTimes, fast.physics * 100,
                    fast.animation * 100, fast.game * 100, slow.realTimes, slow.physics * 100, slow.animation * 100,
                    slow.game * 100);
    }
}

}  // namespace bench
