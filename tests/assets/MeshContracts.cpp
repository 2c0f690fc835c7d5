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
        // Funnel: origin at rim height, inner rim half-width 5.5, spout down to -11.5.
        {"Data/Mesh/Funnel.x",     3,      0,     true,    aabbox3df(-6.4f, -11.5f, -6.4f, 6.4f, 0.35f, 6.4f), 0.05f},
        // Distributor: column of balls at (0, -7 + 2i), offered ball resting at -9.5 in a cone.
        {"Data/Mesh/distributor.x", 3,     0,     true,    aabbox3df(-2.4f, -11.25f, -2.4f, 2.4f, 11.1f, 2.4f), 0.05f},
        {"Data/Mesh/distributor_add.x", 1, 26,    true,    aabbox3df(1.15f, 11.1f, -1.15f, 2.7f, 13.3f, -0.85f), 0.05f, 0, {{0, 25}}},
        // Collector: tube floor at -10, mouth 3 to each side up to +6.
        {"Data/Mesh/Collector.x",  2,      0,     true,    aabbox3df(-3.5f, -10.5f, -1.55f, 3.5f, 6, 1.55f), 0.05f},
        // Slot meshes: exactly one buffer per slot, slot i at y = -9 + 2i: a tile on
        // the back wall and a badge beside each side wall.
        {"Data/Mesh/collector_slot_one.X",   1, 0, true, aabbox3df(-3.5f, -9.95f, -1.6f, 3.5f, -8.05f, 0.75f), 0.01f},
        {"Data/Mesh/collector_slot_two.X",   2, 0, true, aabbox3df(-3.5f, -9.95f, -1.6f, 3.5f, -6.05f, 0.75f), 0.01f},
        {"Data/Mesh/collector_slot_three.X", 3, 0, true, aabbox3df(-3.5f, -9.95f, -1.6f, 3.5f, -4.05f, 0.75f), 0.01f},
        {"Data/Mesh/collector_slot_four.X",  4, 0, true, aabbox3df(-3.5f, -9.95f, -1.6f, 3.5f, -2.05f, 0.75f), 0.01f},
        {"Data/Mesh/collector_slot_five.X",  5, 0, true, aabbox3df(-3.5f, -9.95f, -1.6f, 3.5f, -0.05f, 0.75f), 0.01f},
        // Tracks: channel (or trough), then trim or post. Placement numbers in
        // tools/assetgen/README.md rest on these sizes.
        {"Data/Mesh/track_tiny.X",    2, 0, true, aabbox3df(-3.198f, -0.673f, -1.62f, 3.037f, 1.963f, 1.62f), 0.01f},
        {"Data/Mesh/track_short.x",   2, 0, true, aabbox3df(-5.198f, -0.923f, -1.62f, 5.037f, 2.213f, 1.62f), 0.01f},
        {"Data/Mesh/track_normal.x",  2, 0, true, aabbox3df(-8.198f, -1.298f, -1.62f, 8.037f, 2.588f, 1.62f), 0.01f},
        {"Data/Mesh/track_long.x",    2, 0, true, aabbox3df(-12.198f, -1.798f, -1.62f, 12.037f, 3.088f, 1.62f), 0.01f},
        {"Data/Mesh/track_row_tiny.X", 2, 0, true, aabbox3df(-3.198f, -0.673f, -1.62f, 3.037f, 1.963f, 1.62f), 0.01f},
        {"Data/Mesh/track_row_short.X", 2, 0, true, aabbox3df(-5.198f, -0.923f, -1.62f, 5.037f, 2.213f, 1.62f), 0.01f},
        {"Data/Mesh/track_row_normal.X", 2, 0, true, aabbox3df(-8.198f, -1.298f, -1.62f, 8.037f, 2.588f, 1.62f), 0.01f},
        {"Data/Mesh/track_row_long.X", 2, 0, true, aabbox3df(-12.198f, -1.798f, -1.62f, 12.037f, 3.088f, 1.62f), 0.01f},
        {"Data/Mesh/spiral_short.X",  2, 0, true, aabbox3df(-7.332f, -6.985f, -1.624f, 4.624f, 3.249f, 7.624f), 0.01f},
        {"Data/Mesh/spiral_big.X",    2, 0, true, aabbox3df(-8.251f, -10.773f, -1.621f, 5.62f, 3.037f, 9.62f), 0.01f},
        // Joins: mouth, chute (spout), trim.
        {"Data/Mesh/join_mirror.X",   3, 0, true, aabbox3df(-4.42f, -4, -1.62f, 4.42f, 3.2f, 1.62f), 0.01f},
        {"Data/Mesh/join_back.X",     3, 0, true, aabbox3df(-1.54f, -4, -1.62f, 3.42f, 3.2f, 1.62f), 0.01f},
        {"Data/Mesh/join_edge.X",     3, 0, true, aabbox3df(-5.54f, -4, -1.62f, 3.42f, 3.2f, 1.62f), 0.01f},
        {"Data/Mesh/join_edge_mirror.X", 3, 0, true, aabbox3df(-3.42f, -4, -1.62f, 5.54f, 3.2f, 1.62f), 0.01f},
        {"Data/Mesh/join_block.X",    3, 0, true, aabbox3df(-3.02f, -3, -1.62f, 3.02f, 2.2f, 1.62f), 0.01f},
        {"Data/Mesh/join_cone.X",     3, 0, true, aabbox3df(-4.52f, -4, -3.95f, 3.95f, 3.2f, 3.95f), 0.01f},
        {"Data/Mesh/join_cone_mirror.X", 3, 0, true, aabbox3df(-3.95f, -4, -3.95f, 4.52f, 3.2f, 3.95f), 0.01f},
        {"Data/Mesh/join_sopo.X",     3, 0, true, aabbox3df(-5.92f, -5, -1.62f, 5.92f, 4.2f, 1.62f), 0.01f},
        // Teleport: gate and exit are rings round their origin, body-less. The
        // ball shows at rest on the exit's origin and drops out of its open
        // bottom; the gate flies it to its centre, in front of the swirl.
        {"Data/Mesh/teleport_in.X",   2, 0, true, aabbox3df(-2.75f, -2.75f, -0.35f, 2.75f, 2.75f, 1.1f), 0.02f, 0, {},
         {{{0, 0, 0}, 0.97f, 0}}},
        {"Data/Mesh/teleport_out.X",  2, 0, true, aabbox3df(-2.75f, -2.3f, -0.5f, 2.75f, 2.75f, 1.1f), 0.02f, 0, {},
         {{{0, 0, 0}, 0.97f, 0}, {{0, -2.5f, 0}, 0.97f, 0}, {{0, -4, 0}, 0.97f, 0}}},
        // Doper: frame, floor, bars, then left door, right door, left flap,
        // right flap. The first ball rests at (0, -1), under the trigger height
        // 0; the second on it at (0, 1), under 2. The doors hold them until
        // frame 30, then open the way out to each side.
        {"Data/Mesh/doper.x",         7, 46, true, aabbox3df(-2.7f, -2.3f, -1.75f, 2.7f, 4.4f, 1.75f), 0.05f, 0,
         {{0, 45}},
         {{{0, -1, 0}, 0.97f, 0}, {{0, 1, 0}, 0.97f, 0}, {{0, -1, 0}, 0.97f, 15}, {{0, 1, 0}, 0.97f, 15}, {{1.8f, -1, 0}, 0.97f, 30}, {{-1.8f, 1, 0}, 0.97f, 30}, {{0, 1, 0}, 0.97f, 30}},
         {{{1.8f, -1, 0}, 0.9f, 15}, {{-1.8f, 1, 0}, 0.9f, 15}}},
        {"Data/Mesh/doper_add.x",     1, 46, true, aabbox3df(-0.9f, 3.5f, 1.6f, 0.9f, 5.3f, 1.9f), 0.05f, 0, {{0, 45}}},
        // Pinpoint (left): channel, front pin (x -2.4), back pin (x 1.3), on
        // both sides of the centre line x = 0. A first ball waits at -1.2, a
        // second at 2.5; floor y = x / 8.
        {"Data/Mesh/pinpoint.x",      3, 46, true, aabbox3df(-5.17f, -2.1f, -1.6f, 5, 2.03f, 1.6f), 0.05f, 0, {{0, 45}},
         {{{-1.2f, 0.86f, 0}, 0.97f, 0}, {{1.3f, 1.1725f, 0}, 0.97f, 0}, {{2.5f, 1.3225f, 0}, 0.97f, 15}, {{-1.2f, 0.86f, 0}, 0.97f, 15}, {{-2.4f, 0.71f, 0}, 0.97f, 30}},
         {{{-2.4f, 0.71f, 0}, 0.9f, 0}, {{1.3f, 1.1725f, 0}, 0.9f, 15}, {{1.3f, 1.1725f, 0}, 0.9f, 30}}},
        {"Data/Mesh/pinpoint_add.x",  2, 46, true, aabbox3df(-2.7f, 1.0f, 1.3f, 1.6f, 1.6f, 1.55f), 0.05f, 0, {{0, 45}}},
        {"Data/Mesh/pinpoint_mirror.X", 3, 46, true, aabbox3df(-5, -2.1f, -1.6f, 5.17f, 2.03f, 1.6f), 0.05f, 0, {{0, 45}},
         {{{1.2f, 0.86f, 0}, 0.97f, 0}, {{-1.3f, 1.1725f, 0}, 0.97f, 0}, {{-2.5f, 1.3225f, 0}, 0.97f, 15}, {{1.2f, 0.86f, 0}, 0.97f, 15}, {{2.4f, 0.71f, 0}, 0.97f, 30}},
         {{{2.4f, 0.71f, 0}, 0.9f, 0}, {{-1.3f, 1.1725f, 0}, 0.9f, 15}, {{-1.3f, 1.1725f, 0}, 0.9f, 30}}},
        {"Data/Mesh/pinpoint_mirror_add.X", 2, 46, true, aabbox3df(-1.6f, 1.0f, 1.3f, 2.7f, 1.6f, 1.55f), 0.05f, 0,
         {{0, 45}}},
        // Mag: no bodies, so its box is the game's; the hold point at the
        // origin between the poles, clear for the ball; the field ring loops.
        {"Data/Mesh/mag.x", 4, 48, true, aabbox3df(-3.25f, -3.25f, -1, 3.25f, 4.6f, 0.6f), 0.01f, 0, {{0, 48}},
         {{{0, 0, 0}, 1.05f}}},
        // Clone: the two spots where the balls appear, over outward floors,
        // and the chute the ball comes down.
        {"Data/Mesh/clone.x", 4, 0, true, aabbox3df(-7.45f, -7.5f, -1.65f, 7.45f, 4.2f, 1.65f), 0.01f, 0, {},
         {{{-3, -2.5f, 0}, 1.05f}, {{3, -2.5f, 0}, 1.05f}, {{0, 1, 0}, 1.05f}, {{0, 3, 0}, 1.05f}}},
        {"Data/Mesh/clone_add.x", 3, 36, true, aabbox3df(-6.1f, 2, -0.52f, 6.1f, 4.1f, 1.6f), 0.01f},
        // Painter: the vertical chute through the spray, and the spray's way
        // from the nozzle tip at (-7, 0, 0) through the chute's windows.
        {"Data/Mesh/painter.x", 5, 0, true, aabbox3df(-9.8f, -4.3f, -1.6f, 9, 4.5f, 2), 0.01f, 0, {},
         {{{0, 4, 0}, 1.05f}, {{0, 2, 0}, 1.05f}, {{0, 0, 0}, 1.05f}, {{0, -2, 0}, 1.05f}, {{0, -4, 0}, 1.05f},
          {{-6.6f, 0, 0}, 0.35f}, {{-4, 0, 0}, 0.5f}, {{-1.4f, 0, 0}, 0.5f}, {{1.4f, 0, 0}, 0.5f},
          {{4, 0, 0}, 0.5f}, {{7.8f, 0, 0}, 0.5f}}},
        {"Data/Mesh/painter_add.x", 1, 32, true, aabbox3df(-9.3f, 2.4f, -0.6f, -8.1f, 3, 0.6f), 0.01f, 0, {{0, 32}}},
        // Destroyer: no bodies; origin on the kill line, the ball's way
        // through it clear under the drum.
        {"Data/Mesh/destroyer.x", 5, 24, true, aabbox3df(-2.6f, -2.4f, -2.26f, 2.6f, 3.913f, 2.2f), 0.01f, 0, {{0, 24}},
         {{{-4, 0, 0}, 1.0f}, {{-2, 0, 0}, 1.0f}, {{0, 0, 0}, 1.0f}, {{2, 0, 0}, 1.0f}, {{4, 0, 0}, 1.0f}}},
        {"Data/Mesh/destroyer_mirror.x", 5, 24, true, aabbox3df(-2.6f, -2.4f, -2.26f, 2.6f, 3.913f, 2.2f), 0.01f, 0, {{0, 24}},
         {{{-4, 0, 0}, 1.0f}, {{-2, 0, 0}, 1.0f}, {{0, 0, 0}, 1.0f}, {{2, 0, 0}, 1.0f}, {{4, 0, 0}, 1.0f}}},
        // Subtoys have no bodies: the node's box is their box, and it always
        // holds the origin, so each origin lies inside. Switch: block, slot,
        // then the lever's rod and knob; thrown over 0..15, back over 15..30.
        {"Data/Mesh/Switch.x",        4, 31, true, aabbox3df(-2.05f, -1.4f, -1, 2, 3.21f, 1), 0.02f, 0, {{0, 30}}},
        // Clock: face, case, hand; one turn of the hand over 0..100.
        {"Data/Mesh/Clock.x",         3, 101, true, aabbox3df(-2.8f, -2.8f, -0.47f, 2.8f, 2.8f, 0.4f), 0.02f, 0, {{0, 100}}},
        // Detectors: heads, lenses, trim; the box is what senses balls and
        // reaches the beam's ends, 6 either side along it.
        {"Data/Mesh/detector.x",      3, 0, true, aabbox3df(-0.76f, -6, -0.76f, 0.76f, 6, 0.76f), 0.01f},
        {"Data/Mesh/detector_vert.x", 3, 0, true, aabbox3df(-6, -0.76f, -0.76f, 6, 0.76f, 0.76f), 0.01f},
        // Moving machines: static buffers first, the moving part last; rest
        // poses and the ends of each played loop held by samePoses. Boxes at
        // frame 0 (pose A, closed, at rest).
        {"Data/Mesh/separator.x",     4, 61, true, aabbox3df(-6.44f, -5, -1.6f, 6.44f, 3.5f, 1.6f), 0.01f, 0, {{0, 60}}},
        {"Data/Mesh/separator_add.x", 1, 61, true, aabbox3df(-1.331f, 1.772f, 1, 0.037f, 2.533f, 1.28f), 0.01f, 0, {{0, 60}}},
        {"Data/Mesh/sepblock.x",      3, 61, true, aabbox3df(-3.6f, -6, -1.6f, 3.6f, 2.5f, 1.6f), 0.01f, 0, {{0, 60}}},
        {"Data/Mesh/sepblock_add.x",  1, 61, true, aabbox3df(1.85f, 1.25f, 1, 3.4f, 1.95f, 1.3f), 0.01f, 0, {{0, 60}}},
        {"Data/Mesh/Trap.x",          4, 51, true, aabbox3df(-8.54f, -6.2f, -1.62f, 6.037f, 2.338f, 1.62f), 0.01f, 0, {{0, 50}}},
        {"Data/Mesh/Trap_add.x",      1, 51, true, aabbox3df(-2.847f, -0.66f, -1.92f, -1.096f, 0.035f, -1.62f), 0.01f, 0, {{0, 50}}},
        {"Data/Mesh/trap_mirror.X",   4, 51, true, aabbox3df(-6.037f, -6.2f, -1.62f, 8.54f, 2.338f, 1.62f), 0.01f, 0, {{0, 50}}},
        {"Data/Mesh/trap_mirror_add.X", 1, 51, true, aabbox3df(1.096f, -0.66f, -1.92f, 2.847f, 0.035f, -1.62f), 0.01f, 0, {{0, 50}}},
        {"Data/Mesh/troy.X",          4, 61, true, aabbox3df(-8.44f, -5, -1.6f, 8.44f, 3.5f, 1.9f), 0.01f, 0, {{0, 60}}},
        {"Data/Mesh/troy_mirror.X",   4, 61, true, aabbox3df(-8.44f, -5, -1.6f, 8.44f, 3.5f, 1.9f), 0.01f, 0, {{0, 60}}},
        {"Data/Mesh/troy_add.x",      1, 61, true, aabbox3df(-0.7f, -0.756f, -2.26f, 0.7f, 0.456f, -1.91f), 0.01f, 0, {{0, 60}}},
        {"Data/Mesh/blocker.X",       4, 101, true, aabbox3df(-5.314f, -3.6f, -1.62f, 5.059f, 4.2f, 1.95f), 0.01f, 0, {{0, 100}}},
        {"Data/Mesh/blocker_add.x",   1, 101, true, aabbox3df(-1, 3.6f, 1.5f, 1.2f, 4.2f, 1.65f), 0.01f, 0, {{0, 100}}},
        {"Data/Mesh/blocker_mirror.X", 4, 101, true, aabbox3df(-5.059f, -3.6f, -1.62f, 5.314f, 4.2f, 1.95f), 0.01f, 0, {{0, 100}}},
        {"Data/Mesh/blocker_mirror_add.x", 1, 101, true, aabbox3df(-1.2f, 3.6f, 1.5f, 1, 4.2f, 1.65f), 0.01f, 0, {{0, 100}}},
        // Rounder: each step is a quarter turn of a rotor that maps onto itself.
        {"Data/Mesh/rounder.X",       3, 201, true, aabbox3df(-4.6f, -6.5f, -1.6f, 4.6f, 4.35f, 1.6f), 0.01f, 0, {{0, 200}}, {}, {}, {{0, 100}}},
        {"Data/Mesh/rounder_add.x",   1, 201, true, aabbox3df(-1.1f, -1.1f, -1.6f, 1.1f, 1.1f, -1.32f), 0.01f, 0, {{0, 200}}, {}, {}, {{0, 100}}},
        // Mills loop their whole animation: the last frame is the first (up), or
        // half a turn on, which maps the eight-bladed wheel onto itself (skew).
        {"Data/Mesh/millup.x",        3, 201, true, aabbox3df(-10.943f, -7.75f, -1.3f, 10.192f, 7.75f, 1.9f), 0.01f, 0, {{0, 200}}},
        {"Data/Mesh/millup_add.x",    1, 201, true, aabbox3df(-1.3f, -1.206f, -1.6f, 1.3f, 1.206f, -1.32f), 0.01f, 0, {{0, 200}}},
        {"Data/Mesh/millup_mirror.x", 3, 201, true, aabbox3df(-10.192f, -7.75f, -1.3f, 10.943f, 7.75f, 1.9f), 0.01f, 0, {{0, 200}}},
        {"Data/Mesh/millup_mirror_add.x", 1, 201, true, aabbox3df(-1.3f, -1.206f, -1.6f, 1.3f, 1.206f, -1.32f), 0.01f, 0, {{0, 200}}},
        {"Data/Mesh/Mill.x",          3, 101, true, aabbox3df(-10.943f, -7.75f, -1.3f, 10.192f, 7.75f, 1.9f), 0.01f, 0, {}, {}, {}, {{0, 100}}},
        {"Data/Mesh/Mill_add.x",      1, 101, true, aabbox3df(-1.3f, -1.206f, -1.6f, 1.3f, 1.206f, -1.32f), 0.01f, 0, {}, {}, {}, {{0, 100}}},
        {"Data/Mesh/Mill_mirror.x",   3, 101, true, aabbox3df(-10.192f, -7.75f, -1.3f, 10.943f, 7.75f, 1.9f), 0.01f, 0, {}, {}, {}, {{0, 100}}},
        {"Data/Mesh/Mill_mirror_add.x", 1, 101, true, aabbox3df(-1.3f, -1.206f, -1.6f, 1.3f, 1.206f, -1.32f), 0.01f, 0, {}, {}, {}, {{0, 100}}},
    };
    return table;
}
