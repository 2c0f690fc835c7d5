// Hint balloons of a running level: read from the level file, timed from
// the start of the level, gone with the level, and never in the way of
// the ball under them.
#include <gtest/gtest.h>

#include <fstream>
#include "LogicScene.h"
#include "Types.h"
#include "app/Globals.h"
#include "common/ShownBalloons.h"
#include "gui/BalloonManager.h"
#include "level/LevelManager.h"
#include "play/GameLogic.h"
#include "play/ToyDragger.h"
#include "toys/Ball.h"
#include "toys/Distributor.h"
#include "toys/ToyManager.h"

using namespace irr;

namespace {

class LevelBalloons : public ::testing::Test {
protected:
    bool load(const std::string& scene)
    {
        // One collector, as the game plays no level without one.
        std::ofstream("level.xml") << "<level><scene>" << scene << "</scene><toys><collector x=\"30\" y=\"-30\" "
                                   << "slot1=\"red\" slot2=\"unknown\" slot3=\"unknown\" slot4=\"unknown\" "
                                   << "slot5=\"unknown\"/></toys></level>\n";
        return levelManager->loadLevel("level.xml");
    }

    static std::vector<std::wstring> shownTexts() { return shownBalloonTexts(); }

    LogicScene game;
};

using Texts = std::vector<std::wstring>;

TEST_F(LevelBalloons, TutorialsCountFromTheStartOfTheLevelAndGoWithIt)
{
    ASSERT_NE(nullptr, balloonManager) << "the game logic makes the balloon manager";
    ASSERT_TRUE(load("<balloon type=\"tutorial\" start=\"2\" duration=\"4\" x=\"100\" y=\"80\" text=\"Look\"/>"
                     "<balloon type=\"tips\" duration=\"4\" x=\"0\" y=\"0\" w2s=\"1\" text=\"caf\xe9\"/>"));
    ASSERT_EQ(2u, balloonManager->balloons.size());
    EXPECT_EQ(std::wstring(L"caf\u00e9"), balloonManager->balloons[1]->text) << "a file's byte is one character";

    game.frames(500, 6);    // the level starts 3 s late
    game.startLevel();
    game.frames(100, 19);
    EXPECT_EQ(Texts{}, shownTexts());
    game.frame(100);
    EXPECT_EQ(Texts{L"Look"}, shownTexts()) << "2 s after the start";

    levelManager->destroyLevel();
    EXPECT_TRUE(balloonManager->balloons.empty());
    game.frame(100);
    EXPECT_EQ(2, balloonManager->nextId) << "ids keep counting";
}

TEST_F(LevelBalloons, ABalloonOverTheOfferedBallLetsThePlayerTakeIt)
{
    Distributor* distributor = game.addDistributor(core::vector3df(-10.f, 20.f, 0.f), BallRed, 1);
    game.startLevel();
    game.frame(16);
    Ball* ball = distributor->column[0];
    // The balloon's picture starts 20 pixels right of and below its anchor.
    const core::position2di at = game.screenOf(ball->getPosition());
    balloonManager->addBalloon(BalloonKindTip, 0, static_cast<f32>(at.X - 40), static_cast<f32>(at.Y - 30), 60, 0,
                               L"over the ball");
    balloonManager->showNextTip();
    const HintBalloon* b = balloonManager->balloons[0];
    ASSERT_TRUE(b->imageElement->getAbsolutePosition().isPointInside(at));

    game.moveMouse(at);
    game.press(at);
    EXPECT_TRUE(gameLogic->toyDragger->dragging) << "the press went through the balloon to the ball";
}

}  // namespace
