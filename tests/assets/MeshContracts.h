// What the game's code requires of each generated mesh. Each toy adds its
// rows to the table in MeshContracts.cpp.
#pragma once

#include <irrlicht/irrlicht.h>

#include <utility>
#include <vector>

// A place a ball of radius 1 takes in a pose: free (nothing of the mesh
// within 0.97 of the centre: the ball fits, resting or passing) or held
// (the mesh reaches within 0.9 of it: a wall, pin or door is there).
struct BallSpot {
    int frame;
    irr::core::vector3df centre;
    bool free;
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
    std::vector<BallSpot> ballSpots = {};
};

const std::vector<MeshContract>& meshContracts();
