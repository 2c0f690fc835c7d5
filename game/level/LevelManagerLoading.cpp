// Building a running level from a level file: the reader checks the file
// and hands over a plain description; here it becomes scene nodes, bodies
// and toys.
#include "level/LevelManager.h"

#include <cstdio>
#include <btBulletDynamicsCommon.h>
#include "play/CameraController.h"
#include "play/GameLogic.h"
#include "app/Globals.h"
#include "level/LevelFile.h"
#include "app/LogSink.h"
#include "play/Physics.h"
#include "Types.h"
#include "platform/DataLookup.h"
#include "platform/Random.h"
#include "toys/Collector.h"
#include "toys/Distributor.h"
#include "toys/Funnel.h"
#include "toys/Join.h"
#include "toys/ToyManager.h"
#include "toys/Track.h"

using namespace irr;

namespace {

const c8* const GlobeMesh = "Data/Mesh/globe.x";
const c8* const SoccerBallMesh = "Data/Mesh/soccerball.X";

void logLine(const c8* text, ELOG_LEVEL level)
{
    if (device)
        device->getLogger()->log(text, level);
}

void logSkippedToy(const c8* what, s32 type, const c8* why)
{
    c8 line[128];
    std::snprintf(line, sizeof line, "Level %s of type %d skipped: %s", what, type, why);
    logLine(line, ELL_WARNING);
}

const c8* const NotYet = "not in this game yet";

ToyManager* levelToys() { return gameLogic ? gameLogic->toyManager : nullptr; }

// The toy when its create succeeds; else it is destroyed as its own class.
template <class T, class... Args>
T* created(T* toy, Args... args)
{
    if (toy->create(args...))
        return toy;
    logSkippedToy("toy", toy->type, "it cannot be made (a missing mesh, or no slots)");
    delete toy;
    return nullptr;
}

// The toy of one description entry, created, or null when its create
// failed or its kind does not exist yet.
Toy* makeToy(const tolvar::LevelToy& d)
{
    switch (d.type) {
    case ToyFunnel:
        return created(new Funnel());
    case ToyDistributor: {
        Distributor* distributor = created(new Distributor());
        if (distributor)
            distributor->ballColor = d.color;
        return distributor;
    }
    case ToyCollector: {
        // The slot mesh depends on the slot count, so the slots come first.
        Collector* collector = new Collector();
        for (int colour : d.slots)
            collector->addSlot(colour);
        return created(collector);
    }
    case ToyTrack:
        return created(new Track(), d.kind, d.orientation);
    case ToyJoin:
        return created(new Join(), d.kind, d.orientation);
    default:
        logSkippedToy("toy", d.type, NotYet);
        return nullptr;
    }
}

void addLand(const tolvar::LevelLand& land, std::vector<scene::ISceneNode*>& lands)
{
    if (!config || config->graphicsDetail <= 0 || !sceneManager)
        return;
    scene::IAnimatedMesh* globe = sceneManager->getMesh(GlobeMesh);
    if (!globe)
        return;
    if (gameLogic && land.y > gameLogic->floorY)
        gameLogic->floorY = land.y;
    scene::IAnimatedMeshSceneNode* node = sceneManager->addAnimatedMeshSceneNode(globe, nullptr, -1);
    node->setPosition(core::vector3df(land.x, land.y, 0.f));
    lands.push_back(node);

    // The floor: a static box whose top face is the globe's top.
    btTransform at;
    at.setIdentity();
    at.setOrigin(btVector3(land.x, land.y - 1.f, 0.f));
    btRigidBody* body = new btRigidBody(0.f, new btDefaultMotionState(at), new btBoxShape(btVector3(15, 1, 10)));
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    if (physics)
        physics->addBody(body);
    else
        delete body;

    // Now and then a soccer ball lies beside the globe, for decoration only.
    if (tolvar::random() % 4 != 1)
        return;
    scene::IAnimatedMesh* soccer = sceneManager->getMesh(SoccerBallMesh);
    if (!soccer)
        return;
    scene::IAnimatedMeshSceneNode* ball = sceneManager->addAnimatedMeshSceneNode(soccer, nullptr, -1);
    lands.push_back(ball);
    const int a = tolvar::random() % 16;
    const int b = tolvar::random() % 16;
    ball->setPosition(core::vector3df(land.x - 8.f + b, land.y + 2.5f, static_cast<f32>(a - 8)));
    const int c = tolvar::random() % 360;
    const int d = tolvar::random() % 360;
    const int e = tolvar::random() % 360;
    ball->setRotation(core::vector3df(static_cast<f32>(e), static_cast<f32>(d), static_cast<f32>(c)));
}

}  // namespace

s32 LevelManager::parseColor(const c8* word) { return tolvar::parseColor(word); }

s32 LevelManager::parseOrientation(const c8* word) { return tolvar::parseOrientation(word); }

bool LevelManager::loadLevel(const c8* path)
{
    logLine("Loading level", ELL_INFORMATION);
    tolvar::LevelDescription level;
    if (!path || !tolvar::readLevelFile(path, level, tolvar::engineLog()))
        return false;
    loadScene(level.scene);
    loadToys(level.toys);
    return true;
}

void LevelManager::loadScene(const std::vector<tolvar::LevelSceneItem>& scene)
{
    for (const tolvar::LevelSceneItem& item : scene) {
        if (const auto* background = std::get_if<tolvar::LevelBackground>(&item)) {
            if (!sceneManager)
                continue;
            // Only a regular data file: a pipe under that name would block the
            // engine's loader for ever.
            const std::string file = tolvar::findDataFile(background->texture);
            video::ITexture* texture = file.empty() || !videoDriver ? nullptr : videoDriver->getTexture(file.c_str());
            // A second background replaces the first; left in the scene it
            // would outlive the level.
            if (skyDome)
                skyDome->remove();
            skyDome = sceneManager->addSkyDomeSceneNode(texture, 16, 8, 0.9f, 2.0f, 1000.f, nullptr, -1);
            skyYaw = static_cast<f32>(tolvar::random() % 32);
        } else if (std::holds_alternative<tolvar::LevelWater>(item)) {
            // Water surfaces need the post-processing kit, which this build does not create.
        } else if (std::holds_alternative<tolvar::LevelBalloon>(item)) {
            // Hint balloons go to balloonManager->addBalloon once the balloon manager exists.
        } else if (const auto* area = std::get_if<tolvar::LevelArea>(&item)) {
            if (cameraController) {
                cameraController->areaMin = core::vector3df(-area->width / 2, -area->height / 2, -0.005f);
                cameraController->areaMax = core::vector3df(area->width / 2, area->height / 2, 0.005f);
            }
        } else if (const auto* land = std::get_if<tolvar::LevelLand>(&item)) {
            addLand(*land, lands);
        }
    }
}

bool LevelManager::loadToys(const std::vector<tolvar::LevelToy>& toys)
{
    ToyManager* manager = levelToys();
    if (!manager)
        return true;
    for (const tolvar::LevelToy& d : toys) {
        Toy* toy = makeToy(d);
        if (!toy)
            continue;
        toy->setPosition(d.position, true);
        manager->add(toy);
        if (d.type == ToyDistributor)
            static_cast<Distributor*>(toy)->createBalls(d.ballCount);
        if (!d.subtoys.empty())
            loadSubtoys(d, toy);
    }
    return true;
}

bool LevelManager::loadSubtoys(const tolvar::LevelToy& element, Toy* parent)
{
    // None of the subtoy classes (clock, detector, switch, gate) is in the
    // game yet. Once they are, each is created, placed at its own world
    // position, attached to the parent and added here.
    (void)parent;
    for (const tolvar::LevelSubtoy& subtoy : element.subtoys)
        logSkippedToy("subtoy", subtoy.type, NotYet);
    return true;
}
