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
        // Funnel: origin at rim height, inner rim half-width 5.5, spout down to -8.
        {"Data/Mesh/Funnel.x",     3,      0,     true,    aabbox3df(-6.4f, -8, -6.4f, 6.4f, 0.35f, 6.4f), 0.05f},
        // Distributor: column of balls at (0, -7 + 2i), cradle floor at -10.5.
        {"Data/Mesh/distributor.x", 3,     0,     true,    aabbox3df(-2.5f, -11, -2.5f, 2.5f, 10.3f, 2.5f), 0.05f},
        {"Data/Mesh/distributor_add.x", 1, 26,    true,    aabbox3df(1.15f, 10.3f, -1.15f, 2.7f, 12.5f, -0.85f), 0.05f, 0, {{0, 25}}},
        // Collector: tube floor at -10, mouth 3 to each side up to +6.
        {"Data/Mesh/Collector.x",  2,      0,     true,    aabbox3df(-3.5f, -10.5f, -1.65f, 3.5f, 6, 1.65f), 0.05f},
        // Slot meshes: exactly one buffer per slot, slot i at y = -9 + 2i.
        {"Data/Mesh/collector_slot_one.X",   1, 0, true, aabbox3df(-0.85f, -9.85f, -1.3f, 0.85f, -8.15f, -1.3f), 0.01f},
        {"Data/Mesh/collector_slot_two.X",   2, 0, true, aabbox3df(-0.85f, -9.85f, -1.3f, 0.85f, -6.15f, -1.3f), 0.01f},
        {"Data/Mesh/collector_slot_three.X", 3, 0, true, aabbox3df(-0.85f, -9.85f, -1.3f, 0.85f, -4.15f, -1.3f), 0.01f},
        {"Data/Mesh/collector_slot_four.X",  4, 0, true, aabbox3df(-0.85f, -9.85f, -1.3f, 0.85f, -2.15f, -1.3f), 0.01f},
        {"Data/Mesh/collector_slot_five.X",  5, 0, true, aabbox3df(-0.85f, -9.85f, -1.3f, 0.85f, -0.15f, -1.3f), 0.01f},
    };
    return table;
}
