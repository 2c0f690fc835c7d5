#pragma once
// A catalogue level started headless through the game's own path: the toy
// tests' world (null driver, stopped clock, the level manager with its
// physics and game logic), the game's configuration, the level loader and
// the game logic's start (distributors stack their balls and offer the
// first). Frames run the level manager's update on the stepped clock.
#include <string>
#include <vector>
#include <irrlicht.h>
#include "common/ToyWorld.h"

class Ball;
class Collector;
class Distributor;
class Funnel;
class Switch;

class LevelScene {
public:
    LevelScene();
    ~LevelScene();
    LevelScene(const LevelScene&) = delete;
    LevelScene& operator=(const LevelScene&) = delete;

    // False when the level does not load.
    bool load(const std::string& path);
    // The offered ball of that colour carried over the funnel and let go
    // there, as a drag ends; null when no such ball is offered.
    Ball* drop(irr::s32 colour, Funnel* funnel);
    // The switch flipped as a click does, then frames of frameMs until the
    // switch and the toy it controls have come to rest (at most 10 s).
    void click(Switch* lever, irr::u32 frameMs);
    // One frame of the game: the level's update, then the scene's animation.
    void frame(irr::u32 ms);

    std::vector<Funnel*> funnels;           // file order, as the runner numbers them
    std::vector<Collector*> collectors;     // file order
    std::vector<Distributor*> distributors;
    std::vector<Switch*> switches;          // file order, as the runner numbers them

private:
    ToyWorld world;
};
