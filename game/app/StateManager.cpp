#include "app/StateManager.h"

#include "play/CameraController.h"
#include "app/FrameCosts.h"
#include "app/PostEffects.h"
#include "extensions/CWaterShader.h"
#include "platform/EffectHandler.h"
#include "play/GameLogic.h"
#include "app/EngineLog.h"
#include "app/Globals.h"
#include "text/Language.h"
#include "level/LevelManager.h"
#include "play/ToyDragger.h"
#include "sound/SoundManager.h"
#include "level/UserProgress.h"
#include "gui/GuiManager.h"
#include "gui/PanelInterface.h"
#include "gui/PanelKit.h"
#include "platform/FocusKeys.h"
#include "platform/RegularFile.h"
#include <cstdio>
#include <unistd.h>

using namespace irr;

std::ofstream logFile;
const char* const LogFilePath = "Tolvarium.log";

bool openLogFile(const std::string& path, bool append)
{
    logFile.close();
    logFile.clear();
    std::string why;
    const int fd = tolvar::openFileForWriting(path, append, why);
    if (fd < 0) {
        std::fprintf(stderr, "%s %s: the game runs without a log\n", path.c_str(), why.c_str());
        std::fflush(stderr);
        return false;
    }
    // The stream opens the very file found regular above, through its
    // descriptor: opened by its path, a pipe put there meanwhile would hold
    // the game until someone read it.
    logFile.open("/proc/self/fd/" + std::to_string(fd), append ? std::ios::app : std::ios::out);
    ::close(fd);
    if (!logFile.is_open()) {
        std::fprintf(stderr, "%s cannot be opened: the game runs without a log\n", path.c_str());
        std::fflush(stderr);
        return false;
    }
    return true;
}

bool StateManager::init()
{
    // Emptied at every start; when it cannot be written the game runs without a log.
    openLogFile(logFilePath, false);
    logInfo("Init state manager");

    effectHandler = createPostEffects(config ? config->graphicsDetail : 0, device);

    soundManager = new SoundManager();
    soundManager->musicVolume = config ? config->musicVolume / 100.f : 0.f;
    soundManager->soundVolume = config ? config->soundVolume / 100.f : 0.f;
    soundManager->init();

    currentLanguage = new Language();
    currentLanguage->load(config ? config->language : 0);
    guiManager = new GuiManager();
    guiManager->init();
    levelManager = new LevelManager();
    levelManager->init();
    cameraController = new CameraController();
    cameraController->createCamera();
    // A missing savegame means no progress yet; the next save writes a good
    // file (a damaged one is moved aside first).
    userProgress = new UserProgress();
    userProgress->loadCatalogue();
    userProgress->loadSavegame();
    guiManager->setPanel(PanelLogoId);
    soundManager->playMusic(musicTracks[3]);

    lastTime = timer ? timer->getTime() : 0;
    frameDelta = lastTime;
    return true;
}

StateManager::~StateManager()
{
    // The camera node stays in the scene until the engine releases it.
    delete cameraController;
    cameraController = nullptr;
    delete levelManager;
    levelManager = nullptr;
    delete guiManager;
    guiManager = nullptr;
    delete userProgress;
    userProgress = nullptr;
    delete soundManager;
    soundManager = nullptr;
    delete effectHandler;
    effectHandler = nullptr;
    // The water's material lives on this device, which goes next.
    CWaterShader::getInstance()->forgetDevice();
    delete currentLanguage;
    currentLanguage = nullptr;
    logFile.close();
}

bool StateManager::OnEvent(const SEvent& event)
{
    switch (event.EventType) {
    case EET_MOUSE_INPUT_EVENT:
        onMouse(event);
        toActivePanel(event);
        break;
    case EET_GUI_EVENT:
        toActivePanel(event);
        break;
    case EET_KEY_INPUT_EVENT:
        onKey(event);
        // Space and Enter are the game's: the button clicked last keeps
        // the focus and would take each of them for one more click (one
        // more refill bought, one more tip).
        return tolvar::keyWouldPressFocusedControl(guiEnvironment, event);
    case EET_LOG_TEXT_EVENT:
        onLogText(event);
        break;
    default:
        break;
    }
    // The engine's GUI must see every other event too.
    return false;
}

void StateManager::onMouse(const SEvent& event)
{
    // "while Playing" means levelState() == LevelPlaying at the moment of the event.
    const bool playing = levelState() == LevelPlaying && gameLogic;
    // A press or a wheel turn on a button or a list is the GUI's alone: a
    // click on the help list must not also pick the ball behind it.
    const bool onGui =
        guiManager && guiManager->takesMouse(core::position2di(event.MouseInput.X, event.MouseInput.Y));
    switch (event.MouseInput.Event) {
    case EMIE_LMOUSE_PRESSED_DOWN:
        if (playing && !onGui)
            gameLogic->onMouseDown();
        break;
    case EMIE_RMOUSE_PRESSED_DOWN:
        if (playing)
            levelManager->onRightMouseDown();
        break;
    case EMIE_LMOUSE_LEFT_UP:
        if (playing)
            gameLogic->toyDragger->drop();
        break;
    case EMIE_RMOUSE_LEFT_UP:
        if (playing && cameraController)
            cameraController->panning = 0;
        break;
    case EMIE_MOUSE_MOVED:
        if (playing)
            gameLogic->onMouseMove();
        if (cameraController)
            cameraController->drag();
        break;
    case EMIE_MOUSE_WHEEL:
        if (playing && !onGui && cameraController)
            cameraController->zoom(event.MouseInput.Wheel);
        break;
    default:
        break;
    }
}

void StateManager::toActivePanel(const SEvent& event)
{
    if (!guiManager)
        return;
    // The cursor follows the left button in every state, also on the menus.
    if (event.EventType == EET_MOUSE_INPUT_EVENT && event.MouseInput.Event == EMIE_LMOUSE_PRESSED_DOWN)
        guiManager->cursorMode = 2;
    else if (event.EventType == EET_MOUSE_INPUT_EVENT && event.MouseInput.Event == EMIE_LMOUSE_LEFT_UP)
        guiManager->cursorMode = 1;
    if (event.EventType == EET_GUI_EVENT && event.GUIEvent.EventType == gui::EGET_BUTTON_CLICKED &&
        guiManager->clickSound != -1 && soundManager)
        soundManager->playSound(guiManager->clickSound);
    if (!guiManager->fading() && guiManager->activePanel)
        guiManager->activePanel->onEvent(event);
}

void StateManager::onKey(const SEvent& event)
{
    // On press and release alike; the glide carries the camera home.
    if (event.KeyInput.Key == KEY_SPACE && cameraController) {
        cameraController->destinationPosition = CameraController::HomePosition;
        cameraController->destinationTarget = core::vector3df(0.f, 0.f, 0.f);
        if (cameraController->node) {
            cameraController->node->setPosition(cameraController->position);
            cameraController->node->setTarget(cameraController->target);
        }
    }
    if (guiManager)
        guiManager->onEvent(event);
}

void StateManager::onLogText(const SEvent& event)
{
    // Flushed line by line so the log tells what happened up to a crash.
    if (event.LogEvent.Text)
        logFile << event.LogEvent.Text << '\n' << std::flush;
}

void StateManager::command(s32 command, s32 value)
{
    switch (command) {
    case CmdStartLevel:
        startLevel();
        break;
    case CmdDestroyLevel:
        if (levelManager)
            levelManager->destroyLevel();
        break;
    case CmdFinishLevel:
        finishLevel(value);
        break;
    case CmdPause:
        pause();
        break;
    case CmdResume:
        resume();
        break;
    default:
        break;
    }
}

void StateManager::startLevel()
{
    if (!levelManager || !userProgress || !gameLogic)
        return;
    const double loadStart = steadySeconds();
    levelManager->restartRandomSequence();
    char path[LevelPathSize];
    const bool found = userProgress->getLevelPath(userProgress->currentLevel, userProgress->mode, path, sizeof path);
    const bool loaded = found && levelManager->loadLevel(path);
    frameCosts.loadSeconds += steadySeconds() - loadStart;
    if (!loaded) {
        refuseLevel(found ? levelManager->refusal : std::string("no level file for this choice"));
        return;
    }
    logInfo("Start level");
    gameLogic->start(0);
    if (cameraController)
        cameraController->reset();
    setLevelState(LevelPlaying);
}

void StateManager::refuseLevel(const std::string& why)
{
    // An empty scene would tell the player nothing (and, with no collector,
    // count as won at the first check): say so in the game's own window and
    // go back to the list the level was chosen from. Nothing is recorded.
    logInfo(("The level cannot be played (" + why + "); back to the level list").c_str());
    levelManager->destroyLevel();
    if (!guiManager)
        return;
    guiManager->setPanel(userProgress->mode == 1 ? PanelUserLevelsId : PanelLevelChoiceId);
    showLevelRefusal(levelManager->meshRefused.file);
}

void StateManager::finishLevel(s32 result)
{
    // A level is won or lost at most once.
    if (levelState() != LevelPlaying)
        return;
    setLevelState(LevelFinished);
    if (result == 1) {
        if (userProgress && userProgress->mode == 0) {
            userProgress->markCompleted(userProgress->currentLevel);
            userProgress->requestSave();
        }
        // After user levels too: every catalogue level complete ends the game.
        if (guiManager)
            guiManager->setPanel(userProgress && userProgress->allCompleted() ? PanelGameCompleteId
                                                                               : PanelLevelCompleteId);
    } else if (result == -1) {
        if (guiManager)
            guiManager->setPanel(PanelLevelFailedId);
    }
}

void StateManager::pause()
{
    // Only a running level pauses: a second Pause would stop the engine timer twice, the one
    // Resume that follows would leave it stopped, and the game would freeze.
    if (levelState() != LevelPlaying || !timer)
        return;
    timer->stop();
    setLevelState(LevelPaused);
}

void StateManager::resume()
{
    // Restarting and leaving a level send Resume after the level state has moved on, so a
    // standing timer always runs again; but only a paused level becomes Playing. Playing with
    // no level would let the end-of-level check find no collectors and call it won.
    if (timer && timer->isStopped())
        timer->start();
    if (levelState() == LevelPaused)
        setLevelState(LevelPlaying);
}

LevelState StateManager::levelState() const
{
    return levelManager ? static_cast<LevelState>(levelManager->state) : LevelNone;
}

void StateManager::setLevelState(LevelState state)
{
    if (levelManager)
        levelManager->state = state;
}
