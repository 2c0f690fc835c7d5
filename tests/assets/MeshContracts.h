// What the game's code requires of each generated mesh. Each toy adds its
// rows to the table in MeshContracts.cpp.
#pragma once

#include <irrlicht/irrlicht.h>

#include <utility>
#include <vector>

// A sphere no triangle of the mesh may reach into at a frame: where a ball
// must fit (a clone's spots, a chute, a mag's hold point, a doper's rests).
// As a held spot: some triangle reaches into it (a door, a pin is there).
struct FreeSpot {
    irr::core::vector3df centre;
    float radius;
    int frame = 0;
};

struct MeshContract {
    const char* path;
    unsigned buffers;          // buffer i is body i, in this order
    unsigned frames;           // frame count the engine reports (0 for static meshes)
    bool textured;             // every buffer carries a texture on layer 0
    // Box of all buffers at frame 0, each face within tolerance.
    irr::core::aabbox3df box;
    float boxTolerance;
    // When above 0: every vertex lies this far from the origin (balls).
    float sphereRadius = 0;
    // Frame pairs whose poses must match exactly (rest poses of a cycle).
    std::vector<std::pair<int, int>> samePoses = {};
    std::vector<FreeSpot> freeSpots = {};
    std::vector<FreeSpot> heldSpots = {};
    // Frame pairs whose poses differ only by whole quarter turns about the
    // part's own z axis: a four-fold rotor that maps onto itself.
    std::vector<std::pair<int, int>> quarterTurnPoses = {};
};

const std::vector<MeshContract>& meshContracts();
