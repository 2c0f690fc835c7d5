#pragma once
// Where the game's frames spend their time, summed since the last reset.
// The frame functions and the physics step add to it; the benchmark reads
// it. Two clock reads per part and frame are all it costs.
#include <chrono>

struct FrameCosts {
    double physicsSeconds = 0.0;   // Physics::step, inside the update
    double updateSeconds = 0.0;    // the whole level and GUI update, physics included
    double drawSeconds = 0.0;      // the scene's animation pass and drawing, the GUI layer
    double loadSeconds = 0.0;      // reading and building levels, inside the update
    unsigned long frames = 0;

    void reset() { *this = FrameCosts(); }
};

extern FrameCosts frameCosts;

// Seconds on a steady clock, for differences only.
inline double steadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
