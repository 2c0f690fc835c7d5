/*
 * Checks how the level manager builds a level from a file: toys in document order with their
 * balls, the scene's sky, area, floor and land decorations drawn from a seeded random sequence,
 * water that needs the post-processing kit, and refusals. Each test writes a small XML level to
 * "level.xml", loads it, then reads the toy manager, the scene graph's root children, physics
 * bodies, the camera area and the refusal text. A refused load must leave no toys, balls, bodies,
 * sky or nodes, and `refusal` and `meshRefused.file` name the cause. SetUp writes the fixture
 * meshes the loader opens for these toys and lands.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include "play/CameraController.h"
#include "play/GameLogic.h"
#include "app/Globals.h"
#include "level/LevelManager.h"
#include "LogicScene.h"
#include "play/Physics.h"
#include "Types.h"
#include "platform/EffectHandler.h"
#include "platform/Random.h"
#include "toys/Ball.h"
#include "toys/Collector.h"
#include "toys/Distributor.h"
#include "toys/ToyManager.h"

using namespace irr;

namespace {

// The game plays no level without a collector: the scene's tests load one
// beside what they look at.
const std::string OneCollector = "<toys><collector x=\"60\" y=\"-40\" z=\"0\" slot1=\"red\" slot2=\"unknown\" "
                                 "slot3=\"unknown\" slot4=\"unknown\" slot5=\"unknown\"/></toys>";

class Loading : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Meshes for the globe, soccer ball, two-slot collector, short track and back join, so
        // these load without the real data.
        writeFixtureMesh("Data/Mesh/globe.x", {{"Globe", {-15, -2, -10}, {15, 0, 10}, {}}});
        writeFixtureMesh("Data/Mesh/soccerball.X", {{"Soccer", {-1, -1, -1}, {1, 1, 1}, {}}});
        writeFixtureMesh("Data/Mesh/collector_slot_two.X",
                         {{"SlotA", {-1, 0, -1}, {1, 1, 1}, {}}, {"SlotB", {-1, 2, -1}, {1, 3, 1}, {}}});
        writeFixtureMesh("Data/Mesh/track_short.x", {{"Track", {-6, -1, -2}, {6, 0, 2}, {}}});
        writeFixtureMesh("Data/Mesh/join_back.X", {{"Join", {-2, -2, -2}, {2, 2, 2}, {}}});
    }

    bool load(const std::string& body)
    {
        // Wraps the body in a level element after an XML declaration.
        std::ofstream("level.xml") << "<?xml version=\"1.0\"?>\n<level>" << body << "</level>\n";
        return levelManager->loadLevel("level.xml");
    }

    // Scene nodes below the root while a level of one collector runs.
    size_t nodesWithOneCollector()
    {
        // An EXPECT rather than an ASSERT, since the ASSERT macros need a function returning void.
        EXPECT_TRUE(load(OneCollector));
        // Counted while the level runs; the level is destroyed so the caller starts with none.
        const size_t nodes = sceneManager->getRootSceneNode()->getChildren().size();
        levelManager->destroyLevel();
        return nodes;
    }

    u32 nodesOfType(scene::ESCENE_NODE_TYPE type) const
    {
        u32 n = 0;
        // Only the root's direct children are counted.
        for (scene::ISceneNode* node : sceneManager->getRootSceneNode()->getChildren())
            n += node->getType() == type ? 1 : 0;
        return n;
    }

    LogicScene game;
};

TEST_F(Loading, ToysComeInDocumentOrderWithTheirBallsAndUnknownKindsAreSkipped)
{
    // Windmill is an unknown kind, the trap stands vertical and the second collector has no slots,
    // so these three are skipped.
    ASSERT_TRUE(load("<toys>"
                     "<distributor x=\"-10\" y=\"20\" z=\"0\" ball=\"3\" type=\"green\"/>"
                     "<windmill x=\"0\" y=\"0\" z=\"0\" type=\"up\"/>"
                     "<funnel x=\"0\" y=\"5\" z=\"0\"/>"
                     "<collector x=\"0\" y=\"-12\" z=\"0\" slot1=\"green\" slot2=\"unknown\" slot3=\"red\" slot4=\"unknown\" slot5=\"unknown\"/>"
                     "<track x=\"4\" y=\"-2\" z=\"0\" type=\"tracksmall\" orientation=\"right\"/>"
                     "<join x=\"-4\" y=\"-2\" z=\"0\" type=\"back\" orientation=\"right\"/>"
                     "<trap x=\"-4\" y=\"-2\" z=\"0\" orientation=\"vertical\"/>"
                     "<collector x=\"9\" y=\"-12\" z=\"0\" slot1=\"unknown\" slot2=\"unknown\" slot3=\"unknown\" slot4=\"unknown\" slot5=\"unknown\"/>"
                     "</toys>"))
        << levelManager->refusal;
    const std::vector<Toy*>& toys = gameLogic->toyManager->toys;
    // Five of the eight elements become toys.
    ASSERT_EQ(5u, toys.size())
        << "no toy is a windmill; no trap stands upright, no collector is without slots";
    const s32 types[] = {ToyDistributor, ToyFunnel, ToyCollector, ToyTrack, ToyJoin};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(types[i], toys[i]->type) << i;
    // A right orientation turns the toy 180 degrees about y.
    EXPECT_EQ(core::vector3df(0, 180, 0), toys[3]->node->getRotation()) << "a right track is turned";
    EXPECT_EQ(core::vector3df(4, -2, 0), toys[3]->getPosition());
    EXPECT_EQ(core::vector3df(0, 180, 0), toys[4]->node->getRotation());
    EXPECT_EQ(core::vector3df(0, 5, 0), toys[1]->getPosition());

    const Distributor* distributor = static_cast<Distributor*>(toys[0]);
    EXPECT_EQ(BallGreen, distributor->ballColor);
    EXPECT_EQ(3, distributor->ballCount);
    ASSERT_EQ(3u, gameLogic->toyManager->balls.size());
    // The distributor's balls are made with it, in its colour.
    EXPECT_EQ(BallGreen, static_cast<Ball*>(gameLogic->toyManager->balls[0])->colour);

    const Collector* collector = static_cast<Collector*>(toys[2]);
    // slot1 green and slot3 red give two slots, kept in order with the unknown ones left out.
    ASSERT_EQ(2, collector->slotCount);
    EXPECT_EQ(BallGreen, collector->slots[0]);
    EXPECT_EQ(BallRed, collector->slots[1]);
}

// The temporary folder holds none of their meshes: each refuses the level,
// naming its file, and a toy left out for its mesh (the painter with its
// spray, the mag with its clock) leaves no node behind.
TEST_F(Loading, BallChangersWithoutTheirMeshesRefuseTheLevelAndLeaveNothing)
{
    const size_t nodesBefore = sceneManager->getRootSceneNode()->getChildren().size();
    const struct {
        const char* toy;
        const char* mesh;
    } cases[] = {
        {"<painter x=\"0\" y=\"0\" z=\"0\" type=\"red\"/>", "Data/Mesh/painter.x"},
        {"<clone x=\"0\" y=\"10\" z=\"0\"/>", "Data/Mesh/clone.x"},
        {"<mag x=\"10\" y=\"0\" z=\"0\"><clock x=\"10\" y=\"5\" z=\"0\" duration=\"2\"/></mag>", "Data/Mesh/mag.x"},
        {"<destroyer x=\"-10\" y=\"0\" z=\"0\" orientation=\"left\"/>", "Data/Mesh/destroyer.x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toy);
        // Each toy is loaded beside one collector, so its own missing mesh is what refuses the
        // level.
        EXPECT_FALSE(load(std::string("<toys>") + c.toy + "</toys>" + OneCollector));
        EXPECT_EQ(c.mesh, levelManager->meshRefused.file) << levelManager->refusal;
        EXPECT_TRUE(gameLogic->toyManager->toys.empty());
        EXPECT_EQ(nodesBefore, sceneManager->getRootSceneNode()->getChildren().size())
            << "a toy left out left a node in the scene";
    }
}

TEST_F(Loading, TheSceneGivesSkyAreaFloorAndDecorationsFromTheRandomSequence)
{
    struct Case {
        int graphicsDetail;
        f32 floorBefore;
        f32 floorAfter;
        u32 landBodies;
    };
    // With detail 1, a floor of -60 becomes 5 while 10 stays 10 and both lands get physics bodies;
    // with detail 0 the floor and bodies stay as they were.
    const Case cases[] = {{1, -60.f, 5.f, 2}, {1, 10.f, 10.f, 2}, {0, -60.f, -60.f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "detail " << c.graphicsDetail << " floor " << c.floorBefore);
        config->graphicsDetail = c.graphicsDetail;
        gameLogic->floorY = c.floorBefore;
        // Sky domes already there, as the menu may have one.
        const u32 menuSkies = nodesOfType(scene::ESNT_SKY_DOME);
        // The same seed is set again below to replay the loader's draws.
        tolvar::seedRandom(4);
        ASSERT_TRUE(load("<scene><background file=\"\"/>"
                         "<area width=\"60\" height=\"40\"/>"
                         "<land x=\"3\" y=\"5\"/><land x=\"-40\" y=\"-20\"/></scene>" + OneCollector));
        EXPECT_EQ(menuSkies + 1, nodesOfType(scene::ESNT_SKY_DOME));
        // A 60 by 40 area gives ±30 in x, ±20 in y and ±0.005 in z.
        EXPECT_EQ(core::vector3df(-30, -20, -0.005f), cameraController->areaMin);
        EXPECT_EQ(core::vector3df(30, 20, 0.005f), cameraController->areaMax);
        EXPECT_FLOAT_EQ(c.floorAfter, gameLogic->floorY);
        EXPECT_EQ(c.landBodies, physics->bodies.size());

        // The same draws, in the loader's order: the sky's angle, then per
        // land one draw for the decoration and five more when it is placed
        // (with this seed: the first land has one, the second none).
        tolvar::seedRandom(4);
        const f32 yaw = static_cast<f32>(tolvar::random() % 32);
        EXPECT_FLOAT_EQ(yaw, levelManager->skyYaw);
        size_t expectedLands = 0;
        // Lands are built only at a detail above 0.
        for (int land = 0; land < 2 && c.graphicsDetail > 0; ++land) {
            ++expectedLands;
            // A draw of 1 out of 4 gives the land a decoration.
            if (tolvar::random() % 4 != 1)
                continue;
            // Two offsets from 0 to 15, then three angles from 0 to 359.
            const int a = tolvar::random() % 16, b = tolvar::random() % 16;
            const int cc = tolvar::random() % 360, d = tolvar::random() % 360, e = tolvar::random() % 360;
            ASSERT_LT(expectedLands, levelManager->lands.size());
            const scene::ISceneNode* soccer = levelManager->lands[expectedLands++];
            const f32 x = land == 0 ? 3.f : -40.f, y = land == 0 ? 5.f : -20.f;
            // For the first land with a = 3 and b = 10 the soccer ball is at (5, 7.5, -5).
            EXPECT_EQ(core::vector3df(x - 8 + b, y + 2.5f, static_cast<f32>(a - 8)), soccer->getPosition());
            // The three angle draws are used in reverse order.
            EXPECT_EQ(core::vector3df(static_cast<f32>(e), static_cast<f32>(d), static_cast<f32>(cc)),
                      soccer->getRotation());
        }
        EXPECT_EQ(expectedLands, levelManager->lands.size());
        levelManager->destroyLevel();
        // Destroying the level removes its sky dome.
        EXPECT_EQ(menuSkies, nodesOfType(scene::ESNT_SKY_DOME));
    }
}

TEST_F(Loading, WaterNeedsThePostProcessingKitOnOpenGL)
{
    // Without the kit, and with a kit on a driver other than OpenGL, the
    // water shader does not exist: the level is built without its water.
    const size_t nodes = nodesWithOneCollector();
    // A kit on the test's null driver, sized 800 by 600.
    EffectHandler kitOnNullDriver(device, core::dimension2du(800, 600));
    // Once with no kit, once with the kit on a driver that is not OpenGL.
    for (EffectHandler* kit : {static_cast<EffectHandler*>(nullptr), &kitOnNullDriver}) {
        effectHandler = kit;
        ASSERT_TRUE(load("<scene><water file=\"Data/Texture/water-lagoon.png\"/></scene>" + OneCollector));
        EXPECT_EQ(nullptr, levelManager->water);
        // Same node count as a level with only its collector.
        EXPECT_EQ(nodes, sceneManager->getRootSceneNode()->getChildren().size());
        levelManager->destroyLevel();
    }
    // Clears the global so later tests run with no kit.
    effectHandler = nullptr;
}

// A level is won by filling its collectors: one with none made could only
// be won without a ball played, so it is refused, and what it had built goes.
TEST_F(Loading, ALevelWithoutACollectorIsRefusedAndLeavesNothing)
{
    // Detail 1, so the land makes bodies and nodes that the refusal must take away again.
    config->graphicsDetail = 1;
    const size_t nodes = sceneManager->getRootSceneNode()->getChildren().size();
    const std::string machine = "<scene><background file=\"\"/><land x=\"0\" y=\"-20\"/></scene>"
                                "<toys><distributor x=\"-10\" y=\"20\" z=\"0\" ball=\"3\" type=\"red\"/>"
                                "<funnel x=\"0\" y=\"5\" z=\"0\"/></toys>";
    // The collector's mesh as an install may have it: gone, or cut short.
    enum class Mesh { Whole, Missing, CutShort };
    const struct {
        const char* what;
        std::string body;
        Mesh mesh;
        const char* refusal;
    } cases[] = {
        {"an empty level", "", Mesh::Whole, "no collector could be made"},
        {"a machine with nothing to fill", machine, Mesh::Whole, "no collector could be made"},
        {"its collector's mesh missing", machine + OneCollector, Mesh::Missing,
         "its collector could not be made (Data/Mesh/Collector.x: not found)"},
        {"its collector's mesh cut short", machine + OneCollector, Mesh::CutShort,
         "its collector could not be made (Data/Mesh/Collector.x: cut short in the face list of mesh BoxMesh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // `std::remove` returns 0 once the file is gone.
        if (c.mesh == Mesh::Missing)
            ASSERT_EQ(0, std::remove("Data/Mesh/Collector.x"));
        if (c.mesh == Mesh::CutShort) {
            // Writes a whole mesh, then cuts it 20 characters before its MeshNormals section,
            // which the expected refusal places in the face list.
            writeFixtureMesh("Data/Mesh/Collector.x", {{"Box", {-3, -1, -2}, {3, 0, 2}, {}}});
            const std::string whole = readTextFile("Data/Mesh/Collector.x");
            writeTextFile("Data/Mesh/Collector.x", whole.substr(0, whole.find("MeshNormals") - 20));
        }
        EXPECT_FALSE(load(c.body));
        // A find at 0 means the refusal begins with the expected text.
        EXPECT_EQ(0u, levelManager->refusal.find(c.refusal)) << levelManager->refusal;
        // Only a broken collector mesh is named; the whole-mesh cases leave the name empty.
        EXPECT_EQ(c.mesh == Mesh::Whole ? "" : "Data/Mesh/Collector.x", levelManager->meshRefused.file)
            << "the mesh the player is told to rebuild";
        EXPECT_TRUE(gameLogic->toyManager->toys.empty());
        EXPECT_TRUE(gameLogic->toyManager->balls.empty());
        EXPECT_EQ(nullptr, levelManager->skyDome);
        EXPECT_TRUE(levelManager->lands.empty());
        EXPECT_TRUE(physics->bodies.empty());
        EXPECT_EQ(nodes, sceneManager->getRootSceneNode()->getChildren().size());
    }
}

TEST_F(Loading, AFileThatCannotBeReadBuildsNothing)
{
    // The element is left unclosed, so the file cannot be parsed.
    std::ofstream("broken.xml") << "<level><toys><funnel x=\"0\"";
    EXPECT_FALSE(levelManager->loadLevel("broken.xml"));
    EXPECT_FALSE(levelManager->loadLevel("missing.xml"));
    // For a file that cannot be opened, the refusal is exactly "cannot open" and its name.
    EXPECT_EQ("cannot open missing.xml", levelManager->refusal);
    EXPECT_TRUE(gameLogic->toyManager->toys.empty());
    EXPECT_EQ(nullptr, levelManager->skyDome);
}

}  // namespace
