#pragma once
// Owns what lasts for the whole run of the game's 3D world (the physics
// world, the game logic, the orbiting lights), holds the running level's
// scene items and state, and runs one level frame per active frame.
#include <string>
#include <vector>
#include <irrlicht.h>
#include "format/MeshFile.h"
#include "level/LevelFile.h"
#include "level/LevelTextures.h"

class Toy;
struct ToyContext;

class LevelManager {
public:
    LevelManager() = default;
    ~LevelManager();
    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    bool init();
    // Only while the level is Playing or Finished.
    void update(irr::u32 deltaMs, irr::u32 nowMs);
    void destroyLevel();
    void onRightMouseDown();
    void addOrbitingLight(const irr::core::vector3df& centre, irr::f32 radius);
    // Puts the program's random generator back where init left it. Called as
    // a level starts, so that the level draws the same numbers (its sky, its
    // decorations, its clocks' first frames) in every play, whatever ran before.
    void restartRandomSequence();

    // Level loading (LevelManagerLoading.cpp), from the description the level
    // file reader makes. False when the file could not be read, when a toy,
    // a subtoy or the ball could not be made because a mesh file of the game
    // is missing or damaged (the level would play without its puzzle), or
    // when no collector could be made (no level to win then): nothing is
    // left built, and `refusal` says why.
    bool loadLevel(const irr::c8* path);
    void loadScene(const std::vector<tolvar::LevelSceneItem>& scene);
    bool loadToys(const std::vector<tolvar::LevelToy>& toys);
    bool loadSubtoys(const tolvar::LevelToy& element, Toy* parent);
    // Whether the running level has a collector, the one toy a level is won by.
    bool holdsCollector() const;

    irr::scene::ISceneNode* skyDome = nullptr;
    irr::f32 skyYaw = 0.f;
    irr::scene::ISceneNode* water = nullptr;
    irr::s32 state = 0;
    std::vector<irr::scene::ISceneNode*> lands;
    // Why the last loadLevel returned false, for the log and the level
    // runner; empty after a level was built.
    std::string refusal;
    // The first mesh file of the game, in the level's toy order, that kept a
    // toy, a subtoy or the ball of the last level loaded from being made, and
    // why it was refused; empty when none did. The level was refused then,
    // and the player is told which file to rebuild.
    tolvar::MeshRefusal meshRefused;
    // The generator's seed for every level of the run, chosen by init.
    unsigned int randomSeed = 1;

private:
    // makeToy, noting the first mesh refusal and what it kept from being made.
    Toy* makeLevelToy(const tolvar::LevelToy& entry, const ToyContext& context);
    // The level file's word for what `meshRefused` kept from being made.
    std::string meshRefusedBy;
    // What the level's own images added to the driver, given back as it ends.
    LevelTextures textures;
};
