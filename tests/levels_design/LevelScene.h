#pragma once
// A catalogue level built into a RealScene the way the level loader builds
// it (each toy created, placed with a body sync, handed to the toy manager),
// and started as the game logic starts a level: distributors stack their
// balls and offer the first one.
#include <string>
#include <vector>
#include <irrlicht.h>
#include "LevelFile.h"

class Collector;
class Distributor;
class Funnel;
class RealScene;

struct LevelScene {
    // False when the file does not read or a toy does not create.
    bool build(RealScene& scene, const std::string& path);

    tolvar::LevelDescription description;
    std::vector<Funnel*> funnels;           // file order, as the runner numbers them
    std::vector<Collector*> collectors;     // file order
    std::vector<Distributor*> distributors;
};
