/*
 * Base toy mechanics: each toy gets a numeric id and a matching node name, the create helpers load
 * checked meshes into named nodes, and createBodiesFromMesh builds one Bullet body per mesh
 * buffer. Bodies join the physics world only while balls are inside (ballInside and ballOutside),
 * and syncBodiesToNode moves them onto the current animation frame, which update repeats each
 * frame for toys that follow animation. One-shot clips are tracked with oneShotRunning so their
 * end is handled once. The destructor takes the bodies out of the world, frees them, removes the
 * nodes and frees the name.
 */
#include "Toy.h"

#include <cstdio>
#include <string>
#include <btBulletDynamicsCommon.h>
#include "app/EngineLog.h"
#include "app/Globals.h"
#include "play/Physics.h"
#include "Types.h"

using namespace irr;

namespace {

// Room for seven digits and the nul; snprintf truncates any longer id.
const s32 NameSize = 8;

// A shape over a mesh buffer. A buffer without triangles gets an empty
// shape: Bullet crashes building a BVH over an empty mesh, and keeping one
// body per buffer keeps body i glued to buffer i.
btCollisionShape* shapeFromBuffer(const scene::IMeshBuffer* buffer)
{
    btTriangleMesh* triangles = new btTriangleMesh();
    const u32 indexCount = buffer->getIndexCount();
    const u16* indices16 = buffer->getIndices();
    // Read through this pointer only when the buffer's index type is 32-bit; 16-bit buffers use
    // indices16.
    const u32* indices32 = reinterpret_cast<const u32*>(indices16);
    const bool wide = buffer->getIndexType() == video::EIT_32BIT;
    // Three indices per triangle; one or two trailing indices are skipped, e.g. 7 indices give 2
    // triangles (i = 0 and 3; at i = 6, 8 < 7 fails).
    for (u32 i = 0; i + 2 < indexCount; i += 3) {
        btVector3 corner[3];
        for (u32 k = 0; k < 3; ++k) {
            const core::vector3df& p = buffer->getPosition(wide ? indices32[i + k] : indices16[i + k]);
            corner[k] = btVector3(p.X, p.Y, p.Z);
        }
        // false: vertices are not merged with earlier ones, so each triangle keeps its own three.
        triangles->addTriangle(corner[0], corner[1], corner[2], false);
    }
    if (triangles->getNumTriangles() == 0) {
        delete triangles;
        return new btEmptyShape();
    }
    return new btBvhTriangleMeshShape(triangles, true, true);
}

// Frees what createBodiesFromMesh allocated for one body; a BVH shape does not delete its triangle
// mesh, so that mesh is deleted here before the shape.
void destroyBody(btRigidBody* body)
{
    delete body->getMotionState();
    btCollisionShape* shape = body->getCollisionShape();
    if (shape && shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE)
        delete static_cast<btBvhTriangleMeshShape*>(shape)->getMeshInterface();
    delete shape;
    delete body;
}

void removeNode(scene::IAnimatedMeshSceneNode*& node)
{
    if (!node)
        return;
    node->removeAll();
    node->remove();
    node = nullptr;
}

}  // namespace

Toy::Toy(const ToyContext& context)
    : context(context), box(-1.f, -1.f, -1.f, 1.f, 1.f, 1.f)
{
    // The name is the id in decimal, e.g. id 42 gives the node name "42".
    id = nextToyId++;
    name = new c8[NameSize];
    std::snprintf(name, NameSize, "%d", id);
}

Toy::~Toy()
{
    for (btRigidBody* body : bodies) {
        if (physics)
            physics->removeBody(body);
        destroyBody(body);
    }
    bodies.clear();
    // The add node is removed before the main node: once attachAddNode has made it a child,
    // removing the main node first would take it along and leave addNode pointing at a removed
    // node.
    removeNode(addNode);
    removeNode(node);
    delete[] name;
    name = nullptr;
}

void Toy::update(u32)
{
    // Only bodies in the world are kept on the animation; ballInside resyncs those that were out.
    if (bodiesInWorld && followAnimation)
        syncBodiesToNode();
    if (keepBallsInPlane) {
        for (Toy* ball : balls) {
            if (ball->type != ToyBall || ball->bodies.empty())
                continue;
            btRigidBody* body = ball->bodies[0];
            const btVector3 v = body->getLinearVelocity();
            const btVector3 w = body->getAngularVelocity();
            // Each ball's z velocity is zeroed every frame; its z position is left as it is.
            body->setLinearVelocity(btVector3(v.x(), v.y(), 0));
            // A ball rolling in the plane turns about z: taking that spin
            // stops it rolling, so toys that balls roll through keep it and
            // lose the spin about x and y instead (which would roll it out).
            if (keepBallsRolling)
                body->setAngularVelocity(btVector3(0, 0, w.z()));
            else
                body->setAngularVelocity(btVector3(w.x(), w.y(), 0));
        }
    }
}

void Toy::onSignal(const c8*, s32) {}

core::vector3df Toy::getPosition() const { return node ? node->getPosition() : core::vector3df(); }

void Toy::setPosition(const core::vector3df& position, bool syncBodies)
{
    if (!node)
        return;
    node->setPosition(position);
    // syncBodiesToNode reads the absolute transformation, which the node would otherwise refresh
    // only when the scene next animates it.
    node->updateAbsolutePosition();
    // Without a sync the bodies stay where they were, and the box is rebuilt from them, or from
    // the node when there are none.
    if (syncBodies)
        syncBodiesToNode();
    else
        updateBoundingBox();
}

void Toy::stopBodies()
{
    for (btRigidBody* body : bodies) {
        // Forces each body awake, sleeping or not, before its velocities are zeroed.
        body->activate(true);
        body->setAngularVelocity(btVector3(0, 0, 0));
        body->setLinearVelocity(btVector3(0, 0, 0));
    }
}

void Toy::syncBodiesToNode()
{
    if (node && !bodies.empty()) {
        scene::IAnimatedMesh* animated = node->getMesh();
        // Every call returns the same cached mesh and overwrites the buffer
        // matrices, so they are read right after this one call.
        scene::IMesh* frameMesh = animated->getMesh(static_cast<s32>(node->getFrameNr()), 255,
                                                    node->getStartFrame(), node->getEndFrame());
        // Skinned meshes carry a per-buffer transformation for the frame; other meshes use the
        // node's transform alone.
        const bool skinned = animated->getMeshType() == scene::EAMT_SKINNED;
        const core::matrix4& absolute = node->getAbsoluteTransformation();
        for (u32 i = 0; i < bodies.size(); ++i) {
            core::matrix4 t = absolute;
            // Buffers beyond the frame mesh's buffer count fall back to the node's transform.
            if (skinned && frameMesh && i < frameMesh->getMeshBufferCount())
                t = absolute * static_cast<scene::SSkinMeshBuffer*>(frameMesh->getMeshBuffer(i))->Transformation;
            // Irrlicht gives degrees and Bullet wants radians: e.g. 90 degrees about z becomes
            // about 1.571, passed as the z angle.
            const core::vector3df angles = t.getRotationDegrees() * core::DEGTORAD;
            btQuaternion rotation;
            rotation.setEulerZYX(angles.Z, angles.Y, angles.X);
            const core::vector3df origin = t.getTranslation();
            bodies[i]->setWorldTransform(btTransform(rotation, btVector3(origin.X, origin.Y, origin.Z)));
            // The step refreshes only moving bodies' broadphase boxes.
            if (bodiesInWorld && physics && !bodies[i]->isActive())
                physics->world->updateSingleAabb(bodies[i]);
        }
        // Runs only when there were bodies to move; the box below is refreshed either way.
        bodiesSynced();
    }
    updateBoundingBox();
}

void Toy::createBodiesFromMesh()
{
    if (!node || !node->getMesh())
        return;
    scene::IAnimatedMesh* mesh = node->getMesh();
    for (u32 i = 0; i < mesh->getMeshBufferCount(); ++i) {
        btCollisionShape* shape = shapeFromBuffer(mesh->getMeshBuffer(i));
        btDefaultMotionState* motion = new btDefaultMotionState(btTransform::getIdentity());
        btVector3 inertia(0, 0, 0);
        // Mass 0 leaves zero inertia and gives a static body; a positive mass takes its inertia
        // from the shape.
        if (mass > 0.f)
            shape->calculateLocalInertia(mass, inertia);
        btRigidBody* body = new btRigidBody(mass, motion, shape, inertia);
        body->setUserPointer(this);
        // Bodies that follow the animation are never put to sleep, so a moving part keeps pushing
        // balls while it turns.
        if (followAnimation)
            body->setActivationState(DISABLE_DEACTIVATION);
        bodies.push_back(body);
    }
}

void Toy::updateBoundingBox()
{
    if (bodies.empty()) {
        if (node)
            box = node->getTransformedBoundingBox();
        return;
    }
    for (u32 i = 0; i < bodies.size(); ++i) {
        btVector3 low, high;
        // The box is the union of the bodies' world-space boxes; body 0 starts it so the previous
        // box does not carry over.
        bodies[i]->getCollisionShape()->getAabb(bodies[i]->getWorldTransform(), low, high);
        const core::aabbox3df part(low.x(), low.y(), low.z(), high.x(), high.y(), high.z());
        if (i == 0)
            box = part;
        else
            box.addInternalBox(part);
    }
}

void Toy::ballInside(Toy* ball)
{
    // Only balls count, and a ball already listed (same id) is not added or announced twice.
    if (!ball || ball->type != ToyBall)
        return;
    for (Toy* inside : balls)
        if (inside->id == ball->id)
            return;
    balls.push_back(ball);
    // Bodies that follow the animation were left where they were when they
    // went out of the world; the mesh has moved on since (a mill turns all
    // the time).
    if (!bodiesInWorld && followAnimation)
        syncBodiesToNode();
    // Bodies enter the world before onBallEnter runs.
    addBodiesToWorld();
    onBallEnter(ball);
}

void Toy::ballOutside(Toy* ball)
{
    if (!ball)
        return;
    for (size_t i = 0; i < balls.size(); ++i) {
        if (balls[i]->id != ball->id)
            continue;
        balls.erase(balls.begin() + i);
        // The last ball out takes the bodies out of the world and clears contactReported, so the
        // next contact counts as first again.
        if (balls.empty()) {
            removeBodiesFromWorld();
            contactReported = 0;
        }
        // A ball that is not listed changes nothing and raises no onBallLeave.
        onBallLeave(ball);
        return;
    }
}

void Toy::link(Toy* gate)
{
    // Unlike Subtoy::attachTo, this links two toys both ways without marking either
    // signal-controlled; with a null gate this toy still takes the linked pick flags.
    linked = gate;
    pickFlags = PickLinked;
    if (node)
        node->setID(PickLinked);
    if (addNode)
        addNode->setID(PickLinked);
    if (gate)
        gate->linked = this;
}

void Toy::holdBallInPlane(Toy* ball, s32 mode)
{
    if (!ball || ball->bodies.empty())
        return;
    btRigidBody* body = ball->bodies[0];
    const btVector3 v = body->getLinearVelocity();
    const btVector3 w = body->getAngularVelocity();
    // Any mode other than 1 acts as mode 0.
    if (mode != 1) {
        body->setLinearVelocity(btVector3(v.x(), v.y(), 0));
        body->setAngularVelocity(btVector3(w.x(), w.y(), 0));
        return;
    }
    // Mode 1 keeps only the y parts, e.g. a velocity (2, -3, 1) becomes (0, -3, 0).
    body->setLinearVelocity(btVector3(0, v.y(), 0));
    body->setAngularVelocity(btVector3(0, w.y(), 0));
    if (ball->node && ball->node->getPosition().Z != 0.f) {
        const core::vector3df p = ball->node->getPosition();
        ball->setPosition(core::vector3df(p.X, p.Y, 0.f), true);
    }
}

scene::IAnimatedMesh* Toy::loadMesh(const c8* path, tolvar::MeshRefusal* refused)
{
    std::string why;
    if (scene::IAnimatedMesh* mesh = tolvar::loadCheckedMesh(sceneManager, path, why))
        return mesh;
    // A null path is logged as an empty file name.
    const std::string file = path ? path : "";
    logLine(file + ": " + why, ELL_WARNING);
    // Only the first refusal is kept, so the one reported is the file that failed first.
    if (refused && refused->file.empty())
        *refused = {file, why};
    return nullptr;
}

scene::IAnimatedMeshSceneNode* Toy::addNamedNode(scene::IAnimatedMesh* mesh, s32 nodeId)
{
    // A null parent places the node under the scene root; the -1 ID is replaced just below.
    scene::IAnimatedMeshSceneNode* made = sceneManager->addAnimatedMeshSceneNode(mesh, nullptr, -1);
    made->setName(name);
    made->setID(nodeId);
    return made;
}

bool Toy::createNodes(const c8* mainMeshPath, const c8* addMeshPath, s32 nodeId)
{
    scene::IAnimatedMesh* mainMesh = loadMesh(mainMeshPath, &meshRefused);
    // The add mesh is loaded only once the main mesh has loaded, so a failing main mesh is the one
    // recorded.
    scene::IAnimatedMesh* addMesh = mainMesh && addMeshPath ? loadMesh(addMeshPath, &meshRefused) : nullptr;
    if (!mainMesh || (addMeshPath && !addMesh))
        return false;
    // Nodes are made only after every needed mesh loaded, so a failure leaves node and addNode as
    // they were.
    node = addNamedNode(mainMesh, nodeId);
    if (addMesh)
        addNode = addNamedNode(addMesh, nodeId);
    return true;
}

void Toy::attachAddNode()
{
    if (node && addNode)
        node->addChild(addNode);
}

void Toy::addBodiesToWorld()
{
    // Without a physics world nothing is added and bodiesInWorld stays 0, so a later call tries
    // again.
    if (bodiesInWorld || !physics)
        return;
    for (btRigidBody* body : bodies)
        physics->addBody(body);
    bodiesInWorld = 1;
}

void Toy::removeBodiesFromWorld()
{
    if (!bodiesInWorld || !physics)
        return;
    for (btRigidBody* body : bodies)
        physics->removeBody(body);
    bodiesInWorld = 0;
}

void Toy::startOneShot(s32 firstFrame, s32 lastFrame, bool withAddNode)
{
    // The add node takes part only when asked; a null entry is skipped.
    scene::IAnimatedMeshSceneNode* nodes[2] = {node, withAddNode ? addNode : nullptr};
    for (scene::IAnimatedMeshSceneNode* n : nodes) {
        if (!n)
            continue;
        n->setLoopMode(false);
        n->setFrameLoop(firstFrame, lastFrame);
    }
    // finishOneShot clears this on the first end callback, so the repeated callbacks after the
    // last frame find it 0.
    oneShotRunning = 1;
}

void Toy::restOnFirstFrame()
{
    for (scene::IAnimatedMeshSceneNode* n : {node, addNode}) {
        if (!n)
            continue;
        n->setLoopMode(false);
        n->setFrameLoop(0, 0);
    }
}

// True once per clip, on the first end callback after startOneShot.
bool Toy::finishOneShot()
{
    if (!oneShotRunning)
        return false;
    oneShotRunning = 0;
    return true;
}
