// Keys after a click on an icon of the game panel. The engine hands every
// key to the element that has the focus, and a clicked button keeps it:
// Space and Enter must not press the icon again, while Space still sends
// the camera home and Escape still toggles the pause menu. The player's
// clicks and keys go through the engine's event path, as in the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include "LogicScene.h"
#include "Types.h"
#include "app/Globals.h"
#include "common/MouseInput.h"
#include "common/ShownBalloons.h"
#include "gui/GuiManager.h"
#include "gui/PanelGame.h"
#include "gui/PanelInterface.h"
#include "level/LevelManager.h"
#include "level/UserProgress.h"
#include "play/CameraController.h"

using namespace irr;

namespace {

// What a press of an icon changes.
struct PanelState {
    s32 points;
    size_t tipsShown;
    s32 pauseMenuShown;
    s32 levelState;
};

bool operator==(const PanelState& a, const PanelState& b)
{
    return a.points == b.points && a.tipsShown == b.tipsShown && a.pauseMenuShown == b.pauseMenuShown &&
           a.levelState == b.levelState;
}

std::ostream& operator<<(std::ostream& out, const PanelState& s)
{
    return out << "points " << s.points << ", tips shown " << s.tipsShown << ", pause menu " << s.pauseMenuShown
               << ", level state " << s.levelState;
}

class PanelKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories("Data/Levels");
        std::ofstream("Data/Levels/keys.xml")
            << "<level><scene>"
               "<balloon type=\"tips\" duration=\"60\" x=\"100\" y=\"100\" text=\"first tip\"/>"
               "<balloon type=\"tips\" duration=\"60\" x=\"100\" y=\"200\" text=\"second tip\"/>"
               "<balloon type=\"tips\" duration=\"60\" x=\"100\" y=\"300\" text=\"third tip\"/>"
               "</scene><toys>"
               "<distributor x=\"-10\" y=\"20\" z=\"0\" ball=\"2\" type=\"red\"/>"
               "<funnel x=\"0\" y=\"5\" z=\"0\"/>"
               // One slot, the only slot mesh the fixture has: a level whose collector
               // cannot be made is refused.
               "<collector x=\"0\" y=\"-12\" z=\"0\" slot1=\"red\" slot2=\"unknown\" slot3=\"unknown\" "
               "slot4=\"unknown\" slot5=\"unknown\"/>"
               "</toys></level>\n";
        ASSERT_TRUE(userProgress->readCatalogueText(
            "<levels><level id=\"0\" filename=\"Data/Levels/keys.xml\" title=\"Keys\"/></levels>"));
        userProgress->currentLevel = 0;
        userProgress->mode = 0;
        userProgress->changePoints(1000 - userProgress->points());
        guiManager->setPanel(PanelGameId);
        for (int i = 0; i < 40 && (guiManager->fading() || !guiManager->activePanel); ++i)
            game.frame(50);
        ASSERT_FALSE(guiManager->fading());
        ASSERT_EQ(PanelGameId, guiManager->activePanel->id);
        ASSERT_EQ(LevelPlaying, levelManager->state);
    }

    static PanelState now()
    {
        return PanelState{userProgress->points(), shownBalloonTexts().size(), guiManager->panelGame->pauseMenuShown,
                          levelManager->state};
    }

    void clickElement(s32 id)
    {
        gui::IGUIElement* button = guiEnvironment->getRootGUIElement()->getElementFromId(id, true);
        ASSERT_NE(nullptr, button) << "no GUI element " << id;
        const core::position2di at = button->getAbsolutePosition().getCenter();
        postMouseEvent(device, EMIE_MOUSE_MOVED, at);
        postMouseEvent(device, EMIE_LMOUSE_PRESSED_DOWN, at);
        postMouseEvent(device, EMIE_LMOUSE_LEFT_UP, at);
        game.frame(16);
    }

    // Pressed and let go, with the character the window system gives it.
    void pressKey(EKEY_CODE key, wchar_t character)
    {
        SEvent event{};
        event.EventType = EET_KEY_INPUT_EVENT;
        event.KeyInput.Key = key;
        event.KeyInput.Char = character;
        for (bool down : {true, false}) {
            event.KeyInput.PressedDown = down;
            device->postEventFromUser(event);
        }
        game.frame(16);
    }

    void spaceAndEnterThreeTimes()
    {
        for (int i = 0; i < 3; ++i) {
            pressKey(KEY_SPACE, L' ');
            pressKey(KEY_RETURN, L'\r');
        }
    }

    LogicScene game;
};

TEST_F(PanelKeys, SpaceAndEnterAfterAnIconClickOnlySendTheCameraHome)
{
    const struct {
        const char* icon;
        s32 id;
        PanelState afterClick;
    } cases[] = {
        {"buy", GameBuyIconId, {900, 0, 0, LevelPlaying}},
        {"idea", GameIdeaIconId, {900, 1, 0, LevelPlaying}},
        {"menu", GameMenuIconId, {900, 1, 1, LevelPaused}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        clickElement(c.id);
        const PanelState clicked = now();
        EXPECT_EQ(c.afterClick, clicked) << "the click did its one thing";
        cameraController->destinationPosition = core::vector3df(30.f, 40.f, -50.f);
        spaceAndEnterThreeTimes();
        EXPECT_EQ(clicked, now()) << "a key pressed the icon again";
        EXPECT_EQ(CameraController::HomePosition, cameraController->destinationPosition);
    }
    // Escape still toggles the pause menu, and a click still buys.
    pressKey(KEY_ESCAPE, 0);
    EXPECT_EQ((PanelState{900, 1, 0, LevelPlaying}), now());
    clickElement(GameBuyIconId);
    EXPECT_EQ(800, userProgress->points());
    pressKey(KEY_ESCAPE, 0);
    EXPECT_EQ(1, guiManager->panelGame->pauseMenuShown) << "Escape works with the buy icon focused";

    // Tab hands the focus to a pause menu button without any click.
    pressKey(KEY_TAB, 0);
    ASSERT_NE(nullptr, guiEnvironment->getFocus());
    ASSERT_EQ(gui::EGUIET_BUTTON, guiEnvironment->getFocus()->getType());
    spaceAndEnterThreeTimes();
    EXPECT_EQ((PanelState{800, 1, 1, LevelPaused}), now());
    EXPECT_FALSE(guiManager->panelGame->quitWindow.isOpen());
}

}  // namespace
