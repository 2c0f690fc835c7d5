#include "play/GameLogic.h"

#include <cstdlib>
#include <vector>
#include "app/EngineLog.h"
#include "app/Globals.h"
#include "level/LevelManager.h"
#include "app/StateManager.h"
#include "play/ToyDragger.h"
#include "Types.h"
#include "level/UserProgress.h"
#include "extensions/CBeamNode.h"
#include "gui/BalloonManager.h"
#include "gui/GuiManager.h"
#include "gui/TextManager.h"
#include "platform/Random.h"
#include "toys/Ball.h"
#include "toys/Clock.h"
#include "toys/Collector.h"
#include "toys/Distributor.h"
#include "toys/Mag.h"
#include "toys/Funnel.h"
#include "toys/Switch.h"
#include "toys/ToyManager.h"

using namespace irr;

namespace {

const c8* const BeamTexture = "Data/Texture/laserlf8.png";
const f32 BeamThickness = 3.f;
// A ball within this height above the floor is as good as lost.
const f32 AliveAboveFloor = 2.f;
// The offered ball rests this far below its distributor's origin.
const f32 OfferedBallDrop = 9.5f;
const u32 FlyBackSpeed = 75;
const u32 GainColour = 0xFF72FF00;
const u32 SpendColour = 0xFFFF6000;
// Decorative nodes looked through by one pick, at most.
const int MaxDecorativeLayers = 32;

// The node under the cursor whose ID matches mask. The engine's pick takes
// the nearest node whose ID shares a bit with the mask, and an ID of -1
// shares every bit: a decorative node in front would hide the toy behind
// it. Such nodes are hidden for the next try and shown again afterwards.
scene::ISceneNode* pickNode(s32 mask)
{
    if (!device || !collisionManager)
        return nullptr;
    const core::position2di cursor = device->getCursorControl()->getPosition();
    const core::line3df ray = collisionManager->getRayFromScreenCoordinates(cursor);
    std::vector<scene::ISceneNode*> hidden;
    scene::ISceneNode* found = nullptr;
    for (int tries = 0; tries < MaxDecorativeLayers; ++tries) {
        found = collisionManager->getSceneNodeFromRayBB(ray, mask, false, nullptr);
        if (!found || found->getID() != -1)
            break;
        found->setVisible(false);
        hidden.push_back(found);
        found = nullptr;
    }
    for (auto it = hidden.rbegin(); it != hidden.rend(); ++it)
        (*it)->setVisible(true);
    return found;
}

// A toy's nodes are named with its id; a name that is no number reads as 0.
s32 nodeToyId(const scene::ISceneNode* node) { return std::atoi(node->getName()); }

}  // namespace

GameLogic::~GameLogic()
{
    // The beams stay in the scene until the engine releases it.
    if (hoverBeam1)
        hoverBeam1->drop();
    if (hoverBeam2)
        hoverBeam2->drop();
    hoverBeam1 = hoverBeam2 = nullptr;
    delete balloonManager;
    balloonManager = nullptr;
    delete toyDragger;
    toyDragger = nullptr;
    delete toyManager;
    toyManager = nullptr;
}

bool GameLogic::init()
{
    logInfo("Init game logic");
    toyManager = new ToyManager();
    toyDragger = new ToyDragger();
    if (sceneManager) {
        hoverBeam1 = new scene::CBeamNode(sceneManager->getRootSceneNode(), BeamTexture, BeamTexture);
        hoverBeam2 = new scene::CBeamNode(sceneManager->getRootSceneNode(), BeamTexture, BeamTexture);
        hoverBeam1->setVisible(false);
        hoverBeam2->setVisible(false);
    }
    balloonManager = new BalloonManager();
    return true;
}

bool GameLogic::start(s32 help)
{
    for (Toy* toy : toyManager->toys) {
        if (toy->type == ToyDistributor) {
            Distributor* distributor = static_cast<Distributor*>(toy);
            distributor->stackBalls();
            distributor->addBodiesToWorld();
            distributor->releaseBall();
        }
        // Each clock starts its first cycle at a frame of its own, drawn in
        // toy-list order.
        if (toy->type == ToyClock)
            static_cast<Clock*>(toy)->start(tolvar::random() % Clock::StartFrames);
    }
    const u32 now = timer ? timer->getTime() : 0;
    nextCheckTime = now + CheckIntervalMs;
    if (balloonManager)
        balloonManager->startLevel(now);
    helpLevel = help;
    // A link shown when the last level ended belongs to that level's toys.
    hideBeams();
    return true;
}

void GameLogic::hideBeams()
{
    if (hoverBeam1)
        hoverBeam1->setVisible(false);
    if (hoverBeam2)
        hoverBeam2->setVisible(false);
}

void GameLogic::finishLevel(s32 result)
{
    // The mouse no longer reaches the level once it has ended, so nothing
    // else would take down a link shown at that moment: it would stay over
    // the result picture and into the next level.
    hideBeams();
    if (stateManager)
        stateManager->command(CmdFinishLevel, result);
}

void GameLogic::checkLevelEnd()
{
    bool anyCollector = false;
    bool open = false;
    bool distributorsEmpty = true;
    for (Toy* toy : toyManager->toys) {
        if (toy->type == ToyCollector) {
            anyCollector = true;
            open = open || !static_cast<Collector*>(toy)->complete;
        }
        if (toy->type == ToyDistributor && static_cast<Distributor*>(toy)->ballCount != 0)
            distributorsEmpty = false;
    }
    // The loader starts no level without a collector; should one run all the
    // same, it has nothing to fill, and winning it would record a level
    // nobody played.
    if (anyCollector && !open)
        finishLevel(1);

    // A ball held in a mag is out of play, but a signal will drop it back in.
    for (Toy* toy : toyManager->toys)
        if (toy->type == ToyMag && static_cast<Mag*>(toy)->holdsBallForRelease())
            return;

    // After a win the state is Finished, and FinishLevel acts only while Playing.
    for (Toy* toy : toyManager->balls) {
        const Ball* ball = static_cast<Ball*>(toy);
        if (ball->inPlay && ball->node && ball->node->getPosition().Y > floorY + AliveAboveFloor)
            return;
    }
    if (distributorsEmpty)
        finishLevel(-1);
}

void GameLogic::onMouseMove()
{
    if (toyDragger->dragging) {
        toyDragger->move();
        return;
    }
    scene::ISceneNode* node = pickNode(PickMaskHover);
    if (node && nodeToyId(node) >= 0) {
        Toy* toy = nullptr;
        if (!toyManager->findById(nodeToyId(node), toy) || !toy->linked)
            return;
        if (hoverBeam1 && hoverBeam1->isVisible())
            return;
        showBeams(toy);
        return;
    }
    if (hoverBeam1 && hoverBeam1->isVisible())
        hideBeams();
}

void GameLogic::showBeams(const Toy* toy)
{
    if (!hoverBeam1 || !toy->node || !toy->linked->node)
        return;
    const core::vector3df from = toy->node->getPosition();
    const core::vector3df to = toy->linked->node->getPosition();
    // Up or down and in depth from the toy first, then across to its partner.
    const core::vector3df corner(from.X, to.Y, to.Z);
    hoverBeam1->setLine(from, corner, BeamThickness);
    hoverBeam2->setLine(corner, to, BeamThickness);
    hoverBeam1->setVisible(true);
    hoverBeam2->setVisible(true);
}

void GameLogic::onMouseDown()
{
    if (toyDragger->dragging)
        return;
    Toy* toy = pickToy(PickMaskPress);
    if (!toy)
        return;
    if (toy->pickFlags & PickDraggable)
        toyDragger->begin(toy);
    else if ((toy->pickFlags & PickClickable) && toy->type == ToySwitch)
        static_cast<Switch*>(toy)->flip();
}

Toy* GameLogic::pickToy(s32 mask) const
{
    scene::ISceneNode* node = pickNode(mask);
    if (!node || nodeToyId(node) < 0)
        return nullptr;
    Toy* toy = nullptr;
    return toyManager->findById(nodeToyId(node), toy) ? toy : nullptr;
}

Distributor* GameLogic::distributorOffering(const Ball* ball) const
{
    // The distributor whose column holds the ball. Taking the first one of
    // the ball's colour instead would, with two distributors of one colour,
    // take a ball out of a column that may be empty or hold other balls.
    Distributor* sameColour = nullptr;
    for (Toy* toy : toyManager->toys) {
        if (toy->type != ToyDistributor)
            continue;
        Distributor* distributor = static_cast<Distributor*>(toy);
        for (const Ball* waiting : distributor->column)
            if (waiting == ball)
                return distributor;
        if (!sameColour && distributor->ballColor == ball->colour)
            sameColour = distributor;
    }
    return sameColour;
}

void GameLogic::dropBall(Ball* ball)
{
    if (!ball || !ball->node)
        return;
    Funnel* funnel = nullptr;
    for (Toy* toy : toyManager->toys) {
        if (toy->type == ToyFunnel && static_cast<Funnel*>(toy)->isOver(ball->node->getPosition())) {
            funnel = static_cast<Funnel*>(toy);
            break;
        }
    }
    Distributor* home = distributorOffering(ball);
    if (!home)
        return;
    if (!funnel) {
        // It stays in its column, draggable, and comes back under its distributor.
        ball->flyTo(home->getPosition() - core::vector3df(0.f, OfferedBallDrop, 0.f), FlyBackSpeed, true);
        return;
    }
    ball->stopBodies();
    ball->addBodiesToWorld();
    ball->enterPlay();
    ball->pickFlags &= ~PickDraggable;
    for (size_t i = 0; i < home->column.size(); ++i) {
        if (home->column[i] == ball) {
            home->column.erase(home->column.begin() + i);
            --home->ballCount;
            break;
        }
    }
    home->releaseBall();
}

ToyContext GameLogic::toyContext() { return ToyContext{toyManager, soundManager, this}; }

s32 GameLogic::addPoints(s32 points, core::position2di screenPosition)
{
    // A savegame that did not load still has a document to count in: the
    // user progress starts without progress and the next save writes a good file.
    if (helpLevel || !userProgress)
        return 0;
    if (points <= 0 && !(userProgress->points() + points > 0))
        return 0;
    userProgress->changePoints(points);
    userProgress->requestSave();
    if (textManager && videoDriver) {
        wchar_t text[FormatTextSize];
        formatText(text, points > 0 ? L"+%d points" : L"%d points", points);
        s32 x = screenPosition.X;
        if (x < 0)
            x += static_cast<s32>(videoDriver->getScreenSize().Width);
        const core::recti rect(x, screenPosition.Y, x + 150, screenPosition.Y + 100);
        textManager->addFloatingText(rect, points > 0 ? GainColour : SpendColour, text);
    }
    return 1;
}

void GameLogic::resetDistributors()
{
    for (Toy* toy : toyManager->toys)
        if (toy->type == ToyDistributor)
            static_cast<Distributor*>(toy)->reset();
}
