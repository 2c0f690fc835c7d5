#include "MeshContracts.h"

using irr::core::aabbox3df;

const std::vector<MeshContract>& meshContracts()
{
    static const std::vector<MeshContract> table = {
        // path                    buffers frames textured box                                       tolerance
        {"Data/Mesh/ball.x",       1,      0,     true,    aabbox3df(-1, -1, -1, 1, 1, 1),          0.001f, 1.0f},
        {"Data/Mesh/soccerball.X", 1,      0,     true,    aabbox3df(-2.5f, -2.5f, -2.5f, 2.5f, 2.5f, 2.5f), 0.001f, 2.5f},
        // The land's physics is a box 30 x 20 whose top is the node's height:
        // the top must fill it and stay at 0.
        {"Data/Mesh/globe.x",      2,      0,     true,    aabbox3df(-15, -11, -10, 15, 0, 10),     0.05f},
    };
    return table;
}
