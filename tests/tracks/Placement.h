#pragma once
// Where balls enter and leave each track and join, in the toy's own space
// for orientation left (orientation right mirrors every x). The same table
// stands in tools/assetgen/README.md for the level designer; these tests
// hold the meshes to it.
#include <irrlicht.h>

struct TrackPlace {
    irr::s32 kind;
    const char* name;
    // A ball dropped straight down at entryX lands on the floor at entryFloorY.
    irr::f32 entryX, entryFloorY;
    // The open low end: the floor's centre line ends at (exitX, exitFloorY).
    irr::f32 exitX, exitFloorY;
    // How far from z = 0 the way goes (spirals wind out behind the plane).
    irr::f32 maxAbsZ;
};

// Straight pieces and rows fall 1 in 8 through their origin; the entry is
// 1.5 inside the high end's wall.
#define STRAIGHT(kind, name, length)                                                                          \
    {kind, name, (length) / 2.f - 1.5f, ((length) / 2.f - 1.5f) / 8.f, -(length) / 2.f, -(length) / 16.f, 0.f}

const TrackPlace TrackPlaces[] = {
    STRAIGHT(0, "tracksmall", 10),  STRAIGHT(1, "tracklong", 24),   STRAIGHT(2, "tracknormal", 16),
    STRAIGHT(3, "tracktiny", 6),    {4, "spiralshort", 2.5f, 0.531f, -7.f, -5.485f, 6.25f},
    {5, "spiralback", 2.5f, 0.398f, -8.f, -9.273f, 8.25f},
    STRAIGHT(6, "row-normal", 16),  STRAIGHT(7, "row-small", 10),   STRAIGHT(8, "row-long", 24),
    STRAIGHT(9, "row-tiny", 6),
};
#undef STRAIGHT

struct JoinPlace {
    irr::s32 kind;
    irr::s32 orientation;
    const char* name;
    // A track's exit end (its floor's centre line) goes here; the ball
    // arrives rolling away from the side it is on.
    irr::f32 catchX, catchY;
    // The ball falls out of the chute's bottom here, straight down.
    irr::f32 exitX, exitY;
    // Half-width of the mouth that takes balls falling straight in from above (0: none).
    irr::f32 fromAboveHalfWidth;
};

// Every way in of every join mesh: orientation left takes balls from a
// track rolling -x (mouth on +x), right from a track rolling +x.
const JoinPlace JoinPlaces[] = {
    {0, 0, "mirror from +x", 4.f, 3.6f, 0.f, -4.f, 2.5f},
    {0, 1, "mirror from -x", -4.f, 3.6f, 0.f, -4.f, 2.5f},
    {1, 0, "back left", 3.f, 0.7f, 0.f, -4.f, 0.f},
    {1, 1, "back right", -3.f, 0.7f, 0.f, -4.f, 0.f},
    {2, 0, "edge left", 3.f, 0.7f, -4.f, -4.f, 0.f},
    {2, 1, "edge right", -3.f, 0.7f, 4.f, -4.f, 0.f},
    {3, 0, "block from +x", 2.6f, 2.6f, 0.f, -3.f, 1.f},
    {3, 1, "block from -x", -2.6f, 2.6f, 0.f, -3.f, 1.f},
    {4, 0, "cone left", 4.f, 0.7f, 0.f, -4.f, 2.f},
    {4, 1, "cone right", -4.f, 0.7f, 0.f, -4.f, 2.f},
    {5, 0, "sopo from +x", 5.5f, 4.6f, 0.f, -5.f, 4.f},
    {5, 1, "sopo from -x", -5.5f, 4.6f, 0.f, -5.f, 4.f},
};
