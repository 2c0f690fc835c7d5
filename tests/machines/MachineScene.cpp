/*
 * Builds and drives the headless scene: the constructor starts the stepped device, opens the
 * working folder as a file archive, then sets up physics with 0.01 s fixed sub-steps and at most
 * seven per step, and an empty toy manager; the destructor frees them in the reverse order. A step
 * moves the engine timer forward by the frame's length, steps the physics by that length, then
 * updates the toys with the new time.
 */
#include "MachineScene.h"
#include "common/BallInPlay.h"

#include <cmath>
#include <btBulletDynamicsCommon.h>
#include "app/Globals.h"
#include "common/LevelToyContext.h"
#include "common/SteppedDevice.h"
#include "play/Physics.h"
#include "toys/Toy.h"
#include "toys/ToyFactory.h"
#include "toys/ToyManager.h"

using namespace irr;

MachineScene::MachineScene()
{
    startSteppedDevice();
    // The game looks meshes up without regard to letter case.
    device->getFileSystem()->addFileArchive("./", true, false, io::EFAT_FOLDER);
    physics = new Physics();
    physics->fixedTimeStep = 0.01f;
    physics->init();
    physics->maxSubSteps = 7;
    toys = new ToyManager();
}

MachineScene::~MachineScene()
{
    // The toys go first, while the physics they were handed to still exists.
    delete toys;
    delete physics;
    physics = nullptr;
    device->drop();
    setEngineHandles(nullptr);
}

Toy* MachineScene::makeToy(ToyType type, const core::vector3df& at, int orientation, int kind)
{
    tolvar::LevelToy entry;
    entry.type = type;
    entry.position = at;
    entry.orientation = orientation;
    entry.kind = kind;
    Toy* toy = ::makeToy(entry, levelToyContext());
    if (toy)
        toys->add(toy);
    return toy;
}

Ball* MachineScene::dropBall(const core::vector3df& at) { return putBallInPlay(*toys, BallBlue, at); }

void MachineScene::step(u32 ms)
{
    // The timer moves before the toys update, so toys->update sees this frame's end time.
    timer->setTime(timer->getTime() + ms);
    physics->step(ms);
    toys->update(timer->getTime());
}

void MachineScene::animate()
{
    videoDriver->beginScene(true, true, video::SColor(255, 255, 255, 255));
    sceneManager->drawAll();
    videoDriver->endScene();
}

void MachineScene::frame(u32 ms)
{
    step(ms);
    animate();
}

std::string bodiesOffTheirBuffers(Toy* toy)
{
    scene::IAnimatedMesh* mesh = toy->node->getMesh();
    // The frame number is truncated, so a node caught between frames is compared at the whole
    // frame below it; buffer i of that pose pairs with body i.
    scene::IMesh* posed = mesh->getMesh(static_cast<s32>(toy->node->getFrameNr()));
    std::string off;
    for (u32 i = 0; i < toy->bodies.size(); ++i) {
        const core::matrix4 expected = toy->node->getAbsoluteTransformation() *
                                       static_cast<scene::SSkinMeshBuffer*>(posed->getMeshBuffer(i))->Transformation;
        btScalar m[16];
        toy->bodies[i]->getWorldTransform().getOpenGLMatrix(m);
        for (int k = 0; k < 16; ++k)
            if (std::fabs(m[k] - expected.pointer()[k]) > 1e-3f) {
                off += "body " + std::to_string(i) + " element " + std::to_string(k) + ": " + std::to_string(m[k]) +
                       " instead of " + std::to_string(expected.pointer()[k]) + "\n";
                break;
            }
    }
    return off;
}

void signalAsSubtoy(Toy* parent)
{
    if (parent && parent->busy == 0)
        parent->onSignal("subtoy", 0);
}
