#include "editor/app/StateManager.h"

#include "editor/app/EditorGlobals.h"
#include "editor/gui/EditorGui.h"
#include "editor/level/LevelFile.h"
#include "editor/level/LoadReport.h"
#include "editor/level/SceneSection.h"
#include "editor/level/TextBytes.h"
#include "editor/scene/SceneItemManager.h"
#include "editor/scene/TextureImport.h"
#include "editor/toys/Toy.h"
#include "editor/toys/ToyManager.h"
#include "editor/view/CameraController.h"
#include "editor/view/Lights.h"
#include "editor/view/ToyDragger.h"
#include "platform/FocusKeys.h"
#include "platform/GuiFileDialog.h"
#include "platform/NameText.h"
#include "platform/WindowTitle.h"

using namespace irr;

namespace editor {

namespace {

const video::SColor Background(255, 164, 164, 164);

// What the open and save dialogs show: level files, ".xml" added to a
// name typed without an extension.
tolvar::FileDialogRequest levelFileRequest(const wchar_t* caption)
{
    tolvar::FileDialogRequest request;
    request.caption = caption;
    request.filters.push_back(tolvar::FileFilter{L"Level File(*.xml)", "*.xml"});
    request.defaultExtension = "xml";
    return request;
}

// A name the save would refuse is refused by the dialog itself, before it
// asks about replacing the file.
tolvar::FileDialogRequest saveLevelRequest()
{
    tolvar::FileDialogRequest request = levelFileRequest(L"Save level");
    request.refusal = refusedLevelName;
    return request;
}

std::string fileStem(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace

StateManager::~StateManager()
{
    // Panels first: their controls go with the GUI, and a toy must not
    // remove controls that are already gone.
    if (editorGui)
        editorGui->closeLevelWindows(true);
    if (guiEnvironment)
        guiEnvironment->clear();
    delete editorGui;
    editorGui = nullptr;
    delete cameraController;
    cameraController = nullptr;
    delete toyManager;
    toyManager = nullptr;
    clearScene();
    delete sceneItemManager;
    sceneItemManager = nullptr;
    delete toyDragger;
    toyDragger = nullptr;
    delete fileDialog;
    fileDialog = nullptr;
    delete messages;
    messages = nullptr;
}

bool StateManager::init()
{
    if (!messages)
        messages = new GuiMessageSink();
    if (!fileDialog)
        fileDialog = new tolvar::GuiFileDialog(guiEnvironment);
    editorGui = new EditorGui();
    editorGui->init();
    if (!sceneItemManager)
        sceneItemManager = new SceneItemManager();
    addLights();
    toyManager = new ToyManager();
    cameraController = new CameraController();
    cameraController->createCamera();
    toyDragger = new ToyDragger();
    lastTime = timer ? timer->getTime() : 0;
    frameDelta = 0;
    rememberSavedState();
    return true;
}

void StateManager::activeFrame()
{
    const u32 now = timer ? timer->getTime() : 0;
    frameDelta = now - lastTime;
    lastTime = now;
    if (cameraController)
        cameraController->update(frameDelta);
    if (!videoDriver)
        return;
    // The window may be resized: keep the view undistorted.
    const core::dimension2du size = videoDriver->getScreenSize();
    if (cameraController && cameraController->node && size.Height > 0)
        cameraController->node->setAspectRatio(static_cast<f32>(size.Width) / static_cast<f32>(size.Height));
    videoDriver->beginScene(true, true, Background);
    if (sceneManager)
        sceneManager->drawAll();
    if (guiEnvironment)
        guiEnvironment->drawAll();
    videoDriver->endScene();
}

bool StateManager::OnEvent(const SEvent& event)
{
    switch (event.EventType) {
    case EET_GUI_EVENT:
        if (editorGui)
            editorGui->onEvent(event);
        if (toyManager && toyManager->selected)
            toyManager->selected->onGuiEvent(event);
        sceneItemGuiEvent(event);
        break;
    case EET_KEY_INPUT_EVENT:
        if (editorGui)
            editorGui->onEvent(event);
        // Space is the editor's key, and Enter means nothing outside a box:
        // the button clicked last keeps the focus and would take either of
        // them for one more click.
        return tolvar::keyWouldPressFocusedControl(guiEnvironment, event);
    case EET_MOUSE_INPUT_EVENT:
        onMouse(event.MouseInput);
        break;
    default:
        break;
    }
    return false;
}

void StateManager::onMouse(const SEvent::SMouseInput& mouse)
{
    switch (mouse.Event) {
    case EMIE_LMOUSE_PRESSED_DOWN:
        if (editorGui && !editorGui->pointerIsOverGui() && toyDragger && !toyDragger->active && toyManager)
            toyManager->pickAt(cursorPosition());
        break;
    case EMIE_RMOUSE_PRESSED_DOWN:
        if (cameraController)
            cameraController->beginDrag();
        break;
    case EMIE_LMOUSE_LEFT_UP:
        if (toyDragger && toyDragger->active)
            toyDragger->end();
        break;
    case EMIE_RMOUSE_LEFT_UP:
        if (cameraController)
            cameraController->panning = 0;
        break;
    case EMIE_MOUSE_MOVED:
        if (toyDragger)
            toyDragger->move();
        if (cameraController)
            cameraController->drag();
        break;
    case EMIE_MOUSE_WHEEL:
        if (cameraController)
            cameraController->zoom(mouse.Wheel);
        break;
    default:
        break;
    }
}

void StateManager::newLevel()
{
    if (toyDragger)
        toyDragger->end();
    if (toyManager)
        toyManager->clear();
    clearScene();
    if (sceneManager)
        sceneManager->clear();
    if (cameraController)
        cameraController->createCamera();
    addLights();
    if (editorGui) {
        editorGui->shownToy = nullptr;
        editorGui->shownItem = nullptr;
    }
}

bool StateManager::loadLevel(const std::string& path)
{
    // The game's own reader, with the game's limits: what the game refuses
    // the editor does not open either.
    tolvar::LevelDescription level;
    if (!tolvar::readLevelFile(path, level, nullptr)) {
        // The reason names the file by its path: shown as the file dialog shows it.
        reportError(L"Cannot open level file\n" + widenText(tolvar::refusalWords(level.refusal)) + L": "
                    + tolvar::displayText(level.why));
        return false;
    }
    // Only a file that opens closes the windows of the old level.
    if (editorGui)
        editorGui->closeLevelWindows(false);
    newLevel();
    LoadReport report;
    buildLevel(level, report);
    levelPath = path;
    setCaption();
    rememberSavedState();
    if (!report.empty())
        reportError(report.message());
    return true;
}

bool StateManager::saveLevel(const std::string& path)
{
    const std::string text = levelText();
    std::string why;
    if (!writeLevelFile(path, text, why)) {
        reportError(cannotSaveMessage(why));
        return false;
    }
    levelPath = path;
    savedText = text;
    setCaption();
    // Saved as it stands, and the author is told where the file differs
    // from what the panels show or what the game will play.
    std::wstring told;
    const std::vector<std::wstring> kept = editorGui ? editorGui->showKeptValues() : std::vector<std::wstring>();
    if (!kept.empty()) {
        told += L"\nThe values kept were saved, not the text their boxes showed:";
        for (const std::wstring& line : kept)
            told += L"\n" + line;
    }
    if (sceneItemManager) {
        const std::vector<std::wstring> lost = sceneItemManager->balloonsWithLostCharacters();
        if (!lost.empty()) {
            told += L"\nA balloon's text is kept one byte a character; characters beyond were saved as \"?\" in:";
            for (const std::wstring& line : lost)
                told += L"\n" + line;
        }
    }
    if (toyManager) {
        const std::vector<std::string> skipped = toyManager->toysTheGameSkips();
        if (!skipped.empty()) {
            told += L"\nThe game will leave out:";
            for (const std::string& line : skipped)
                told += L"\n" + widenText(line.c_str());
        }
        // A level in the making may have none yet; the game starts no level without one.
        if (!toyManager->holdsCollectorTheGamePlays())
            told += L"\nThe game plays this level only once it has a collector.";
    }
    if (!told.empty())
        inform((L"Saved." + told).c_str());
    return true;
}

bool StateManager::hasUnsavedChanges() const { return levelText() != savedText; }

void StateManager::rememberSavedState() { savedText = levelText(); }

void StateManager::setCaption()
{
    tolvar::setWindowTitle(device, "Tolvar Editor - " + fileStem(levelPath) + ".xml");
}

void StateManager::requestNewLevel() { askThen(Pending::NewLevel); }

void StateManager::requestOpenLevel() { askThen(Pending::OpenLevel); }

void StateManager::requestExit() { askThen(Pending::Exit); }

void StateManager::askThen(Pending command)
{
    if (!hasUnsavedChanges()) {
        carryOut(command);
        return;
    }
    pending = command;
    if (messages)
        messages->ask(L"Save changes?");
}

void StateManager::requestSaveLevel()
{
    if (fileDialog)
        fileDialog->saveFile(saveLevelRequest(), [](const std::string& path) {
            if (stateManager)
                stateManager->saveLevel(path);
        });
}

void StateManager::onAnswer(Answer answer)
{
    const Pending next = pending;
    pending = Pending::None;
    if (answer == Answer::Yes)
        saveThen(next);
    else if (answer == Answer::No)
        carryOut(next);
}

void StateManager::saveThen(Pending next)
{
    if (!fileDialog)
        return;
    // A failed save says so and goes no further: the work is still unsaved.
    fileDialog->saveFile(saveLevelRequest(), [next](const std::string& path) {
        if (stateManager && stateManager->saveLevel(path))
            stateManager->carryOut(next);
    });
}

void StateManager::carryOut(Pending command)
{
    switch (command) {
    case Pending::NewLevel:
        if (editorGui)
            editorGui->closeLevelWindows(true);
        newLevel();
        rememberSavedState();
        break;
    case Pending::OpenLevel:
        if (fileDialog)
            fileDialog->openFile(levelFileRequest(L"Open level"), [](const std::string& path) {
                if (stateManager)
                    stateManager->loadLevel(path);
            });
        break;
    case Pending::Exit:
        if (device)
            device->closeDevice();
        break;
    case Pending::None:
        break;
    }
}

}  // namespace editor
