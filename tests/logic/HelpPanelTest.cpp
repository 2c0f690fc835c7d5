// The help screen: choosing a toy plays its demonstration behind the menu,
// choosing another replaces it, and leaving takes it all away. The
// demonstrations here are small fixture levels of our own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include "LogicScene.h"
#include "Types.h"
#include "app/Globals.h"
#include "common/MouseInput.h"
#include "gui/BalloonManager.h"
#include "gui/GuiManager.h"
#include "gui/PanelHelp.h"
#include "gui/PanelInterface.h"
#include "level/LevelManager.h"
#include "level/UserProgress.h"
#include "play/GameLogic.h"
#include "play/ToyDragger.h"
#include "toys/Ball.h"
#include "toys/Distributor.h"
#include "toys/ToyManager.h"

using namespace irr;

namespace {

// Returns the index of a toy's name in HelpToys, the order of the list's items, or -1 when the
// name is absent.
int itemOf(const char* toy)
{
    for (int i = 0; i < HelpToyCount; ++i)
        if (std::string(HelpToys[i]) == toy)
            return i;
    return -1;
}

// A one-slot collector: the fixture has the mesh of one slot only.
const std::string OtherSlotsUnused = " slot2=\"unknown\" slot3=\"unknown\" slot4=\"unknown\" slot5=\"unknown\"";

class HelpPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder must exist before the demonstration files are written into it.
        std::filesystem::create_directories("Data/Levels");
        // Trap: one red distributor over a funnel, a collector and a tutorial balloon.
        writeDemonstration("trap", "<balloon type=\"tutorial\" start=\"0\" duration=\"30\" x=\"100\" y=\"100\" "
                                   "text=\"#back\"/>",
                           "<distributor x=\"-10\" y=\"20\" z=\"0\" ball=\"2\" type=\"red\"/>"
                           "<funnel x=\"0\" y=\"5\" z=\"0\"/>"
                           "<collector x=\"0\" y=\"-12\" z=\"0\" slot1=\"red\"" + OtherSlotsUnused + "/>");
        // Troy: two funnels and a blue distributor with no ball left, so a
        // level of the game would be lost at its first check.
        writeDemonstration("troy", "",
                           "<distributor x=\"10\" y=\"20\" z=\"0\" ball=\"0\" type=\"blue\"/>"
                           "<funnel x=\"-10\" y=\"5\" z=\"0\"/><funnel x=\"10\" y=\"5\" z=\"0\"/>"
                           "<collector x=\"0\" y=\"-12\" z=\"0\" slot1=\"blue\"" + OtherSlotsUnused + "/>");
        // The node count with no demonstration running, compared against after leaving the help
        // screen.
        baseNodes = game.scene.nodeCount();
        // Information level, so the "Loading level" and "Destroy level" lines reach the log file
        // that `log()` reads.
        device->getLogger()->setLogLevel(ELL_INFORMATION);
        // Every test begins on the help panel, already faded in.
        showPanel(PanelHelpId);
    }

    static void writeDemonstration(const char* toy, const std::string& scene, const std::string& toys)
    {
        // The temporary stream is flushed and closed at the end of the statement, so the file is
        // complete before anything loads it.
        std::ofstream(demonstrationFile(toy))
            << "<level><scene>" << scene << "</scene><toys>" << toys << "</toys></level>\n";
    }

    void showPanel(s32 id)
    {
        guiManager->setPanel(id);
        // Up to 40 frames of 50 ms, 2 s, until the fade ends and a panel is active; the asserts
        // below catch a panel that never came.
        for (int i = 0; i < 40 && (guiManager->fading() || !guiManager->activePanel); ++i)
            game.frame(50);
        ASSERT_FALSE(guiManager->fading());
        ASSERT_EQ(id, guiManager->activePanel->id);
    }

    gui::IGUIListBox* list() const { return guiManager->panelHelp->toyList; }

    // Where item i of the list is on the screen, scrolling the list with
    // the wheel until it is in view.
    core::position2di itemCentre(int i)
    {
        gui::IGUIListBox* box = list();
        const core::recti area = box->getAbsolutePosition();
        // Row height taken as the font's height of "A" plus 4.
        const s32 itemHeight = static_cast<s32>(guiEnvironment->getSkin()->getFont()->getDimension(L"A").Height) + 4;
        // At most 40 wheel turns before giving up.
        for (int turns = 0; turns < 40; ++turns) {
            s32 scrolled = 0;
            // Scroll offset from the list's scroll bar child; it stays 0 when the list has none.
            for (gui::IGUIElement* child : box->getChildren())
                if (child->getType() == gui::EGUIET_SCROLL_BAR)
                    scrolled = static_cast<gui::IGUIScrollBar*>(child)->getPos();
            // With the list's top at 360, a row height of 18 and no scrolling, item 5 starts at
            // 450 and ends at 468, inside the bottom of 530, so it is in view.
            const s32 top = area.UpperLeftCorner.Y + i * itemHeight - scrolled;
            if (top >= area.UpperLeftCorner.Y && top + itemHeight <= area.LowerRightCorner.Y)
                return core::position2di(area.UpperLeftCorner.X + 30, top + itemHeight / 2);
            SEvent wheel{};
            wheel.EventType = EET_MOUSE_INPUT_EVENT;
            wheel.MouseInput.Event = EMIE_MOUSE_WHEEL;
            wheel.MouseInput.X = area.UpperLeftCorner.X + 30;
            wheel.MouseInput.Y = area.getCenter().Y;
            // Wheel up when the item is above the visible area, down when below.
            wheel.MouseInput.Wheel = top < area.UpperLeftCorner.Y ? 1.f : -1.f;
            device->postEventFromUser(wheel);
        }
        // Records the failure without aborting and returns the list's centre so the caller can
        // still go on.
        ADD_FAILURE() << "item " << i << " never came into view";
        return area.getCenter();
    }

    // Moves, presses and releases over the item, then runs one 16 ms frame so the choice takes
    // effect.
    void choose(const char* toy)
    {
        const core::position2di at = itemCentre(itemOf(toy));
        postMouseEvent(device, EMIE_MOUSE_MOVED, at);
        postMouseEvent(device, EMIE_LMOUSE_PRESSED_DOWN, at);
        postMouseEvent(device, EMIE_LMOUSE_LEFT_UP, at);
        game.frame(16);
    }

    // Counts the running toys of one type.
    static int toysOfType(s32 type)
    {
        int n = 0;
        for (Toy* toy : gameLogic->toyManager->toys)
            n += toy->type == type ? 1 : 0;
        return n;
    }

    // Message boxes are looked for among the children of the root's children, one level below the
    // root.
    static gui::IGUIElement* messageBox()
    {
        for (gui::IGUIElement* modal : guiEnvironment->getRootGUIElement()->getChildren())
            for (gui::IGUIElement* child : modal->getChildren())
                if (child->getType() == gui::EGUIET_MESSAGE_BOX)
                    return child;
        return nullptr;
    }

    static std::string log()
    {
        // Reads the whole log file as one string.
        std::ifstream file("Tolvarium.log");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    LogicScene game;
    u32 baseNodes = 0;
};

TEST_F(HelpPanel, ShowsTheBackButtonAndTheTwelveToysWithNothingRunning)
{
    ASSERT_NE(nullptr, list());
    EXPECT_EQ(core::recti(630, 360, 780, 530), list()->getAbsolutePosition());
    ASSERT_EQ(static_cast<u32>(HelpToyCount), list()->getItemCount());
    EXPECT_EQ(std::wstring(L"blocker"), list()->getListItem(0));
    EXPECT_EQ(std::wstring(L"troy"), list()->getListItem(11));
    EXPECT_EQ(-1, list()->getSelected());
    ASSERT_NE(nullptr, guiManager->panelHelp->backButton);
    EXPECT_EQ(core::recti(630, 548, 780, 590), guiManager->panelHelp->backButton->getAbsolutePosition());
    EXPECT_EQ(LevelNone, levelManager->state);
    EXPECT_TRUE(guiManager->smallLogo->isVisible());
    EXPECT_FALSE(guiManager->backdrop->isVisible());
}

TEST_F(HelpPanel, ChoosingTrapThenTroyReplacesOneDemonstrationWithTheOther)
{
    // Trap's demonstration runs as a help level with its one funnel and balls.
    choose("trap");
    EXPECT_EQ(LevelPlaying, levelManager->state);
    EXPECT_EQ(1, gameLogic->helpLevel);
    EXPECT_EQ(1, toysOfType(ToyFunnel));
    EXPECT_FALSE(gameLogic->toyManager->balls.empty());
    // The balloon comes from the trap's scene section.
    EXPECT_EQ(1u, balloonManager->balloons.size());

    choose("troy");
    EXPECT_EQ(itemOf("troy"), list()->getSelected());
    EXPECT_EQ(2, toysOfType(ToyFunnel)) << "the trap's toys went before the troy's came";
    EXPECT_EQ(1, toysOfType(ToyDistributor));
    EXPECT_TRUE(balloonManager->balloons.empty()) << "the trap's balloon went with it";
    const std::string text = log();
    // The last "Loading level" is troy's; `rfind` from there finds a "Destroy level" at or before
    // it, so the trap was destroyed before troy loaded.
    const size_t troyLoaded = text.rfind("Loading level");
    ASSERT_NE(std::string::npos, troyLoaded);
    EXPECT_NE(std::string::npos, text.rfind("Destroy level", troyLoaded));
}

TEST_F(HelpPanel, ChoosingTheSelectedToyAgainDoesNotRestartIt)
{
    choose("trap");
    // Toy ids taken before the second choice; an unchanged value means no toy was made.
    const int toyIds = nextToyId;
    const std::vector<Toy*> toys = gameLogic->toyManager->toys;
    game.frames(100, 5);
    choose("trap");
    EXPECT_EQ(toyIds, nextToyId) << "no toy was made again";
    // Compares the toy pointers in order, so the same toys still run.
    EXPECT_EQ(toys, gameLogic->toyManager->toys);
}

TEST_F(HelpPanel, EscapeReturnsToTheMainMenuAndLeavesNothingOfTheDemonstration)
{
    choose("trap");
    game.frames(100, 3);
    // After 300 ms the balloon that starts at 0 is shown.
    ASSERT_TRUE(balloonManager->balloons[0]->shown);
    ASSERT_GT(game.scene.nodeCount(), baseNodes);

    SEvent escape{};
    escape.EventType = EET_KEY_INPUT_EVENT;
    escape.KeyInput.Key = KEY_ESCAPE;
    escape.KeyInput.PressedDown = true;
    device->postEventFromUser(escape);
    // Waits until the main menu is the active panel.
    showPanel(PanelMainMenuId);
    EXPECT_EQ(LevelNone, levelManager->state);
    EXPECT_TRUE(gameLogic->toyManager->toys.empty());
    EXPECT_TRUE(gameLogic->toyManager->balls.empty());
    EXPECT_TRUE(balloonManager->balloons.empty());
    EXPECT_EQ(baseNodes, game.scene.nodeCount()) << "no scene node of the demonstration is left";
}

TEST_F(HelpPanel, ADemonstrationCountsNoPointsAndNeverEndsByItself)
{
    const s32 points = userProgress->points();
    choose("troy");
    // In a demonstration neither a gain nor a spend is applied.
    EXPECT_EQ(0, gameLogic->addPoints(25, core::position2di(0, 0)));
    EXPECT_EQ(0, gameLogic->addPoints(-100, core::position2di(0, 0)));
    EXPECT_EQ(points, userProgress->points());
    // No ball anywhere and an open collector: a level of the game is lost at its first check.
    game.frames(500, 20);
    EXPECT_EQ(LevelPlaying, levelManager->state);
    EXPECT_EQ(PanelHelpId, guiManager->activePanel->id);
    EXPECT_FALSE(guiManager->fading());
}

// A demonstration that cannot be played runs no level at all: the player
// is told, as for a level of the game, and may choose again.
TEST_F(HelpPanel, ADemonstrationThatCannotBePlayedIsRefusedWithAMessage)
{
    // The clone's has a funnel and a distributor but nothing to fill.
    writeDemonstration("clone", "", "<distributor x=\"-10\" y=\"20\" z=\"0\" ball=\"2\" type=\"red\"/>"
                                    "<funnel x=\"0\" y=\"5\" z=\"0\"/>");
    // Blocker has no demonstration file written, so it cannot be opened; clone has one but no
    // collector.
    const struct {
        const char* toy;
        const char* logged;
    } refused[] = {{"blocker", "level_help_blocker.xml could not be loaded (cannot open"},
                   {"clone", "level_help_clone.xml could not be loaded (no collector could be made)"}};
    // Node count of the help screen with no demonstration.
    const u32 helpNodes = game.scene.nodeCount();
    for (const auto& r : refused) {
        SCOPED_TRACE(r.toy);
        // Trap is chosen first so the refusal must also take the running demonstration away.
        choose("trap");
        choose(r.toy);
        EXPECT_EQ(LevelNone, levelManager->state);
        EXPECT_TRUE(gameLogic->toyManager->toys.empty()) << "the trap's went, and nothing came";
        EXPECT_EQ(helpNodes, game.scene.nodeCount());
        EXPECT_NE(std::string::npos, log().find(r.logged));
        EXPECT_EQ(PanelHelpId, guiManager->activePanel->id);
        gui::IGUIElement* box = messageBox();
        ASSERT_NE(nullptr, box) << "the player is told";
        // Removes the message so the next choice's clicks reach the list.
        box->remove();
        game.frames(500, 20);
        EXPECT_EQ(LevelNone, levelManager->state) << "nothing runs on by itself";
    }
    choose("trap");
    EXPECT_EQ(1, toysOfType(ToyFunnel)) << "the next choice plays as usual";
}

TEST_F(HelpPanel, APressOnTheListDoesNotTakeTheBallBehindIt)
{
    // A demonstration whose offered ball lies behind the list on screen.
    const core::recti area = list()->getAbsolutePosition();
    // A ray through the list's centre, cut with the z = 0 plane, gives the point of the scene
    // behind the list.
    const core::line3df ray = collisionManager->getRayFromScreenCoordinates(area.getCenter());
    core::vector3df behind;
    ASSERT_TRUE(core::plane3df(core::vector3df(0, 0, 0), core::vector3df(0, 0, -1))
                    .getIntersectionWithLine(ray.start, ray.getVector(), behind));
    std::ostringstream toys;
    // The distributor goes 9.5 above that point, where the offered ball comes to rest below it.
    toys << "<distributor x=\"" << behind.X << "\" y=\"" << behind.Y + 9.5f << "\" z=\"0\" ball=\"1\" type=\"red\"/>"
         << "<collector x=\"-60\" y=\"-40\" z=\"0\" slot1=\"red\"" << OtherSlotsUnused << "/>";
    // Written under the mag's name so the list has an item that loads it.
    writeDemonstration("mag", "", toys.str());
    choose("mag");
    ASSERT_EQ(1, toysOfType(ToyDistributor));
    Distributor* distributor = static_cast<Distributor*>(gameLogic->toyManager->toys[0]);
    const core::position2di ball = game.screenOf(distributor->column[0]->getPosition());
    // Confirms the ball is on screen inside the list before the press.
    ASSERT_TRUE(area.isPointInside(ball));

    postMouseEvent(device, EMIE_MOUSE_MOVED, ball);
    postMouseEvent(device, EMIE_LMOUSE_PRESSED_DOWN, ball);
    EXPECT_FALSE(gameLogic->toyDragger->dragging) << "the press was the list's";
    // Release, so no press is left pending.
    postMouseEvent(device, EMIE_LMOUSE_LEFT_UP, ball);
}

}  // namespace
