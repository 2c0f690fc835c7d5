// Frames per second of the game showing a level in a 1024 x 768 OpenGL
// window, against a bare engine loop drawing the same scene, at each
// graphics detail; and the same with 200 balls in view.
#include <cstdio>
#include <string>
#include "Bench.h"
#include "BenchSupport.h"
#include "DrawCalls.h"
#include "app/Config.h"
#include "app/FrameCosts.h"
#include "app/GameFrame.h"
#include "app/Globals.h"
#include "app/StateManager.h"
#include "gui/GuiManager.h"
#include "level/LevelManager.h"
#include "level/UserProgress.h"
#include "common/GameStart.h"
#include "platform/DataLookup.h"
#include "platform/EffectHandler.h"
#include "play/GameLogic.h"
#include "toys/Ball.h"
#include "toys/ToyManager.h"
#include "Types.h"

using namespace irr;

namespace bench {

namespace {

const u32 FrameMs = 16;

// The game as main() makes it, at one graphics detail, on a stepped clock.
class WindowGame {
public:
    WindowGame(int detail, const std::string& scratch)
    {
        config = new Config();
        config->soundVolume = 0;
        config->musicVolume = 0;
        config->graphicsDetail = detail;
        SIrrlichtCreationParameters params;
        params.DriverType = video::EDT_OPENGL;
        params.WindowSize = core::dimension2du(1024, 768);
        params.Bits = 32;
        params.ZBufferBits = 16;
        params.AntiAlias = detail == 1 ? 1 : 0;
        params.Vsync = false;
        params.LoggingLevel = ELL_WARNING;
        device = startGameIn(scratch, params);
    }
    ~WindowGame() { endGame(device); }
    bool ready() const { return device != nullptr; }

    // As the level choice starts a level; the camera's start glide is
    // played without drawing.
    void start(int id)
    {
        userProgress->mode = 0;
        userProgress->currentLevel = id;
        guiManager->setPanel(PanelGameId);
        for (u32 t = 0; t < 4500; t += FrameMs) {
            timer->setTime(timer->getTime() + FrameMs);
            updateFrame(timer->getTime(), FrameMs);
        }
    }

    struct Figures {
        double fps = 0.0;
        u32 triangles = 0;
        unsigned long drawCalls = 0;
    };

    Figures gameLoop(int frames) { return measure(frames, true); }
    Figures bareLoop(int frames) { return measure(frames, false); }

    // The processor is shared: both loops run in turns, in short runs, and
    // each keeps its fastest run.
    void compare(int rounds, int frames, Figures& game, Figures& bare)
    {
        game = bare = Figures();
        for (int r = 0; r < rounds; ++r) {
            const Figures g = gameLoop(frames);
            const Figures b = bareLoop(frames);
            if (g.fps > game.fps)
                game = g;
            if (b.fps > bare.fps)
                bare = b;
        }
    }

private:
    Figures measure(int frames, bool game)
    {
        Figures figures;
        const double start = steadySeconds();
        for (int i = 0; i < frames; ++i) {
            device->run();
            resetDrawCalls();
            timer->setTime(timer->getTime() + FrameMs);
            if (game) {
                runFrame(timer->getTime(), FrameMs);
            } else {
                // The scene drawn as the game draws it, post-processing
                // included, without the game's update and GUI.
                videoDriver->beginScene(true, true, video::SColor(0xFFFFFFFF));
                if (effectHandler)
                    effectHandler->renderFrame();
                else
                    sceneManager->drawAll();
                videoDriver->endScene();
            }
        }
        const double wall = steadySeconds() - start;
        figures.fps = wall > 0 ? frames / wall : 0.0;
        figures.triangles = videoDriver->getPrimitiveCountDrawn();
        figures.drawCalls = drawCallCount();
        return figures;
    }

    IrrlichtDevice* device = nullptr;
};

// 200 balls waiting in a 20 x 10 grid over the level's middle, out of physics.
void showManyBalls(int count)
{
    for (int i = 0; i < count; ++i) {
        Ball* ball = new Ball(gameLogic->toyContext());
        if (!ball->create()) {
            gameLogic->toyManager->deleteToy(ball);
            continue;
        }
        ball->setColor(i % 6);
        ball->setPosition(core::vector3df(-38.f + (i % 20) * 4.f, -16.f + (i / 20) * 4.f, 0.f), false);
        gameLogic->toyManager->add(ball);
    }
}

void printRow(const std::string& what, int detail, const WindowGame::Figures& game, const WindowGame::Figures& bare)
{
    std::printf("| %s | %d | %.1f | %.1f | %.2f | %u | %lu | %u | %lu |\n", what.c_str(), detail, game.fps,
                bare.fps, bare.fps > 0 ? game.fps / bare.fps : 0.0, game.triangles, game.drawCalls, bare.triangles,
                bare.drawCalls);
    std::fflush(stdout);
}

}  // namespace

void displayFps(const Options& options)
{
    const int rounds = options.quick ? 2 : 6;
    const int frames = options.quick ? 10 : 20;
    std::printf("\n## OpenGL window, 1024 x 768: the game against a bare engine loop drawing the same scene\n\n"
                "The bare loop draws the scene as the game does (post-processing at detail 2) without the\n"
                "game's update and GUI; both run in turns and keep their fastest run of %d frames. Triangles\n"
                "and draw calls are those of one frame.\n\n"
                "| level | detail | game fps | bare fps | game / bare | game triangles | game draw calls | bare "
                "triangles | bare draw calls |\n|---|---|---|---|---|---|---|---|---|\n",
                frames);
    const std::vector<CatalogueLevel> levels = catalogueLevels();
    for (int detail = 0; detail <= 2; ++detail) {
        if (options.quick && detail == 1)
            continue;
        WindowGame window(detail, options.scratch);
        if (!window.ready()) {
            std::printf("| no OpenGL window | %d | | | | | | | |\n", detail);
            return;
        }
        size_t shown = 0;
        for (const CatalogueLevel& level : levels) {
            if (options.quick && shown >= 1)
                break;
            ++shown;
            window.start(level.id);
            // Warm up the driver's caches before measuring.
            window.gameLoop(5);
            WindowGame::Figures game, bare;
            window.compare(rounds, frames, game, bare);
            printRow(level.file, detail, game, bare);
            if (shown == 1) {
                showManyBalls(200);
                window.gameLoop(5);
                window.compare(rounds, frames, game, bare);
                printRow(level.file + " + 200 balls in view", detail, game, bare);
            }
            destroyLevel();
        }
    }
}

}  // namespace bench
