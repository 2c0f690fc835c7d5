// The game panel's top bar over every level: the three icons in the top left
// corner and the points in the top right corner must leave every toy of the
// home view uncovered, at both screen sizes the game ships for, in every
// language. Each level is started as the game starts it (headless, under
// the null driver at that screen size, with no frame run), the camera stands
// at its home view, and each toy's nodes and each waiting ball are projected
// through the game's camera onto the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include "app/Config.h"
#include "app/Globals.h"
#include "app/StateManager.h"
#include "common/GameStart.h"
#include "common/TempFolder.h"
#include "game/Types.h"
#include "gui/GuiManager.h"
#include "gui/PanelGame.h"
#include "gui/TextManager.h"
#include "level/LevelManager.h"
#include "level/UserProgress.h"
#include "play/CameraController.h"
#include "play/GameLogic.h"
#include "text/Language.h"
#include "toys/Toy.h"
#include "toys/ToyManager.h"

using namespace irr;

namespace {

const char* const Catalogue = "Data/Levels/Levels.xml";
const char* const UserExample = "example.xml";
const s32 LanguageCount = 4;

struct ScreenSize {
    u32 width, height;
};
const ScreenSize Sizes[] = {{1024, 768}, {800, 600}};

struct BarPiece {
    std::string name;
    core::recti rect;
};

// Where every node stands, as drawing the scene would work it out.
void placeNodes(scene::ISceneNode* node)
{
    node->updateAbsolutePosition();
    for (scene::ISceneNode* child : node->getChildren())
        placeNodes(child);
}

// One game at one screen size, started as the program starts it, with its
// log and savegame in a scratch folder and no sound.
class Game {
public:
    explicit Game(ScreenSize size)
    {
        SIrrlichtCreationParameters params;
        params.DriverType = video::EDT_NULL;
        params.WindowSize = core::dimension2du(size.width, size.height);
        params.LoggingLevel = ELL_WARNING;
        config = new Config();
        config->soundVolume = 0;
        config->musicVolume = 0;
        device = startGameIn(scratch.path, params);
    }
    ~Game() { endGame(device); }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Starts a level as the level choice does: the game panel's request
    // starts it and shows the panel. The screen before it goes at once
    // rather than through a fade, so no frame of the level runs.
    bool start(s32 mode, s32 level)
    {
        if (levelManager && levelManager->state != LevelNone)
            stateManager->command(CmdDestroyLevel, 0);
        userProgress->mode = mode;
        userProgress->currentLevel = level;
        if (guiManager->activePanel)
            guiManager->activePanel->hide();
        guiManager->activePanel = nullptr;
        guiManager->setPanel(PanelGameId);
        if (!guiManager->activePanel || guiManager->activePanel->id != PanelGameId)
            return false;
        // The start glide ends at the home view.
        cameraController->position = cameraController->destinationPosition = CameraController::HomePosition;
        cameraController->target = cameraController->destinationTarget = core::vector3df(0.f, 0.f, 0.f);
        scene::ICameraSceneNode* camera = cameraController->node;
        camera->setPosition(cameraController->position);
        camera->setTarget(cameraController->target);
        placeNodes(sceneManager->getRootSceneNode());
        // Drawing the camera builds its view from the position and target.
        camera->render();
        return true;
    }

    // The icons and the points text as the panel lays them out, the text by
    // the extent its glyphs take in the panel's font: the widest of the four
    // languages' words and of the ten digits in each of the five places.
    std::vector<BarPiece> barPieces() const
    {
        std::vector<BarPiece> pieces;
        PanelGame* panel = guiManager->panelGame;
        for (gui::IGUIButton* icon : {panel->menuButton, panel->ideaButton, panel->buyButton})
            if (icon)
                pieces.push_back({"icon " + std::to_string(icon->getID()), icon->getAbsolutePosition()});
        TextItem* text = panel->pointsText;
        if (!text || !text->font)
            return pieces;
        core::recti extent;
        bool first = true;
        for (s32 index = 0; index < LanguageCount; ++index) {
            currentLanguage->load(index);
            for (s32 digit = 0; digit <= 9; ++digit) {
                const s32 points = digit * 11111;
                userProgress->changePoints(points - userProgress->points());
                // Forces the rewrite even where the value is the one shown.
                panel->shownPoints = points + 1;
                panel->update(0, 0);
                const core::dimension2du glyphs = text->font->getDimension(text->text);
                const core::recti drawn(text->rect.UpperLeftCorner,
                                        core::dimension2di(static_cast<s32>(glyphs.Width),
                                                           static_cast<s32>(glyphs.Height)));
                if (first) {
                    extent = drawn;
                    first = false;
                } else {
                    extent.addInternalPoint(drawn.UpperLeftCorner);
                    extent.addInternalPoint(drawn.LowerRightCorner);
                }
            }
        }
        currentLanguage->load(config->language);
        pieces.push_back({"points", extent});
        return pieces;
    }

    TempFolder scratch;
    IrrlichtDevice* device = nullptr;
};

// The screen rectangle of a node's box, through the game's camera.
core::recti projectedBox(scene::ISceneNode* node)
{
    const core::aabbox3df box = node->getTransformedBoundingBox();
    core::vector3df corners[8];
    box.getEdges(corners);
    core::recti rect;
    for (int i = 0; i < 8; ++i) {
        const core::position2di at =
            collisionManager->getScreenCoordinatesFrom3DPosition(corners[i], cameraController->node);
        if (i == 0)
            rect = core::recti(at, at);
        else
            rect.addInternalPoint(at);
    }
    return rect;
}

std::string text(const core::recti& r)
{
    return "(" + std::to_string(r.UpperLeftCorner.X) + ", " + std::to_string(r.UpperLeftCorner.Y) + ")-(" +
           std::to_string(r.LowerRightCorner.X) + ", " + std::to_string(r.LowerRightCorner.Y) + ")";
}

// Every toy and ball of the running level that a piece of the bar covers,
// even in part, one line each: the toy, where it stands and where it shows.
std::vector<std::string> coveredToys(const std::vector<BarPiece>& bar)
{
    std::vector<std::string> found;
    std::vector<Toy*> all = gameLogic->toyManager->toys;
    // Balls waiting in a distributor stand out of its top.
    all.insert(all.end(), gameLogic->toyManager->balls.begin(), gameLogic->toyManager->balls.end());
    for (Toy* toy : all) {
        for (scene::ISceneNode* node : {static_cast<scene::ISceneNode*>(toy->node),
                                        static_cast<scene::ISceneNode*>(toy->addNode)}) {
            if (!node)
                continue;
            const core::recti seen = projectedBox(node);
            for (const BarPiece& piece : bar)
                if (seen.isRectCollided(piece.rect))
                    found.push_back("toy " + std::to_string(toy->id) + " (type " + std::to_string(toy->type) +
                                    ", at " + std::to_string(toy->getPosition().X) + ", " +
                                    std::to_string(toy->getPosition().Y) + ") seen in " + text(seen) +
                                    " under the " + piece.name + " " + text(piece.rect));
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += "\n  " + line;
    return all;
}

}  // namespace

TEST(TopBar, LeavesEveryToyOfTheHomeViewUncovered)
{
    for (const ScreenSize size : Sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Game game(size);
        ASSERT_NE(game.device, nullptr);
        ASSERT_TRUE(userProgress->loadCatalogue(Catalogue));
        const std::vector<LevelEntry> levels = userProgress->levels;
        ASSERT_FALSE(levels.empty());
        std::vector<BarPiece> bar;
        for (const LevelEntry& entry : levels) {
            SCOPED_TRACE(entry.filename);
            ASSERT_TRUE(game.start(0, entry.id)) << "the level did not start";
            if (bar.empty()) {
                bar = game.barPieces();
                ASSERT_EQ(bar.size(), 4u) << "three icons and the points, with the game's font";
            }
            const std::vector<std::string> covered = coveredToys(bar);
            EXPECT_TRUE(covered.empty()) << joined(covered);
        }
        // The user level that comes with the game, started from its folder.
        const std::vector<std::string> userLevels = userProgress->userLevelFiles();
        const auto example = std::find(userLevels.begin(), userLevels.end(), UserExample);
        ASSERT_NE(example, userLevels.end());
        SCOPED_TRACE(UserExample);
        ASSERT_TRUE(game.start(1, static_cast<s32>(example - userLevels.begin())));
        const std::vector<std::string> covered = coveredToys(bar);
        EXPECT_TRUE(covered.empty()) << joined(covered);
    }
}

// The measure itself: a toy moved to where the middle of each piece of the
// bar looks onto the play plane is found under that piece, and the points
// text counts as high as the font's line, not the whole rectangle the panel
// draws it in.
TEST(TopBar, FindsAToyStandingUnderEachPiece)
{
    Game game(Sizes[0]);
    ASSERT_NE(game.device, nullptr);
    ASSERT_TRUE(userProgress->loadCatalogue(Catalogue));
    ASSERT_TRUE(game.start(0, userProgress->levels.front().id));
    const std::vector<BarPiece> bar = game.barPieces();
    ASSERT_EQ(bar.size(), 4u);
    const BarPiece& points = bar.back();
    EXPECT_LT(points.rect.getHeight(), 100) << "the glyphs' height, not the panel's rectangle";
    EXPECT_LE(points.rect.LowerRightCorner.X, static_cast<s32>(Sizes[0].width) - 20);
    Toy* toy = gameLogic->toyManager->toys.front();
    for (const BarPiece& piece : bar) {
        SCOPED_TRACE(piece.name);
        const core::line3df ray =
            collisionManager->getRayFromScreenCoordinates(piece.rect.getCenter(), cameraController->node);
        const core::plane3df playPlane(core::vector3df(0.f, 0.f, 0.f), core::vector3df(0.f, 0.f, -1.f));
        core::vector3df hit;
        ASSERT_TRUE(playPlane.getIntersectionWithLine(ray.start, ray.getVector(), hit));
        toy->node->setPosition(hit);
        placeNodes(sceneManager->getRootSceneNode());
        const std::vector<std::string> covered = coveredToys({piece});
        EXPECT_FALSE(covered.empty());
    }
}
