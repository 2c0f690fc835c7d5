#include "GuiManager.h"

#include <cstdarg>
#include <cwchar>
#include <string>

#include "BalloonManager.h"
#include "PanelInterface.h"
#include "PanelKit.h"
#include "PanelTable.h"
#include "TextManager.h"
#include "extensions/GuiSkinSystem.h"
#include "app/Globals.h"
#include "sound/SoundManager.h"
#include "app/StateManager.h"
#include "game/Types.h"
#include "level/UserProgress.h"
#include "format/ImageFile.h"

using namespace irr;

namespace {

template <class Element>
void setSeen(Element* element, Seen seen)
{
    if (element && seen != Seen::Unchanged)
        element->setVisible(seen == Seen::Shown);
}

void formatBounded(wchar_t* out, int capacity, const wchar_t* format, va_list args)
{
    if (!out || capacity <= 0)
        return;
    // glibc leaves a cut-off result unterminated; start from zeros so the
    // first unwritten character ends the text.
    std::wmemset(out, 0, static_cast<size_t>(capacity));
    if (std::vswprintf(out, static_cast<size_t>(capacity), format, args) < 0)
        out[capacity - 1] = 0;
}

// The screens where the player chooses what to do next.
bool isMenu(s32 id)
{
    return id == PanelMainMenuId || id == PanelHelpId || id == PanelLevelChoiceId || id == PanelUserLevelsId;
}

// A message window is open and waits for its OK.
bool messageShown()
{
    if (!guiEnvironment)
        return false;
    // The engine puts each modal message window in a screen of its own.
    for (gui::IGUIElement* screen : guiEnvironment->getRootGUIElement()->getChildren())
        for (gui::IGUIElement* child : screen->getChildren())
            if (child->getType() == gui::EGUIET_MESSAGE_BOX)
                return true;
    return false;
}

}  // namespace

void formatText(wchar_t* out, const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    formatBounded(out, FormatTextSize, format, args);
    va_end(args);
}

void formatTextInto(wchar_t* out, int capacity, const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    formatBounded(out, capacity, format, args);
    va_end(args);
}

bool GuiManager::init()
{
    if (device)
        device->getLogger()->log("Init gui system", ELL_INFORMATION);
    if (!device || !guiEnvironment || !videoDriver)
        return true;
    core::dimension2di screen = screenSize();

    fader = guiEnvironment->addInOutFader(nullptr, nullptr, -1);
    fader->setColor(video::SColor(0xFFFFFFFF));
    fader->setEnabled(false);
    fader->setVisible(false);

    cursorOverTexture = tolvar::loadCheckedTexture(device, "Data/Texture/cursor_over.png");
    cursorDragTexture = tolvar::loadCheckedTexture(device, "Data/Texture/cursor_drag.png");
    if (device->getCursorControl())
        device->getCursorControl()->setVisible(false);
    cursorMode = 1;

    skinSystem = new GuiSkinSystem(device, "Data/Gui/");
    skinSystem->applySkin();

    if (soundManager && !soundManager->loadSound("Data/Sound/button_click.ogg", clickSound))
        clickSound = -1;

    if (sceneManager) {
        menuSky = sceneManager->addSkyDomeSceneNode(tolvar::loadCheckedTexture(device, "Data/Texture/sky-two.png"), 16,
                                                    8, 0.9f, 2.0f, 1000.f, nullptr, -1);
        menuSky->setVisible(false);
    }

    smallLogo = guiEnvironment->addImage(tolvar::loadCheckedTexture(device, "Data/Texture/logotype-small.png"),
                                         core::position2di((screen.Width - 256) / 2 + 150,
                                                           (screen.Height - 128) / 2 - 200),
                                         true, nullptr, -1);
    backdrop = guiEnvironment->addImage(tolvar::loadCheckedTexture(device, "Data/Texture/menu-back.png"),
                                        core::position2di((screen.Width - 512) / 2 + 128, (screen.Height - 512) / 2),
                                        true, nullptr, -1);
    smallLogo->setVisible(false);
    backdrop->setVisible(false);

    textManager = new TextManager();
    textManager->init();
    return true;
}

GuiManager::~GuiManager()
{
    if (menuSky)
        menuSky->remove();
    menuSky = nullptr;
    if (smallLogo)
        smallLogo->remove();
    if (backdrop)
        backdrop->remove();
    smallLogo = nullptr;
    backdrop = nullptr;
    activePanel = nullptr;
    releasePanels(*this);
    delete skinSystem;
    skinSystem = nullptr;
    delete textManager;
    textManager = nullptr;
    if (guiEnvironment)
        guiEnvironment->clear();
    fader = nullptr;
}

bool GuiManager::fading() const { return fader && fader->isEnabled(); }

bool GuiManager::takesMouse(core::position2di at) const
{
    if (!guiEnvironment)
        return false;
    gui::IGUIElement* root = guiEnvironment->getRootGUIElement();
    gui::IGUIElement* hit = root->getElementFromPoint(at);
    // The fader covers the screen only while it fades; the level under it
    // stays in the player's hands.
    return hit && hit != root && hit != fader;
}

void GuiManager::setPanel(s32 id)
{
    if (!panelRow(id))
        return;
    if (!activePanel) {
        showPanel(id);
        return;
    }
    // A later request replaces the pending one and fades out from the start.
    pendingPanel = id;
    startFade(true);
}

void GuiManager::startFade(bool out)
{
    if (!fader)
        return;
    guiEnvironment->getRootGUIElement()->bringToFront(fader);
    fader->setEnabled(true);
    fader->setVisible(true);
    if (out)
        fader->fadeOut(PanelFadeMs);
    else
        fader->fadeIn(PanelFadeMs);
}

void GuiManager::showPanel(s32 id)
{
    const PanelRow* row = panelRow(id);
    if (!row)
        return;
    activePanel = row->show(*this, id);
    // The game panel gives way to a level list when the level cannot be played.
    if (id == PanelGameId && activePanel && activePanel->id != PanelGameId && panelRow(activePanel->id))
        row = panelRow(activePanel->id);
    setSeen(menuSky, row->sky);
    setSeen(smallLogo, row->logo);
    setSeen(backdrop, row->backdrop);
}

void GuiManager::update(u32 timeMs, u32 deltaMs)
{
    // The fader runs on the engine timer, which stands still while a level
    // is paused: a switch asked for then would never finish, so it finishes
    // at once instead.
    bool timerStands = timer && timer->isStopped();
    if (fading() && (fader->isReady() || timerStands)) {
        if (pendingPanel == 0) {
            fader->setEnabled(false);
            fader->setVisible(false);
        } else {
            if (activePanel)
                activePanel->hide();
            activePanel = nullptr;
            s32 next = pendingPanel;
            pendingPanel = 0;
            setPanel(next);
            startFade(false);
        }
    }
    if (!fading() && activePanel)
        activePanel->update(timeMs, deltaMs);
    tellOfSavegameNews();
    if (menuSky && menuSky->isVisible()) {
        menuSky->setRotation(core::vector3df(0.f, menuSkyYaw, 0.f));
        menuSkyYaw += deltaMs / 1000.f;
    }
    if (textManager)
        textManager->update(deltaMs);
}

void GuiManager::tellOfSavegameNews()
{
    // Held back until a menu is on screen: a window over a running level
    // would leave its balls rolling unattended, and one over the result
    // picture would take the click that leaves it. The menu after the level
    // is where the player decides whether to play on.
    if (fading() || !activePanel || !isMenu(activePanel->id) || !userProgress)
        return;
    // One window at a time, the older news first: a save can fail only
    // after the damaged savegame was found.
    const bool damaged = !userProgress->damagedSavegameToTell().empty();
    if ((!damaged && !userProgress->saveFailureToTell()) || messageShown())
        return;
    if (damaged) {
        const std::string keptAs = userProgress->damagedSavegameToTell();
        userProgress->damagedSavegameTold();
        showLanguageMessageNaming("savedamaged", keptAs.c_str());
    } else {
        userProgress->saveFailureTold();
        showLanguageMessage("savefailed");
    }
}

void GuiManager::draw()
{
    if (activePanel)
        activePanel->draw();
    // Hint balloons lie over the level and under every button and window.
    if (balloonManager)
        balloonManager->draw();
    if (guiEnvironment)
        guiEnvironment->drawAll();
    if (textManager)
        textManager->draw();
    video::ITexture* cursor = cursorMode == 1 ? cursorOverTexture : cursorMode == 2 ? cursorDragTexture : nullptr;
    if (!cursor || !device || !device->getCursorControl())
        return;
    core::position2di mouse = device->getCursorControl()->getPosition();
    videoDriver->draw2DImage(cursor, mouse - core::position2di(7, 7), core::recti(0, 0, 32, 32), nullptr,
                             video::SColor(0xFFFFFFFF), true);
}

void GuiManager::onEvent(const SEvent& event)
{
    if (event.EventType == EET_KEY_INPUT_EVENT && !fading() && activePanel)
        activePanel->onEvent(event);
}

core::recti GuiManager::layoutRect(s32 x, s32 y, s32 width, s32 height, s32 anchored) const
{
    core::dimension2di screen = screenSize();
    s32 left = x;
    s32 top = y;
    if (anchored == 0) {
        left = (screen.Width - 800) / 2 + x;
        top = (screen.Height - 600) / 2 + y;
    } else if (x < 0) {
        left = screen.Width + x;
    }
    return core::recti(left, top, left + width, top + height);
}
