// A level's own pictures are given back to the driver when the level ends,
// so that levels tried one after another do not add up; what anything
// outside the level still draws with stays, and no node or cached mesh is
// left naming a texture that was given back. Played headless through the
// runner's game, as the game starts user levels, so the sanitizers see it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <functional>
#include <memory>
#include <string>
#include "GameSession.h"
#include "LevelTextureChecks.h"
#include "app/Globals.h"
#include "common/GameProcess.h"
#include "common/StepFrame.h"
#include "common/TempFolder.h"
#include "gui/GuiManager.h"
#include "gui/PanelUserLevel.h"
#include "level/LevelManager.h"
#include "level/UserProgress.h"
#include "Types.h"

using namespace irr;
using textures::texturesNamed;

namespace {

// Levels of their own (the example level under another sky) and pictures
// of their own, in a working folder like the player's.
class LevelTextures : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string picture = readTextFile("Data/Texture/bolt.png");
        ASSERT_GT(picture.size(), 100u) << "the images are not generated; run the build";
        // Written before the game starts: the data folder is listed as it is mounted.
        for (const char* name : {"own-a", "own-b", "shown", "drawn"}) {
            writeTextFile(game.file("Data/UserLevels/") + name + ".png", picture);
            addLevel(name, std::string("Data/UserLevels/") + name + ".png");
        }
        addLevel("menu-sky", "Data/Texture/sky-two.png");
        addLevel("funnel-sky", "Data/Texture/funnel-cone.png");
        char cwd[4096];
        ASSERT_TRUE(::getcwd(cwd, sizeof cwd));
        previousFolder = cwd;
        ASSERT_EQ(0, ::chdir(game.folder.path.c_str()));
        session = std::make_unique<runner::GameSession>(scratch.path);
        ASSERT_TRUE(session->ready());
    }
    void TearDown() override
    {
        session.reset();
        if (!previousFolder.empty()) {
            EXPECT_EQ(0, ::chdir(previousFolder.c_str()));
        }
    }

    void addLevel(const std::string& name, const std::string& sky)
    {
        writeTextFile(game.file("Data/UserLevels/" + name + ".xml"), textures::levelWithSky(sky));
    }

    // The level played briefly, as the level list starts it, and ended as
    // the game panel's menu button ends it.
    void play(const std::string& name)
    {
        runner::Script idle;
        idle.settleMs = 200;
        const runner::Outcome outcome = session->play("", -1, "Data/UserLevels/" + name + ".xml", idle, 16);
        ASSERT_EQ("", outcome.refused);
        ASSERT_EQ("", outcome.error);
        ASSERT_EQ(LevelNone, levelManager->state);
    }

    static video::ITexture* sky()
    {
        return levelManager->skyDome ? levelManager->skyDome->getMaterial(0).getTexture(0) : nullptr;
    }

    static std::string skyName()
    {
        video::ITexture* texture = sky();
        return texture ? texture->getName().getPath().c_str() : "no texture";
    }

    GameFolder game;
    TempFolder scratch;
    std::string previousFolder;
    std::unique_ptr<runner::GameSession> session;
};

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(LevelTextures, ALevelsOwnPictureGoesBackWhenItEndsAndComesBackForAReplay)
{
    std::vector<std::string> skies;
    session->whilePlaying = [&] { skies.push_back(skyName()); };
    const char* const order[] = {"own-a", "own-b", "own-a"};
    u32 texturesAfterFirst = 0;
    for (const char* level : order) {
        SCOPED_TRACE(level);
        play(level);
        EXPECT_EQ(0, texturesNamed(std::string(level) + ".png")) << "the level's sky is still held";
        EXPECT_EQ("", textures::textureGivenBackButDrawn());
        // The game's own textures the first level loaded stay for the next.
        if (!texturesAfterFirst)
            texturesAfterFirst = videoDriver->getTextureCount();
        EXPECT_EQ(texturesAfterFirst, videoDriver->getTextureCount());
    }
    ASSERT_EQ(3u, skies.size());
    for (size_t i = 0; i < skies.size(); ++i)
        EXPECT_TRUE(endsWith(skies[i], std::string(order[i]) + ".png")) << "play " << i << " had " << skies[i];

    // Back at the menu, its sky and its pictures draw as before.
    guiManager->setPanel(PanelMainMenuId);
    for (int frame = 0; frame < 120; ++frame)
        stepFrame(16);
    EXPECT_EQ(1, texturesNamed("sky-two.png"));
    EXPECT_EQ("", textures::textureGivenBackButDrawn());
}

// A picture the level named that something else uses is not given back; once
// that lets go of it, the end of the next level gives it back.
TEST_F(LevelTextures, APictureSomethingElseStillUsesStays)
{
    scene::ISceneNode* outside = nullptr;
    gui::IGUIImage* image = nullptr;
    const struct Case {
        const char* what;
        const char* level;
        const char* picture;
        std::function<void(video::ITexture*)> use;  // while the level plays
        std::function<void()> letGo;                 // after it ended
        int heldAfterNextLevel;
    } cases[] = {
        // First: no other level of the session has loaded the funnel yet.
        {"a texture the mesh of a toy of the level names", "funnel-sky", "funnel-cone.png",
         [](video::ITexture* texture) {
             bool named = false;
             scene::IMeshCache* meshes = sceneManager->getMeshCache();
             for (u32 m = 0; m < meshes->getMeshCount(); ++m)
                 for (u32 b = 0; b < meshes->getMeshByIndex(m)->getMeshBufferCount(); ++b)
                     named = named || meshes->getMeshByIndex(m)->getMeshBuffer(b)->getMaterial().getTexture(0) ==
                                          texture;
             EXPECT_TRUE(named) << "the funnel's mesh draws with a texture of its own, not the sky's";
         },
         nullptr, 1},
        {"the menu's sky", "menu-sky", "sky-two.png", nullptr, nullptr, 1},
        {"a picture a GUI image shows", "shown", "shown.png",
         [&](video::ITexture* texture) { image = guiEnvironment->addImage(texture, core::position2di(0, 0)); },
         [&] { image->remove(); }, 0},
        {"a picture a node that outlives the level draws", "drawn", "drawn.png",
         [&](video::ITexture* texture) {
             outside = sceneManager->addBillboardSceneNode();
             outside->setMaterialTexture(0, texture);
         },
         [&] { outside->remove(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool heldBefore = texturesNamed(c.picture) == 1;
        ASSERT_EQ(std::string(c.picture) == "sky-two.png", heldBefore);
        session->whilePlaying = [&] {
            ASSERT_TRUE(endsWith(skyName(), c.picture)) << skyName();
            if (c.use)
                c.use(sky());
        };
        play(c.level);
        EXPECT_EQ(1, texturesNamed(c.picture)) << "given back while in use";
        EXPECT_EQ("", textures::textureGivenBackButDrawn());
        session->whilePlaying = nullptr;
        if (c.letGo)
            c.letGo();
        play("own-a");
        EXPECT_EQ(c.heldAfterNextLevel, texturesNamed(c.picture));
        EXPECT_EQ("", textures::textureGivenBackButDrawn());
    }
}

// A level and its picture copied into the data folder while the game runs,
// after the mount: the user level list, opened as the player opens it,
// shows the level, and the level plays with its sky (named in another
// letter case, as levels made elsewhere name their files). The engine's
// archive lists the picture too: the engine asks it whether a file exists
// before it loads a mesh's textures.
TEST_F(LevelTextures, ALevelCopiedInWhileTheGameRunsPlaysWithItsPictureOnceTheListShowsIt)
{
    writeTextFile("Data/Texture/Copied-Sky.png", readTextFile("Data/Texture/bolt.png"));
    addLevel("copied", "data/texture/copied-sky.png");
    guiManager->setPanel(PanelUserLevelsId);
    for (int frame = 0; frame < 120; ++frame)
        stepFrame(16);
    const size_t listed = guiManager->panelUserLevel->chestButtons.size();
    bool shown = false;
    for (size_t n = 0; n < listed; ++n)
        shown = shown || userProgress->getUserLevelName(static_cast<s32>(n)) == std::wstring(L"copied");
    EXPECT_TRUE(shown) << "the list has no chest for the copied level";
    EXPECT_TRUE(device->getFileSystem()->existFile("DATA/TEXTURE/COPIED-SKY.PNG"));

    std::string played;
    session->whilePlaying = [&] { played = skyName(); };
    play("copied");
    EXPECT_TRUE(endsWith(played, "/Copied-Sky.png")) << "the level played under " << played;
}

}  // namespace
