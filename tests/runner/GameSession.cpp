#include "GameSession.h"
#include "platform/DataLookup.h"
#include "platform/ImageOutput.h"

#include <sstream>
#include <vector>
#include <unistd.h>
#include "play/GameLogic.h"
#include "app/Globals.h"
#include "level/LevelManager.h"
#include "common/MouseInput.h"
#include "app/StateManager.h"
#include "Types.h"
#include "format/ToyKinds.h"
#include "level/UserProgress.h"
#include "toys/Ball.h"
#include "toys/Collector.h"
#include "toys/Distributor.h"
#include "toys/Funnel.h"
#include "toys/Mag.h"
#include "toys/Switch.h"
#include "toys/ToyManager.h"
#include "gui/GuiManager.h"
#include "gui/PanelHelp.h"
#include "gui/PanelInterface.h"
#include "play/CameraController.h"
#include "common/GameStart.h"
#include "BackBuffer.h"
#include "common/StepFrame.h"

using namespace irr;

namespace runner {

namespace {

const char* const ColourNames[] = {"red", "green", "blue", "yellow", "black", "white", "none"};
const char* const BallStateNames[] = {"active", "flying", "collected", "flyingToRest", "exploding", "gone"};
// A drop lands this far above the funnel's origin, in its middle.
const f32 DropHeight = 3.f;
// How long a drop waits for its colour to be offered.
const u32 OfferTimeoutMs = 10000;
// Longer than a panel switch's fade-out and fade-in.
const u32 PanelSwitchTimeoutMs = 2000;

const char* colourName(s32 c) { return ColourNames[c >= 0 && c <= 6 ? c : 6]; }

Ball* offeredBall(s32 colour)
{
    for (Toy* toy : gameLogic->toyManager->toys) {
        if (toy->type != ToyDistributor)
            continue;
        Distributor* d = static_cast<Distributor*>(toy);
        if (d->ballColor == colour && !d->column.empty() && (d->column[0]->pickFlags & PickDraggable))
            return d->column[0];
    }
    return nullptr;
}

Funnel* funnelNumber(int n)
{
    for (Toy* toy : gameLogic->toyManager->toys)
        if (toy->type == ToyFunnel && --n == 0)
            return static_cast<Funnel*>(toy);
    return nullptr;
}

Switch* switchNumber(int n)
{
    for (Toy* toy : gameLogic->toyManager->toys)
        if (toy->type == ToySwitch && --n == 0)
            return static_cast<Switch*>(toy);
    return nullptr;
}

Collector* collectorNumber(int n)
{
    for (Toy* toy : gameLogic->toyManager->toys)
        if (toy->type == ToyCollector && --n == 0)
            return static_cast<Collector*>(toy);
    return nullptr;
}

s32 filledSlots(const Collector& c) { return c.complete ? c.slotCount : c.nextSlot; }

s32 ballsInMags()
{
    s32 held = 0;
    for (Toy* toy : gameLogic->toyManager->toys)
        if (toy->type == ToyMag && static_cast<Mag*>(toy)->heldBall)
            ++held;
    return held;
}

// The view a player gets back with the space bar.
void placeCameraHome()
{
    cameraController->position = cameraController->destinationPosition = CameraController::HomePosition;
    cameraController->target = cameraController->destinationTarget = core::vector3df(0.f, 0.f, 0.f);
    if (cameraController->node) {
        cameraController->node->setPosition(cameraController->position);
        cameraController->node->setTarget(cameraController->target);
    }
}

// A level without a collector is never won.
bool everyCollectorComplete()
{
    bool any = false;
    for (Toy* toy : gameLogic->toyManager->toys) {
        if (toy->type != ToyCollector)
            continue;
        if (!static_cast<Collector*>(toy)->complete)
            return false;
        any = true;
    }
    return any;
}

std::string jsonString(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (static_cast<unsigned char>(c) >= 0x20)
            out += c;
    }
    return out + "\"";
}

}  // namespace

GameSession::GameSession(const std::string& scratchFolder, bool window)
    : scratch(scratchFolder)
{
    SIrrlichtCreationParameters params;
    params.DriverType = window ? video::EDT_OPENGL : video::EDT_NULL;
    params.WindowSize = window ? core::dimension2du(1024, 768) : core::dimension2du(800, 600);
    params.LoggingLevel = ELL_WARNING;
    config = new Config();
    config->soundVolume = 0;
    config->musicVolume = 0;
    // Started in the game folder, as the game starts, so the font, the texts
    // and the catalogue load.
    device = startGameIn(scratch, params);
}

GameSession::~GameSession() { endGame(device); }

void GameSession::frame()
{
    // The main loop's frame, with the clock stepped instead of read.
    stepFrame(frameMs);
    // A burst ball is soon gone like a collected or lost one: count it while it bursts.
    for (Toy* toy : gameLogic->toyManager->balls)
        if (static_cast<Ball*>(toy)->state == BallExploding)
            burstBalls.insert(toy->id);
}

bool GameSession::savePicture(const std::string& path, bool withGui, std::string& why) const
{
    // The back buffer of a drawn frame: the driver's own screenshot comes
    // back black on the software renderer.
    const core::dimension2du size = videoDriver->getScreenSize();
    const int width = static_cast<int>(size.Width), height = static_cast<int>(size.Height);
    videoDriver->beginScene(true, true, video::SColor(0xFFFFFFFF));
    sceneManager->drawAll();
    if (withGui)
        guiManager->draw();
    const std::vector<unsigned char> rgb = readBackBuffer(width, height);
    videoDriver->endScene();
    video::IImage* image = imageFromRgb(videoDriver, width, height, rgb);
    const bool written = tolvar::writeImageFile(videoDriver, image, path, why);
    image->drop();
    return written;
}

void GameSession::takePicture(Outcome& outcome, bool withGui)
{
    if (picturePath.empty())
        return;
    std::string why;
    if (!savePicture(picturePath, withGui, why))
        outcome.error = "the picture could not be written to " + picturePath + ": it " + why;
    picturePath.clear();
}

void GameSession::runFor(u32 ms)
{
    for (u32 run = 0; run < ms; run += frameMs)
        frame();
}

void GameSession::waitForPanel()
{
    for (u32 waited = 0; guiManager->fading() && waited < PanelSwitchTimeoutMs; waited += frameMs)
        frame();
}

void GameSession::postMouse(EMOUSE_INPUT_EVENT kind, core::position2di at) { postMouseEvent(device, kind, at); }

bool GameSession::drop(const Action& action, std::string& error)
{
    Funnel* funnel = funnelNumber(action.funnel);
    if (!funnel) {
        error = "there is no funnel " + std::to_string(action.funnel);
        return false;
    }
    // A frame first, as a player's press always follows a drawn picture: the
    // camera's view is brought up to date when the scene is drawn.
    frame();
    Ball* ball = offeredBall(action.colour);
    for (u32 waited = 0; !ball && waited < OfferTimeoutMs; waited += frameMs) {
        frame();
        ball = offeredBall(action.colour);
    }
    if (!ball) {
        error = std::string("no ") + colourName(action.colour) + " ball is offered";
        return false;
    }
    const core::position2di from = collisionManager->getScreenCoordinatesFrom3DPosition(ball->getPosition());
    // The cursor is read on the plane z = 1, one unit behind the toys.
    const core::vector3df over = funnel->getPosition() + core::vector3df(0.f, DropHeight, 1.f);
    const core::position2di to = collisionManager->getScreenCoordinatesFrom3DPosition(over);
    postMouse(EMIE_MOUSE_MOVED, from);
    postMouse(EMIE_LMOUSE_PRESSED_DOWN, from);
    postMouse(EMIE_MOUSE_MOVED, to);
    postMouse(EMIE_LMOUSE_LEFT_UP, to);
    if (!ball->inPlay) {
        error = std::string("the ") + colourName(action.colour) + " ball did not go into funnel " +
                std::to_string(action.funnel);
        return false;
    }
    frame();
    return true;
}

bool GameSession::click(const Action& action, std::string& error)
{
    Switch* lever = switchNumber(action.toy);
    if (!lever) {
        error = "there is no switch " + std::to_string(action.toy);
        return false;
    }
    frame();
    const core::position2di at = collisionManager->getScreenCoordinatesFrom3DPosition(lever->getPosition());
    postMouse(EMIE_MOUSE_MOVED, at);
    // A click that the switch ignores (its lever or its parent still moving)
    // is a player's click too; one that another toy takes is a broken level.
    if (gameLogic->pickToy(GameLogic::PickMaskPress) != lever) {
        error = "switch " + std::to_string(action.toy) + " is hidden from the player's click";
        return false;
    }
    postMouse(EMIE_LMOUSE_PRESSED_DOWN, at);
    postMouse(EMIE_LMOUSE_LEFT_UP, at);
    frame();
    return true;
}

bool GameSession::check(const Action& action, Outcome& outcome) const
{
    s32 found = 0;
    std::string what;
    if (action.subject == Action::Collector) {
        const Collector* c = collectorNumber(action.collector);
        if (!c) {
            // A script about another level: not a miss that a wrong script may count on.
            outcome.error = "there is no collector " + std::to_string(action.collector);
            return false;
        }
        found = filledSlots(*c);
        what = "collector " + std::to_string(action.collector) + " has " + std::to_string(found) + " slots filled";
    } else if (action.subject == Action::Burst) {
        found = static_cast<s32>(burstBalls.size());
        what = std::to_string(found) + " balls burst";
    } else {
        found = ballsInMags();
        what = std::to_string(found) + " balls wait in mags";
    }
    if (found == action.count)
        return true;
    outcome.missed = "line " + std::to_string(action.line) + ": " + what + ", not " + std::to_string(action.count);
    return false;
}

void GameSession::playActions(const Script& script, Outcome& outcome)
{
    for (const Action& action : script.actions) {
        if (levelManager->state != LevelPlaying)
            break;
        if (action.kind == Action::Wait) {
            runFor(static_cast<u32>(action.ms));
        } else if (action.kind == Action::Expect) {
            ++outcome.expectations;
            if (!check(action, outcome))
                break;
        } else if (action.kind == Action::Click ? !click(action, outcome.error) : !drop(action, outcome.error)) {
            break;
        }
    }
}

Outcome GameSession::play(const std::string& catalogue, int id, const std::string& levelFile, const Script& script,
                          u32 frame)
{
    Outcome outcome;
    frameMs = frame ? frame : 1;
    burstBalls.clear();
    std::string notFound;
    if (id >= 0) {
        userProgress->loadCatalogue(catalogue);
        userProgress->mode = 0;
        userProgress->currentLevel = id;
    } else {
        // A level file on its own is started as a user level from its folder.
        const size_t slash = levelFile.find_last_of('/');
        userProgress->userLevelFolder = slash == std::string::npos ? "." : levelFile.substr(0, slash);
        const std::string name = slash == std::string::npos ? levelFile : levelFile.substr(slash + 1);
        userProgress->mode = 1;
        userProgress->currentLevel = -1;
        const std::vector<std::string> files = userProgress->userLevelFiles();
        for (size_t i = 0; i < files.size(); ++i)
            if (files[i] == name)
                userProgress->currentLevel = static_cast<s32>(i);
        if (userProgress->currentLevel < 0)
            notFound = "no level file " + name + " in " + userProgress->userLevelFolder;
    }
    // As the level choice starts a level: the game panel's request runs
    // StartLevel, and the script begins once the panel has faded in.
    guiManager->setPanel(PanelGameId);
    waitForPanel();
    if (levelManager->state != LevelPlaying) {
        // The game went back to the level list with its message: nothing
        // was played, so no script can be said to win or not.
        outcome.refused = !notFound.empty()             ? notFound
                          : !levelManager->refusal.empty() ? levelManager->refusal
                                                           : "the game did not start it";
        closeMessages();
        outcome.report = report(id >= 0 ? catalogue + "#" + std::to_string(id) : levelFile);
        addNotes(outcome);
        return outcome;
    }
    if (!picturePath.empty()) {
        // The start glide takes about three seconds.
        runFor(4000);
        takePicture(outcome, false);
    }
    if (whilePlaying)
        whilePlaying();
    playActions(script, outcome);
    for (u32 run = 0; run < static_cast<u32>(script.settleMs) && levelManager->state == LevelPlaying; run += frameMs)
        this->frame();
    const bool finished = levelManager->state == LevelFinished;
    outcome.won = finished && everyCollectorComplete() && outcome.missed.empty();
    outcome.lost = finished && !outcome.won;
    outcome.report = report(id >= 0 ? catalogue + "#" + std::to_string(id) : levelFile);
    addNotes(outcome);
    stateManager->command(CmdDestroyLevel, 0);
    return outcome;
}

Outcome GameSession::demonstrate(const std::string& levelFile, const Script& script, u32 frame)
{
    Outcome outcome;
    frameMs = frame ? frame : 1;
    burstBalls.clear();
    // Behind the help screen, with its menu sky, logo and list, as a player
    // sees it; its list would start the same file the same way.
    guiManager->setPanel(PanelHelpId);
    waitForPanel();
    if (!guiManager->activePanel || guiManager->activePanel->id != PanelHelpId)
        outcome.error = "the help screen did not come up";
    placeCameraHome();
    const s32 pointsBefore = userProgress->points();
    // As the help screen starts the toy chosen in its list.
    if (!startDemonstration(levelFile)) {
        outcome.refused = levelManager->refusal.empty() ? "the level could not be loaded" : levelManager->refusal;
        outcome.report = report(levelFile);
        addNotes(outcome);
        return outcome;
    }
    if (!picturePath.empty()) {
        // Once the level's first balloons are up.
        runFor(4000);
        takePicture(outcome, true);
    }
    playActions(script, outcome);
    if (outcome.expectations == 0 && outcome.error.empty())
        outcome.error = "the script expects nothing";
    if (levelManager->state != LevelPlaying)
        outcome.error = "the demonstration ended by itself";
    else if (userProgress->points() != pointsBefore)
        outcome.error = "the demonstration counted points";
    outcome.shown = outcome.error.empty() && outcome.missed.empty();
    outcome.report = report(levelFile);
    outcome.report.insert(outcome.report.size() - 1, ", \"demonstration\": true, \"shown\": " +
                                                         std::string(outcome.shown ? "true" : "false") +
                                                         ", \"expectations\": " +
                                                         std::to_string(outcome.expectations));
    addNotes(outcome);
    levelManager->destroyLevel();
    return outcome;
}

void GameSession::addNotes(Outcome& outcome) const
{
    if (!outcome.missed.empty())
        outcome.report.insert(outcome.report.size() - 1, ", \"missed\": " + jsonString(outcome.missed));
    if (!outcome.error.empty())
        outcome.report.insert(outcome.report.size() - 1, ", \"error\": " + jsonString(outcome.error));
    if (!outcome.refused.empty())
        outcome.report.insert(outcome.report.size() - 1, ", \"refused\": " + jsonString(outcome.refused));
}

void GameSession::closeMessages()
{
    // A message box is modal: left open, it would take every later press
    // from the levels that follow in this run.
    std::vector<gui::IGUIElement*> boxes;
    for (gui::IGUIElement* modal : guiEnvironment->getRootGUIElement()->getChildren())
        for (gui::IGUIElement* child : modal->getChildren())
            if (child->getType() == gui::EGUIET_MESSAGE_BOX)
                boxes.push_back(child);
    for (gui::IGUIElement* box : boxes)
        box->remove();
}

std::string GameSession::report(const std::string& level) const
{
    const bool finished = levelManager->state == LevelFinished;
    const bool won = finished && everyCollectorComplete();
    std::ostringstream out;
    out << "{\"level\": " << jsonString(level) << ", \"frameMs\": " << frameMs
        << ", \"won\": " << (won ? "true" : "false") << ", \"lost\": " << (finished && !won ? "true" : "false")
        << ", \"points\": " << userProgress->points() << ", \"burst\": " << burstBalls.size()
        << ", \"held\": " << ballsInMags() << ", \"collectors\": [";
    const char* separator = "";
    for (Toy* toy : gameLogic->toyManager->toys) {
        if (toy->type != ToyCollector)
            continue;
        const Collector* c = static_cast<Collector*>(toy);
        out << separator << "{\"id\": " << c->id << ", \"complete\": " << (c->complete ? "true" : "false")
            << ", \"slots\": [";
        for (s32 i = 0; i < c->slotCount; ++i) {
            const bool filled = i < c->nextSlot || (c->complete && i == c->nextSlot);
            out << (i ? ", " : "") << "{\"colour\": \"" << colourName(c->slots[i])
                << "\", \"filled\": " << (filled ? "true" : "false") << "}";
        }
        out << "]}";
        separator = ", ";
    }
    // Every toy the game built, with the toy each is linked to (a subtoy's
    // holder, a holder's subtoy, a teleport's gate), for checks of a level's toys.
    out << "], \"toys\": [";
    separator = "";
    for (Toy* toy : gameLogic->toyManager->toys) {
        const tolvar::ToyKind* kind = tolvar::toyKindOf(toy->type);
        out << separator << "{\"id\": " << toy->id << ", \"kind\": \"" << (kind ? kind->element : "?")
            << "\", \"orientation\": " << toy->orientation << ", \"linked\": " << (toy->linked ? toy->linked->id : -1)
            << "}";
        separator = ", ";
    }
    out << "], \"balls\": [";
    separator = "";
    for (Toy* toy : gameLogic->toyManager->balls) {
        const Ball* b = static_cast<Ball*>(toy);
        const core::vector3df p = b->getPosition();
        out << separator << "{\"id\": " << b->id << ", \"colour\": \"" << colourName(b->colour)
            << "\", \"state\": \"" << BallStateNames[b->state >= 0 && b->state <= 5 ? b->state : 5]
            << "\", \"inPlay\": " << (b->inPlay ? "true" : "false") << ", \"x\": " << p.X << ", \"y\": " << p.Y
            << "}";
        separator = ", ";
    }
    out << "]}";
    return out.str();
}

}  // namespace runner
