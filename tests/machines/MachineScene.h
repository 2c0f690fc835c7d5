#pragma once
// Headless scene over the generated meshes for the moving machines: null
// driver, a stepped engine timer, the game's physics settings and a toy
// manager. A frame runs in the game's order: physics, toys and balls, then
// the scene's animation (which ends one-shot clips).
#include <irrlicht.h>
#include <string>
#include "level/LevelFile.h"

// The frame lengths every machine is played at: the game's usual frame and a
// slow machine's.
const irr::u32 FrameLengths[] = {16, 100};

class Ball;
class Toy;
class ToyManager;

class MachineScene {
public:
    MachineScene();
    ~MachineScene();

    // A toy of the level file's kind made by the game's factory at `at`,
    // handed to the toy manager; null when it cannot be made.
    Toy* makeToy(ToyType type, const irr::core::vector3df& at, int orientation = OrientLeft, int kind = 0);
    // A ball in play at rest at the given place, owned by the toy manager.
    Ball* dropBall(const irr::core::vector3df& at);

    // One game frame of ms milliseconds.
    void frame(irr::u32 ms);
    // Its two halves: physics and toys (the bodies follow the nodes), and
    // the animation step.
    void step(irr::u32 ms);
    void animate();
    // Frames until done() holds or ms have passed; true when it held.
    template <class Done>
    bool runUntil(irr::u32 frameMs, irr::u32 ms, Done done)
    {
        for (irr::u32 t = 0; t < ms; t += frameMs) {
            frame(frameMs);
            if (done())
                return true;
        }
        return false;
    }

    ToyManager* toys = nullptr;
};

// Every body of the toy sits where node x buffer transformation puts the
// buffer at the node's current (whole) frame; empty when they do, else
// what differs.
std::string bodiesOffTheirBuffers(Toy* toy);

// What a subtoy does: it signals its parent only while the parent is idle.
void signalAsSubtoy(Toy* parent);
