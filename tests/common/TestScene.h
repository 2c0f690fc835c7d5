#pragma once
// Headless scene for the physics and toy tests: a null-driver device with
// a stopped timer that the test steps, working in a temporary folder that
// holds small fixture meshes written by the test itself.
#include <string>
#include <vector>
#include <irrlicht.h>
#include "common/TempFolder.h"

// One rigid part of a fixture mesh: a box in its own frame, optionally
// animated by key frames (frame number, position, rotation about z in degrees).
struct FixturePart {
    std::string name;
    irr::core::vector3df min, max;
    struct Key {
        irr::s32 frame;
        irr::core::vector3df position;
        irr::f32 zDegrees;
    };
    std::vector<Key> keys;
};

// Writes a text `.x` mesh of the given parts (one Mesh block and one material each).
void writeFixtureMesh(const std::string& path, const std::vector<FixturePart>& parts);

class TestScene {
public:
    // Writes "Data/Mesh/ball.x" (radius 1 around its origin) and
    // "Data/Mesh/box.x" (a 4 x 2 x 2 block) into the temporary folder.
    TestScene();
    ~TestScene();

    // Steps the engine timer by ms and returns the new time.
    irr::u32 advance(irr::u32 ms);
    // Runs the scene's animation pass (animators, animated meshes).
    void animate();
    // Scene nodes below the root, the root itself excluded.
    irr::u32 nodeCount() const;

private:
    std::string previousFolder;
    TempFolder temp;    // the working folder while the scene lives
};

class btRigidBody;
// The origin of a body's world transform.
irr::core::vector3df bodyOrigin(const btRigidBody* body);
