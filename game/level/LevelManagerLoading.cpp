// Building a running level from a level file: the reader checks the file
// and hands over a plain description; here it becomes scene nodes, bodies
// and toys.
#include "level/LevelManager.h"

#include <cstdio>
#include <string>
#include <btBulletDynamicsCommon.h>
#include "play/CameraController.h"
#include "play/GameLogic.h"
#include "gui/BalloonManager.h"
#include "app/EngineLog.h"
#include "app/Globals.h"
#include "format/ImageFile.h"
#include "format/ToyMeshes.h"
#include "level/LevelFile.h"
#include "app/LogSink.h"
#include "extensions/CWaterSurface.h"
#include "play/Physics.h"
#include "Types.h"
#include "platform/DataLookup.h"
#include "platform/Random.h"
#include "toys/Ball.h"
#include "toys/Subtoy.h"
#include "toys/Toy.h"
#include "toys/ToyFactory.h"
#include "toys/ToyManager.h"

using namespace irr;

namespace {

const c8* const SoccerBallMesh = "Data/Mesh/soccerball.X";

// Ties a clock, detector or switch to the toy it triggers, or a gate to
// its teleport.
void attach(Toy* parent, Toy* subtoy)
{
    if (subtoy->type == ToyTeleportGate) {
        parent->link(subtoy);
        return;
    }
    if (Subtoy* signaller = dynamic_cast<Subtoy*>(subtoy))
        signaller->attachTo(parent);
}

void addLand(const tolvar::LevelLand& land, std::vector<scene::ISceneNode*>& lands)
{
    if (!config || config->graphicsDetail <= 0 || !sceneManager)
        return;
    scene::IAnimatedMesh* globe = Toy::loadMesh(tolvar::LandMesh);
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
    scene::IAnimatedMesh* soccer = Toy::loadMesh(SoccerBallMesh);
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

// An image the level names: only a regular data file (a pipe under that
// name would block a reader for ever, a path outside the data folder is no
// file of the game's), and its header checked before the engine's decoder
// reads it. A file missing or refused leaves the level without it, and the
// log says which and why. The texture is the level's to give back when it ends.
video::ITexture* levelTexture(LevelTextures& textures, const std::string& path)
{
    if (path.empty() || !device)
        return nullptr;
    const std::string file = tolvar::findDataFile(path);
    if (file.empty()) {
        logLine("Image " + path + " not loaded: no such regular file in the data folder", ELL_WARNING);
        return nullptr;
    }
    return textures.load(device, file);
}

void addWater(const tolvar::LevelWater& item, scene::ISceneNode*& water, LevelTextures& textures)
{
    // Water is drawn with a shader that exists only beside the post-processing kit.
    if (!effectHandler || !videoDriver || videoDriver->getDriverType() != video::EDT_OPENGL)
        return;
    video::ITexture* texture = levelTexture(textures, item.texture);
    // The reader keeps one water per level; a replaced surface must not outlive the level.
    if (water)
        water->remove();
    water = new CWaterSurface(texture, core::vector3df(0.f, -60.f, 0.f), 25.f);
}

// The file's text is single-byte: each byte becomes the character of the same value.
void addBalloon(const tolvar::LevelBalloon& balloon)
{
    if (!balloonManager)
        return;
    std::wstring text;
    for (unsigned char c : balloon.text)
        text += static_cast<wchar_t>(c);
    balloonManager->addBalloon(balloon.kind, balloon.worldToScreen ? 1 : 0, balloon.x, balloon.y, balloon.duration,
                               balloon.start, text.c_str());
}

}  // namespace

bool LevelManager::loadLevel(const c8* path)
{
    logLine("Loading level", ELL_INFORMATION);
    refusal.clear();
    meshRefused = tolvar::MeshRefusal();
    meshRefusedBy.clear();
    // What the last level's textures kept in use then has had frames to let go of.
    textures.release(videoDriver, sceneManager);
    if (!path) {
        refusal = "no level file named";
        return false;
    }
    tolvar::LevelDescription level;
    if (!tolvar::readLevelFile(path, level, tolvar::engineLog())) {
        refusal = level.why;
        return false;
    }
    loadScene(level.scene);
    loadToys(level.toys);
    // A toy, subtoy or ball left out for want of its mesh leaves another
    // level than the one written: one that cannot be won (no painter), is
    // lost at once (no ball) or is won without its puzzle (its five-slot
    // collector gone). The install is at fault then, and the player is told
    // which of its files to rebuild. A level is won when every collector is
    // full, so one without a collector (an empty file reads as one) could
    // only be won without a ball played. Neither is a level to play.
    if (!meshRefused.file.empty())
        refusal = "its " + meshRefusedBy + " could not be made (" + meshRefused.file + ": " + meshRefused.why + ")";
    else if (!holdsCollector())
        refusal = "no collector could be made";
    if (!refusal.empty()) {
        logLine(std::string(path) + ": " + refusal + ", so the level cannot be played", ELL_WARNING);
        destroyLevel();
        return false;
    }
    return true;
}

Toy* LevelManager::makeLevelToy(const tolvar::LevelToy& entry, const ToyContext& context)
{
    const bool refusedBefore = !meshRefused.file.empty();
    Toy* toy = makeToy(entry, context, &meshRefused);
    if (!refusedBefore && !meshRefused.file.empty()) {
        const tolvar::ToyKind* kind = tolvar::toyKindOf(entry.type);
        meshRefusedBy = kind ? kind->element : "toy";
    }
    return toy;
}

bool LevelManager::holdsCollector() const
{
    if (!gameLogic || !gameLogic->toyManager)
        return false;
    for (const Toy* toy : gameLogic->toyManager->toys)
        if (toy->type == ToyCollector)
            return true;
    return false;
}

void LevelManager::loadScene(const std::vector<tolvar::LevelSceneItem>& scene)
{
    for (const tolvar::LevelSceneItem& item : scene) {
        if (const auto* background = std::get_if<tolvar::LevelBackground>(&item)) {
            if (!sceneManager)
                continue;
            video::ITexture* texture = levelTexture(textures, background->texture);
            // A second background replaces the first; left in the scene it
            // would outlive the level.
            if (skyDome)
                skyDome->remove();
            skyDome = sceneManager->addSkyDomeSceneNode(texture, 16, 8, 0.9f, 2.0f, 1000.f, nullptr, -1);
            skyYaw = static_cast<f32>(tolvar::random() % 32);
        } else if (const auto* waterItem = std::get_if<tolvar::LevelWater>(&item)) {
            addWater(*waterItem, water, textures);
        } else if (const auto* balloon = std::get_if<tolvar::LevelBalloon>(&item)) {
            addBalloon(*balloon);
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
    if (!gameLogic || !gameLogic->toyManager)
        return true;
    const ToyContext context = gameLogic->toyContext();
    for (const tolvar::LevelToy& entry : toys) {
        Toy* toy = makeLevelToy(entry, context);
        if (!toy)
            continue;
        // A holder's subtoys stand right before or right after it in the
        // toy manager's list, as its kind says.
        const tolvar::ToyKind* kind = tolvar::toyKindOf(entry.type);
        const bool subtoysFirst = kind && kind->place == tolvar::KindPlace::HolderSubtoysBefore;
        if (subtoysFirst)
            loadSubtoys(entry, toy);
        context.toys->add(toy);
        if (!subtoysFirst)
            loadSubtoys(entry, toy);
    }
    // Every level is played with balls, most of them made only when a
    // distributor offers one or a clone splits one: a ball mesh that cannot
    // be loaded must refuse the level now, not lose it at the first offer.
    if (meshRefused.file.empty() && !Ball::loadBallMesh(&meshRefused))
        meshRefusedBy = "ball";
    return true;
}

bool LevelManager::loadSubtoys(const tolvar::LevelToy& element, Toy* parent)
{
    const ToyContext context = gameLogic->toyContext();
    for (const tolvar::LevelToy& entry : element.subtoys) {
        Toy* subtoy = makeLevelToy(entry, context);
        if (!subtoy)
            continue;
        attach(parent, subtoy);
        context.toys->add(subtoy);
    }
    return true;
}
