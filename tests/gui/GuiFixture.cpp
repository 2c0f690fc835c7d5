/*
 * Builds a headless game for each test and drives it as a player would. SetUp makes a null-driver
 * device, passes it to setEngineHandles and halts the engine timer. It then creates the state
 * manager, language, user progress and GUI manager in that order, and TearDown unhooks events and
 * deletes them in reverse before dropping the device. Time moves only through step, and settle or
 * showPanel repeat it until the GUI manager reports no fade. The input helpers post events
 * straight to the device, and the query helpers search the engine's GUI tree.
 */
#include "GuiFixture.h"

#include "app/Globals.h"
#include "text/Language.h"
#include "app/StateManager.h"
#include "level/UserProgress.h"
#include "game/gui/GuiManager.h"
#include "game/gui/PanelInterface.h"
#include "common/StepFrame.h"

using namespace irr;

void GuiFixture::SetUp()
{
    dev = createDevice(video::EDT_NULL, core::dimension2du(W, H));
    // ASSERT_NE returns from SetUp on failure, leaving dev null, which is what makes TearDown skip
    // all cleanup.
    ASSERT_NE(nullptr, dev);
    dev->getLogger()->setLogLevel(ELL_ERROR);
    setEngineHandles(dev);
    // Stepped by the test alone: running, so a stop still means a pause.
    timer->setSpeed(0.f);
    timer->setTime(1000);
    stateManager = new StateManager();
    // The state manager exists before it is registered, so every posted event reaches a live
    // receiver.
    dev->setEventReceiver(stateManager);
    currentLanguage = new Language();
    currentLanguage->load(0);
    userProgress = new UserProgress(tolvar::quietLog());
    guiManager = new GuiManager();
    guiManager->init();
}

void GuiFixture::TearDown()
{
    if (!dev)
        return;
    // Unhooked first, so no event can reach the state manager while it and the objects it uses are
    // being deleted.
    dev->setEventReceiver(nullptr);
    delete guiManager;
    guiManager = nullptr;
    delete userProgress;
    userProgress = nullptr;
    delete currentLanguage;
    currentLanguage = nullptr;
    delete stateManager;
    stateManager = nullptr;
    // Cleared before the device is dropped, so no global handle points into a released device.
    setEngineHandles(nullptr);
    dev->drop();
}

void GuiFixture::step(u32 ms)
{
    stepFrame(ms);
}

void GuiFixture::settle()
{
    // At most 20 frames of 50 ms, 1000 ms in all; the loop stops early as soon as no fade runs.
    for (int i = 0; i < 20 && guiManager->fading(); ++i)
        step(50);
    // A fatal assertion here ends only settle itself, so callers continue after a failed settle.
    ASSERT_FALSE(guiManager->fading()) << "the panel fade never ended";
}

void GuiFixture::showPanel(s32 id)
{
    guiManager->setPanel(id);
    settle();
}

void postMouse(IrrlichtDevice* dev, EMOUSE_INPUT_EVENT kind, s32 x, s32 y)
{
    SEvent event = {};
    event.EventType = EET_MOUSE_INPUT_EVENT;
    event.MouseInput.Event = kind;
    event.MouseInput.X = x;
    event.MouseInput.Y = y;
    // Only the press reports the left button as held; moves and releases report no button at all.
    event.MouseInput.ButtonStates = kind == EMIE_LMOUSE_PRESSED_DOWN ? EMBSM_LEFT : 0;
    dev->postEventFromUser(event);
}

void GuiFixture::moveMouse(s32 x, s32 y) { postMouse(dev, EMIE_MOUSE_MOVED, x, y); }

void GuiFixture::leftPress(s32 x, s32 y)
{
    // The pointer is moved to the spot first, so hover state matches the point before the press
    // arrives.
    moveMouse(x, y);
    postMouse(dev, EMIE_LMOUSE_PRESSED_DOWN, x, y);
}

void GuiFixture::click(s32 x, s32 y)
{
    leftPress(x, y);
    postMouse(dev, EMIE_LMOUSE_LEFT_UP, x, y);
}

void GuiFixture::pressKey(EKEY_CODE key) { postKey(dev, key); }

void postKey(IrrlichtDevice* dev, EKEY_CODE key)
{
    SEvent event = {};
    event.EventType = EET_KEY_INPUT_EVENT;
    event.KeyInput.Key = key;
    event.KeyInput.PressedDown = true;
    dev->postEventFromUser(event);
    event.KeyInput.PressedDown = false;
    // The same event is sent twice, first with the key down and then up, so handlers for either
    // edge see it.
    dev->postEventFromUser(event);
}

gui::IGUIElement* GuiFixture::element(s32 id) const
{
    // The search is recursive from the root and returns null when no element has the id.
    return guiEnvironment->getRootGUIElement()->getElementFromId(id, true);
}

void GuiFixture::clickElement(s32 id)
{
    gui::IGUIElement* target = element(id);
    ASSERT_NE(nullptr, target) << "no GUI element " << id;
    core::position2di centre = target->getAbsolutePosition().getCenter();
    click(centre.X, centre.Y);
}

gui::IGUIElement* GuiFixture::messageBox() const
{
    // Looks exactly two levels deep, among the children of each root child, and returns the first
    // message box found there.
    for (gui::IGUIElement* modal : guiEnvironment->getRootGUIElement()->getChildren())
        for (gui::IGUIElement* child : modal->getChildren())
            if (child->getType() == gui::EGUIET_MESSAGE_BOX)
                return child;
    return nullptr;
}

std::wstring GuiFixture::messageText() const
{
    gui::IGUIElement* box = messageBox();
    std::wstring text;
    // Without a box the loop runs over an empty list, so the result is "".
    for (gui::IGUIElement* child : box ? box->getChildren() : core::list<gui::IGUIElement*>())
        if (child->getType() == gui::EGUIET_STATIC_TEXT)
            text += child->getText();
    return text;
}

void GuiFixture::clickOk(gui::IGUIElement* box)
{
    for (gui::IGUIElement* child : box ? box->getChildren() : core::list<gui::IGUIElement*>()) {
        // The button text must be exactly "OK".
        if (child->getType() == gui::EGUIET_BUTTON && std::wstring(child->getText()) == L"OK") {
            core::position2di centre = child->getAbsolutePosition().getCenter();
            click(centre.X, centre.Y);
            return;
        }
    }
    // A non-fatal failure, so the test goes on; a null box also ends here.
    ADD_FAILURE() << "no message box with an OK button";
}

// 0 when no panel is active.
s32 GuiFixture::activeId() const { return guiManager->activePanel ? guiManager->activePanel->id : 0; }

void GuiFixture::useCatalogue(int levelCount)
{
    std::string xml = "<levels>";
    // For levelCount 2 this gives ids 0 and 1 with files Data/Levels/l0.xml and l1.xml; level 0
    // gets a non-ASCII title and the rest "Level N".
    for (int id = 0; id < levelCount; ++id)
        xml += "<level id=\"" + std::to_string(id) + "\" filename=\"Data/Levels/l" + std::to_string(id) +
               ".xml\" title=\"" + (id == 0 ? std::string("Zażółć") : "Level " + std::to_string(id)) + "\"/>";
    xml += "</levels>";
    ASSERT_TRUE(userProgress->readCatalogueText(xml));
}

void GuiFixture::useSavegame(const std::string& xml) { ASSERT_TRUE(userProgress->readSavegameText(xml)); }

std::string textureFile(video::ITexture* texture)
{
    if (!texture)
        return "";
    std::string name = texture->getName().getPath().c_str();
    size_t slash = name.find_last_of('/');
    // Only '/' splits, so "Data/Texture/chestfull.png" gives "chestfull.png", and a name without a
    // slash comes back whole.
    return slash == std::string::npos ? name : name.substr(slash + 1);
}


std::string buttonImageFile(gui::IGUIElement* button)
{
    // The engine's button hands its picture out only through its attributes.
    io::IAttributes* attributes = guiEnvironment->getFileSystem()->createEmptyAttributes(videoDriver);
    button->serializeAttributes(attributes);
    std::string file = textureFile(attributes->getAttributeAsTexture("Image"));
    // Releases the attribute set this function created.
    attributes->drop();
    return file;
}
