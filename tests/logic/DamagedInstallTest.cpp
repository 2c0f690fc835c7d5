// A level whose toy, subtoy, add or slot mesh, or whose ball, cannot be made
// because a mesh file of the install is missing or damaged is another level
// than the one written (one that cannot be won, is lost at once, or is won
// without its puzzle): it is refused as it starts, naming the file, and
// nothing is recorded. A toy that the level's own values leave out is only
// left out. On a copy of the game's data, never on the checkout's own.
#include <gtest/gtest.h>

#include <filesystem>
#include "LogicScene.h"
#include "app/Config.h"
#include "app/Globals.h"
#include "app/StateManager.h"
#include "level/LevelManager.h"
#include "level/UserProgress.h"
#include "play/GameLogic.h"
#include "text/Language.h"
#include "toys/ToyManager.h"
#include "Types.h"

using namespace irr;
namespace fs = std::filesystem;

namespace {

// The game's meshes, levels and texts, copied from the checkout.
struct Install {
    Install()
    {
        fs::create_directories(folder_.file("Data"));
        for (const char* folder : {"Data/Mesh", "Data/Levels", "Data/Language"})
            fs::copy(repository / folder, folder_.file(folder), fs::copy_options::recursive);
    }
    std::string path(const std::string& file) const { return folder_.file(file); }

    const fs::path repository = fs::current_path();
    TempFolder folder_;
};

// Runs the game in another folder for the life of the object.
struct InFolder {
    explicit InFolder(const std::string& folder) : back(fs::current_path()) { fs::current_path(folder); }
    ~InFolder() { fs::current_path(back); }
    fs::path back;
};

enum class Damage { Missing, CutShort };

std::wstring messageText()
{
    for (gui::IGUIElement* modal : guiEnvironment->getRootGUIElement()->getChildren())
        for (gui::IGUIElement* box : modal->getChildren())
            if (box->getType() == gui::EGUIET_MESSAGE_BOX) {
                std::wstring text;
                for (gui::IGUIElement* child : box->getChildren())
                    if (child->getType() == gui::EGUIET_STATIC_TEXT)
                        text += child->getText();
                return text;
            }
    return L"";
}

// Catalogue level `id` started as the level choice starts it, in a game of
// its own: the engine's mesh cache holds nothing from another case.
struct StartedLevel {
    StartedLevel(const Install& install, s32 id) : inInstall(install.path(""))
    {
        currentLanguage->load(0);
        config->graphicsDetail = 1;  // the lands are built, with their globes
        userProgress->loadCatalogue();
        userProgress->mode = 0;
        userProgress->currentLevel = id;
        savegameBefore = userProgress->savegameText();
        stateManager->command(CmdStartLevel, 0);
    }
    LogicScene game;
    InFolder inInstall;
    std::string savegameBefore;
};

TEST(DamagedInstall, ALevelThatNeedsAMeshOfTheGameThatIsMissingOrDamagedIsRefusedNamingIt)
{
    Install install;
    const struct {
        const char* role;
        std::string mesh;
        s32 level;  // the catalogue id of a level that needs it
    } cases[] = {
        {"the ball", "Data/Mesh/ball.x", 0},
        {"a funnel", "Data/Mesh/Funnel.x", 0},
        {"a distributor", "Data/Mesh/distributor.x", 0},
        {"a painter", "Data/Mesh/painter.x", 8},
        {"a painter's add mesh", "Data/Mesh/painter_add.x", 8},
        {"a subtoy (the clock)", "Data/Mesh/Clock.x", 9},
        {"a five-slot collector's slot mesh", "Data/Mesh/collector_slot_five.X", 4},
    };
    for (const auto& c : cases) {
        const std::string whole = readTextFile(install.path(c.mesh));
        ASSERT_FALSE(whole.empty()) << c.mesh;
        for (const Damage damage : {Damage::Missing, Damage::CutShort}) {
            SCOPED_TRACE(std::string(c.role) + (damage == Damage::Missing ? ", missing" : ", cut short"));
            if (damage == Damage::Missing)
                fs::remove(install.path(c.mesh));
            else
                writeTextFile(install.path(c.mesh), whole.substr(0, whole.size() / 2));
            {
                StartedLevel started(install, c.level);
                EXPECT_EQ(LevelNone, levelManager->state);
                EXPECT_EQ(c.mesh, levelManager->meshRefused.file) << levelManager->refusal;
                EXPECT_NE(std::string::npos, levelManager->refusal.find("(" + c.mesh + ": "))
                    << levelManager->refusal;
                EXPECT_TRUE(gameLogic->toyManager->toys.empty());
                EXPECT_TRUE(gameLogic->toyManager->balls.empty());
                const std::wstring message = messageText();
                EXPECT_NE(std::wstring::npos, message.find(std::wstring(c.mesh.begin(), c.mesh.end()))) << message;
                EXPECT_NE(std::wstring::npos, message.find(L"scripts/play.sh")) << message;
                started.game.frames(100, 100);  // past two end-of-level checks
                EXPECT_EQ(LevelNone, levelManager->state);
                EXPECT_FALSE(userProgress->isCompleted(c.level));
                EXPECT_EQ(started.savegameBefore, userProgress->savegameText()) << "the savegame gains nothing";
            }
            writeTextFile(install.path(c.mesh), whole);
        }
    }
}

// What the level's own values make no toy of is left out, as a level
// editor's slip, and the level plays; so does a decoration of the scene
// that no level needs.
TEST(DamagedInstall, AToyTheLevelsOwnValuesLeaveOutIsLeftOutAndTheLevelPlays)
{
    Install install;
    const std::string level = readTextFile(install.path("Data/Levels/level_01.xml"));
    const size_t toysEnd = level.find("</toys>");
    ASSERT_NE(std::string::npos, toysEnd);
    // A trap is made only facing left or right, a collector only with a slot.
    writeTextFile(install.path("Data/Levels/level_01.xml"),
                  level.substr(0, toysEnd) +
                      "<trap x=\"0\" y=\"0\" z=\"0\" orientation=\"vertical\"/>"
                      "<collector x=\"5\" y=\"0\" z=\"0\" slot1=\"unknown\" slot2=\"unknown\" slot3=\"unknown\" "
                      "slot4=\"unknown\" slot5=\"unknown\"/>" +
                      level.substr(toysEnd));
    // The globe under a land and the soccer ball beside it are decorations.
    fs::remove(install.path("Data/Mesh/globe.x"));
    fs::remove(install.path("Data/Mesh/soccerball.X"));
    size_t toysOfTheLevel = 0;
    {
        // The level as shipped.
        Install shipped;
        StartedLevel started(shipped, 0);
        ASSERT_EQ(LevelPlaying, levelManager->state) << levelManager->refusal;
        toysOfTheLevel = gameLogic->toyManager->toys.size();
    }
    StartedLevel started(install, 0);
    EXPECT_EQ(LevelPlaying, levelManager->state) << levelManager->refusal;
    EXPECT_TRUE(levelManager->refusal.empty()) << levelManager->refusal;
    EXPECT_TRUE(levelManager->meshRefused.file.empty());
    EXPECT_EQ(toysOfTheLevel, gameLogic->toyManager->toys.size()) << "the trap and the collector are left out";
    EXPECT_FALSE(gameLogic->toyManager->balls.empty());
    EXPECT_EQ(L"", messageText());
}

}  // namespace
