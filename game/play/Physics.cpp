#include "play/Physics.h"

#include <cmath>
#include "app/FrameCosts.h"
#include "app/Globals.h"
#include "Types.h"
#include "format/LevelLimits.h"
#include "toys/Toy.h"

namespace {

// Beyond the farthest coordinate a level file may hold.
const btScalar WorldMargin = 100.f;
// Room for every ball of the largest level the reader accepts and several
// bodies for each of its toys.
const unsigned MaxBodies = 32768;
// The largest turn and shift of a swept body in one step that are a move, not a jump.
const btScalar MaxSweepRadians = 0.5f;
const btScalar MaxSweepDistance = 1.f;

}  // namespace

// The world with the time it has left over from its last sub-step in view,
// so that the sub-steps of the next step can be counted beforehand, and
// the swept bodies moved on before each sub-step.
class Physics::SteppedWorld : public btDiscreteDynamicsWorld {
public:
    SteppedWorld(Physics& owner, btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                 btConstraintSolver* solver, btCollisionConfiguration* configuration)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), owner(owner)
    {
    }
    btScalar leftOver() const { return m_localTime; }
    // The next step's first sub-step falls a whole sub-step after its start.
    void forgetLeftOver() { m_localTime = 0; }

protected:
    void internalSingleStepSimulation(btScalar seconds) override
    {
        owner.sweepOneSubStep(seconds);
        btDiscreteDynamicsWorld::internalSingleStepSimulation(seconds);
    }

private:
    Physics& owner;
};

Physics::Physics() = default;

Physics::~Physics()
{
    clearBodies();
    delete world;
    delete solver;
    delete broadphase;
    delete dispatcher;
    delete collisionConfiguration;
}

bool Physics::init()
{
    if (device)
        device->getLogger()->log("Init physic", irr::ELL_INFORMATION);
    collisionConfiguration = new btDefaultCollisionConfiguration();
    dispatcher = new btCollisionDispatcher(collisionConfiguration);
    solver = new btSequentialImpulseConstraintSolver();
    // The box holds every place the level reader lets a level put a body,
    // with room to spare: a body outside it is clamped onto its edge, where
    // all such bodies overlap each other and the pairs grow with the square
    // of their number. 32-bit cells keep the broadphase as fine as a small box.
    const btScalar reach = tolvar::MaxLevelCoordinate + WorldMargin;
    broadphase = new bt32BitAxisSweep3(btVector3(-reach, -reach, -reach), btVector3(reach, reach, reach), MaxBodies);
    world = new SteppedWorld(*this, dispatcher, broadphase, solver, collisionConfiguration);
    // Each sub-step refreshes the boxes of moving bodies only; a resting or
    // static body's box is refreshed when it is moved (Toy::syncBodiesToNode).
    world->setForceUpdateAllAabbs(false);
    world->setGravity(btVector3(0, -10, 0));
    gContactAddedCallback = contactAddedCallback;
    return true;
}

void Physics::addBody(btRigidBody* body)
{
    world->addRigidBody(body);
    // Grow by doubling from 1, as the bodies of a toy come and go often.
    if (bodies.size() == bodies.capacity())
        bodies.reserve(bodies.empty() ? 1 : bodies.capacity() * 2);
    bodies.push_back(body);
    if (body->isKinematicObject())
        swept.push_back({body, body->getWorldTransform(), body->getWorldTransform(), body->getWorldTransform()});
}

void Physics::removeBody(btRigidBody* body)
{
    for (size_t i = 0; i < swept.size(); ++i) {
        if (swept[i].body == body) {
            swept[i] = swept.back();
            swept.pop_back();
            break;
        }
    }
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (bodies[i] == body) {
            bodies[i] = bodies.back();
            bodies.pop_back();
            break;
        }
    }
    world->removeRigidBody(body);
}

void Physics::clearBodies()
{
    for (btRigidBody* body : bodies) {
        world->removeRigidBody(body);
        delete body->getMotionState();
        delete body->getCollisionShape();
        delete body;
    }
    std::vector<btRigidBody*>().swap(bodies);
    swept.clear();
    // Toys noted in a step that never reported belong to the level that is going.
    pendingContacts.clear();
    startAfresh();
}

void Physics::startAfresh()
{
    // A roll through a machine is chaotic: the sub-steps' phase against the
    // frames, or the order in which the solver meets the same contacts,
    // changes where a ball ends. The world that serves every level so
    // starts each one as a new world would. Only an empty world is reset:
    // a body still in it keeps its broadphase handle.
    if (!world || world->getNumCollisionObjects() > 0)
        return;
    static_cast<SteppedWorld*>(world)->forgetLeftOver();
    // Handles freed by the last level would come back in the order they
    // were freed; a new pool hands them out from the first again, and the
    // pair cache, which follows handle order, with them.
    broadphase->resetPool(dispatcher);
    solver->reset();
}

int Physics::step(irr::u32 deltaMs)
{
    const double start = steadySeconds();
    const btScalar seconds = static_cast<irr::f32>(deltaMs) * PhysicsSecondsPerMs;
    sweepSubSteps = 0;
    if (!swept.empty())
        beginSweep(seconds);
    const int due = world->stepSimulation(seconds, maxSubSteps, fixedTimeStep);
    const int taken = due < maxSubSteps ? due : maxSubSteps;
    simulatedSeconds += static_cast<double>(fixedTimeStep) * taken;
    if (sweepSubSteps > 0)
        for (SweptBody& each : swept)
            each.from = each.to;
    reportContacts();
    frameCosts.physicsSeconds += steadySeconds() - start;
    return taken;
}

void Physics::beginSweep(btScalar seconds)
{
    // The count the world is about to take, worked out as it does.
    const btScalar pending = static_cast<SteppedWorld*>(world)->leftOver() + seconds;
    const int due = pending >= fixedTimeStep ? static_cast<int>(pending / fixedTimeStep) : 0;
    sweepSubSteps = due < maxSubSteps ? due : maxSubSteps;
    sweepSubStep = 0;
    for (SweptBody& each : swept) {
        each.to = each.body->getWorldTransform();
        if (sweepSubSteps == 0)
            continue;
        // A body put somewhere else (not turned on by a frame or two) is
        // placed there, not swept through everything on the way.
        if (each.from.getRotation().angleShortestPath(each.to.getRotation()) > MaxSweepRadians ||
            each.from.getOrigin().distance(each.to.getOrigin()) > MaxSweepDistance)
            each.from = each.to;
        each.at = each.from;
        // Back where the last step left it: the world reads a kinematic
        // body's motion state before it steps.
        each.body->setWorldTransform(each.from);
        each.body->setInterpolationWorldTransform(each.from);
        each.body->getMotionState()->setWorldTransform(each.from);
    }
}

void Physics::sweepOneSubStep(btScalar seconds)
{
    if (sweepSubSteps == 0 || sweepSubStep >= sweepSubSteps)
        return;
    ++sweepSubStep;
    const btScalar part = static_cast<btScalar>(sweepSubStep) / static_cast<btScalar>(sweepSubSteps);
    for (SweptBody& each : swept) {
        btTransform next = each.to;
        if (sweepSubStep < sweepSubSteps) {
            next.setOrigin(each.from.getOrigin().lerp(each.to.getOrigin(), part));
            next.setRotation(each.from.getRotation().slerp(each.to.getRotation(), part));
        }
        btVector3 linear, angular;
        btTransformUtil::calculateVelocity(each.at, next, seconds, linear, angular);
        each.body->setInterpolationWorldTransform(each.at);
        each.body->setWorldTransform(next);
        each.body->setLinearVelocity(linear);
        each.body->setAngularVelocity(angular);
        each.at = next;
    }
}

void Physics::noteFirstContact(Toy* toy)
{
    // The flag is set at once so that further contacts of the same step
    // don't note the toy twice.
    toy->contactReported = 1;
    pendingContacts.push_back(toy);
}

void Physics::reportContacts()
{
    // A reaction may end in another contact being noted; walk by index.
    for (size_t i = 0; i < pendingContacts.size(); ++i)
        pendingContacts[i]->onFirstContact();
    pendingContacts.clear();
}

namespace {

bool reportsContacts(const Toy* toy) { return toy->type != ToyBall && toy->type != ToyDistributor; }

}  // namespace

bool contactAddedCallback(btManifoldPoint&, const btCollisionObjectWrapper* object0, int, int,
                          const btCollisionObjectWrapper* object1, int, int)
{
    if (!physics)
        return true;
    Toy* t0 = static_cast<Toy*>(object0->getCollisionObject()->getUserPointer());
    Toy* t1 = static_cast<Toy*>(object1->getCollisionObject()->getUserPointer());
    if (!t0 || !t1)
        return true;
    if (reportsContacts(t0)) {
        if (!t0->contactReported)
            physics->noteFirstContact(t0);
        return true;
    }
    if (reportsContacts(t1) && !t1->contactReported)
        physics->noteFirstContact(t1);
    return true;
}

irr::core::vector3df quaternionToEulerDegrees(irr::f32 x, irr::f32 y, irr::f32 z, irr::f32 w)
{
    const irr::f32 sqx = x * x, sqy = y * y, sqz = z * z, sqw = w * w;
    // Rounding near 90 degrees about y can carry the sine just past 1.
    irr::f32 sinY = -2.f * (z * x - y * w);
    sinY = sinY > 1.f ? 1.f : (sinY < -1.f ? -1.f : sinY);
    const irr::f32 ax = std::atan2(2.f * (y * z + x * w), sqz - (sqy + sqx) + sqw);
    const irr::f32 ay = std::asin(sinY);
    const irr::f32 az = std::atan2(2.f * (x * y + z * w), sqx - sqy - sqz + sqw);
    const irr::f32 toDegrees = 57.29578f;
    return irr::core::vector3df(ax * toDegrees, ay * toDegrees, az * toDegrees);
}
