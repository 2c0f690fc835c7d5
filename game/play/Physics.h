#pragma once
// The game's one physics world and the list of bodies that are in it.
// Toys put their bodies in lazily, only while a ball is near them.
#include <vector>
#include <irrlicht.h>
#include <btBulletDynamicsCommon.h>

class Toy;

class Physics {
public:
    Physics();
    ~Physics();

    bool init();

    // A kinematic body (a turning wheel) is swept: each sub-step moves it
    // part of the way from where the last step left it to where its toy has
    // put it since, with the speed that takes, so that it pushes balls on
    // instead of jumping into them.
    void addBody(btRigidBody* body);
    // Also removes a body that is not in the list from the world.
    void removeBody(btRigidBody* body);
    // Removes and destroys every body still in the list; the emptied world
    // then starts afresh.
    void clearBodies();
    // An empty world forgets what its steps have left behind (the time not
    // yet stepped, the order of its broadphase handles, the solver's seed),
    // so that the next level runs as in a world just made. Does nothing
    // while a body is still in the world.
    void startAfresh();

    // Advances the world by one frame of deltaMs milliseconds (four times
    // wall-clock speed, whole sub-steps of fixedTimeStep, at most maxSubSteps)
    // and then tells the toys about their first contacts. Returns the number
    // of sub-steps performed.
    int step(irr::u32 deltaMs);

    // Calls Toy::onFirstContact for the contacts the hook noted in the last step.
    void reportContacts();

    // Called by the contact hook, inside the step: only notes the toy.
    void noteFirstContact(Toy* toy);

    btDefaultCollisionConfiguration* collisionConfiguration = nullptr;
    btCollisionDispatcher* dispatcher = nullptr;
    btSequentialImpulseConstraintSolver* solver = nullptr;
    btDiscreteDynamicsWorld* world = nullptr;
    bt32BitAxisSweep3* broadphase = nullptr;
    std::vector<btRigidBody*> bodies;
    irr::f32 fixedTimeStep = 0.01f;
    irr::s32 maxSubSteps = 1;
    // Seconds of simulation stepped so far, in whole sub-steps: a frame too
    // long for maxSubSteps adds less than it lasted.
    double simulatedSeconds = 0;

    // Toys whose first contact happened during the running step. A toy's
    // reaction may add or remove bodies, which the world cannot take while it
    // steps, so the reactions run after the step.
    std::vector<Toy*> pendingContacts;

private:
    struct SweptBody {
        btRigidBody* body;
        btTransform from;   // where the last step left it
        btTransform to;     // where its toy has put it for this step
        btTransform at;     // where the last sub-step took it
    };
    class SteppedWorld;
    void beginSweep(btScalar seconds);
    void sweepOneSubStep(btScalar seconds);

    std::vector<SweptBody> swept;
    int sweepSubStep = 0;
    int sweepSubSteps = 0;
};

// Bullet's contact-added hook; installed by Physics::init.
bool contactAddedCallback(btManifoldPoint& point, const btCollisionObjectWrapper* object0, int part0,
                          int index0, const btCollisionObjectWrapper* object1, int part1, int index1);

// Body rotation to scene-node angles in degrees.
irr::core::vector3df quaternionToEulerDegrees(irr::f32 x, irr::f32 y, irr::f32 z, irr::f32 w);

// Simulation seconds per frame millisecond: the machine runs at four times wall-clock speed.
const irr::f32 PhysicsSecondsPerMs = 0.004f;
