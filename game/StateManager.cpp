#include "StateManager.h"

#include "Globals.h"
#include "Language.h"
#include "SoundManager.h"
#include "UserProgress.h"
#include "gui/GuiManager.h"
#include "gui/PanelInterface.h"

using namespace irr;

std::ofstream logFile;
const char* const LogFilePath = "Tolvarium.log";

namespace {

void logInfo(const char* text)
{
    if (device)
        device->getLogger()->log(text, ELL_INFORMATION);
}

}  // namespace

bool StateManager::init()
{
    // Truncated at every start; when it cannot be created the game runs without a log.
    logFile.open(LogFilePath, std::ios::out | std::ios::trunc);
    logInfo("Init state manager");

    // created here once it exists: effectHandler, only at graphics detail 2 when the driver
    // reports vertex and pixel shaders 2.0, with the three post passes (see main.cpp).

    soundManager = new SoundManager();
    soundManager->musicVolume = config ? config->musicVolume / 100.f : 0.f;
    soundManager->soundVolume = config ? config->soundVolume / 100.f : 0.f;
    soundManager->init();

    currentLanguage = new Language();
    currentLanguage->load(config ? config->language : 0);
    guiManager = new GuiManager();
    guiManager->init();
    // created here once it exists: levelManager = new LevelManager, then init() (creates physics and gameLogic).
    // created here once it exists: cameraController = new CameraController, then createCamera().
    // A missing savegame means no progress yet; the next save writes a good file.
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
    // deleted here once it exists, in this order, each pointer set to null afterwards:
    //   cameraController (its camera node stays in the scene until the engine releases it),
    //   levelManager (the running level, the game logic, the physics world).
    delete guiManager;
    guiManager = nullptr;
    delete userProgress;
    userProgress = nullptr;
    delete soundManager;
    soundManager = nullptr;
    // deleted here once it exists: effectHandler.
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
        break;
    case EET_LOG_TEXT_EVENT:
        onLogText(event);
        break;
    default:
        break;
    }
    // The engine's GUI must see every event too.
    return false;
}

void StateManager::onMouse(const SEvent& event)
{
    // "while Playing" means levelState() == LevelPlaying at the moment of the event.
    switch (event.MouseInput.Event) {
    case EMIE_LMOUSE_PRESSED_DOWN:
        // once they exist: while Playing gameLogic->onMouseDown(event); always guiManager->cursorMode = 2.
        break;
    case EMIE_RMOUSE_PRESSED_DOWN:
        // once it exists: while Playing levelManager->onRightMouseDown() (starts a camera pan).
        break;
    case EMIE_LMOUSE_LEFT_UP:
        // once they exist: while Playing the game logic's dragger drop(); always guiManager->cursorMode = 1.
        break;
    case EMIE_RMOUSE_LEFT_UP:
        // once it exists: while Playing and a camera pan is under way, the pan ends.
        break;
    case EMIE_MOUSE_MOVED:
        // once they exist: while Playing gameLogic->onMouseMove(event); then in every state
        // cameraController->drag(), which moves the camera only while a pan is under way.
        break;
    case EMIE_MOUSE_WHEEL:
        // once it exists: while Playing cameraController->zoom(event.MouseInput.Wheel).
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
    if (event.KeyInput.Key == KEY_SPACE) {
        // once the camera controller exists: on press and release alike its destination becomes
        // (0, 15, -100) looking at the origin, and the camera node gets its current position and
        // target again, so its glide carries it home.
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
        // once the level manager exists: levelManager->destroyLevel() (state None).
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
    if (!levelManager || !userProgress)
        return;
    // once they exist: char path[256]; userProgress->getLevelPath(path, sizeof path) for the
    // current level and mode; levelManager->loadLevel(path).
    logInfo("Start level");
    // once they exist: gameLogic->start(0); cameraController->reset().
    setLevelState(LevelPlaying);
}

void StateManager::finishLevel(s32 result)
{
    // A level is won or lost at most once.
    if (levelState() != LevelPlaying)
        return;
    setLevelState(LevelFinished);
    if (result == 1) {
        // once they exist: in catalogue mode (userProgress->mode 0) userProgress->markCompleted() and
        // save the savegame at once; then guiManager->setPanel(PanelGameCompleteId) when
        // userProgress->allCompleted(), else guiManager->setPanel(PanelLevelCompleteId).
    } else if (result == -1) {
        // once the GUI manager exists: guiManager->setPanel(PanelLevelFailedId).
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
    // once the level manager exists: return levelManager ? levelManager->state : LevelNone.
    return LevelNone;
}

void StateManager::setLevelState(LevelState state)
{
    // once the level manager exists: if (levelManager) levelManager->state = state.
    (void)state;
}
