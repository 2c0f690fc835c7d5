#pragma once
// Base of every machine part of a level and of the ball: id and node name,
// the main and add nodes, one body per mesh buffer, the toy's box, the balls
// inside it, and the flags the subtoys, the mouse pick and the contact hook use.
//
// Lazy physics: a toy's bodies are in the physics world only while at least
// one ball in play is inside its box grown by 1.0 (the toy manager decides).
//
// Made by the toy factory from an entry of the level description: each
// class gives `bool createFromLevel(const tolvar::LevelToy&)` (its create
// with the entry's attributes), may hide `SyncOnPlacement` and
// `afterPlacement` below, and the factory's template picks them up.
//
// Animated toys also derive from AnimationEndListener and listen to their
// main node.
#include <vector>
#include <irrlicht.h>
#include "format/MeshFile.h"
#include "toys/ToyContext.h"

class btRigidBody;
namespace tolvar { struct LevelToy; }

class Toy {
public:
    explicit Toy(const ToyContext& context);
    // The toy manager deletes every toy through its base.
    virtual ~Toy();
    Toy(const Toy&) = delete;
    Toy& operator=(const Toy&) = delete;

    // A ball entered the toy's grown box (reported once per entry).
    virtual void onBallEnter(Toy* ball) = 0;
    // A ball that was inside has left the grown box.
    virtual void onBallLeave(Toy* ball) = 0;
    // First physics contact since the toy was last empty of balls. Runs after
    // the physics step, so it may add or remove bodies.
    virtual void onFirstContact() = 0;
    // Once per frame while a level runs. The default makes following bodies
    // track the animation and keeps the balls inside in the play plane.
    virtual void update(irr::u32 nowMs);
    // A subtoy triggers the toy (code 0).
    virtual void onSignal(const irr::c8* senderNodeName, irr::s32 code);

    irr::core::vector3df getPosition() const;
    void setPosition(const irr::core::vector3df& position, bool syncBodies);
    void stopBodies();
    // Glues body i to mesh buffer i of the node's current animation frame.
    void syncBodiesToNode();
    // Called by syncBodiesToNode once the bodies are on their buffers.
    virtual void bodiesSynced() {}
    // One body per mesh buffer of the main node's mesh, not yet in the world.
    void createBodiesFromMesh();
    void updateBoundingBox();
    void ballInside(Toy* ball);
    void ballOutside(Toy* ball);
    void link(Toy* gate);
    // Mode 1 stops the ball across the play plane (x and z) and puts it back
    // on z = 0; mode 0 only stops its z motion.
    void holdBallInPlane(Toy* ball, irr::s32 mode);

    // --- Made from a level entry (see the toy factory) ---

    // Whether placing the toy also moves its bodies; a class that places its
    // bodies itself hides this with false.
    static constexpr bool SyncOnPlacement = true;
    // Extras that need the toy in place; a class that has some hides this.
    void afterPlacement(const tolvar::LevelToy&) {}

    // --- Helpers for the create operations of the toy classes ---

    // The mesh by path from the scene manager, checked before the engine's
    // loader reads it. Null when it is missing or damaged: the log says
    // which file and why, and so does `refused` when it is given and holds
    // no earlier refusal.
    static irr::scene::IAnimatedMesh* loadMesh(const irr::c8* path, tolvar::MeshRefusal* refused = nullptr);
    // A node under the scene root at the origin, named with the toy's id and
    // given nodeId as its scene-node ID (the pick mask).
    irr::scene::IAnimatedMeshSceneNode* addNamedNode(irr::scene::IAnimatedMesh* mesh, irr::s32 nodeId);
    // Loads the main mesh and, when addMeshPath is given, the add mesh, then
    // makes both nodes. False, with no node made, when a mesh is missing or
    // damaged (`meshRefused` says which).
    bool createNodes(const irr::c8* mainMeshPath, const irr::c8* addMeshPath, irr::s32 nodeId);
    // Makes the add node a child of the main node (after the bodies are built).
    void attachAddNode();
    // Moves every body into (out of) the physics world and keeps
    // Toy::bodiesInWorld in step; nothing when they already are (aren't).
    void addBodiesToWorld();
    void removeBodiesFromWorld();

    // One-shot clips. With loop mode off the engine calls the animation-end
    // callback on every animate after the last frame, not once. Start a clip
    // with startOneShot and begin OnAnimationEnd with
    // `if (!finishOneShot()) return;` so the handler runs once per clip.
    void startOneShot(irr::s32 firstFrame, irr::s32 lastFrame, bool withAddNode);
    // At rest on frame 0 with loop mode off (main and add node).
    void restOnFirstFrame();
    bool finishOneShot();

    // What the toy calls besides itself; given when it is made.
    const ToyContext context;
    irr::c8* name = nullptr;
    irr::s32 id = 0;
    irr::s32 type = 0;
    irr::s32 orientation = 0;
    irr::s32 followAnimation = 0;
    irr::s32 signalControlled = 0;
    irr::scene::IAnimatedMeshSceneNode* node = nullptr;
    irr::scene::IAnimatedMeshSceneNode* addNode = nullptr;
    irr::core::aabbox3df box;
    std::vector<btRigidBody*> bodies;
    irr::f32 mass = 0.f;
    irr::s32 bodiesInWorld = 0;
    irr::s32 contactReported = 0;
    irr::s32 busy = 0;
    irr::s32 keepBallsInPlane = 0;
    // With keepBallsInPlane: the balls keep rolling in the plane (their spin
    // about z) and lose their spin about x and y instead.
    irr::s32 keepBallsRolling = 0;
    std::vector<Toy*> balls;
    irr::s32 pickFlags = 0;
    Toy* linked = nullptr;
    // A clip started with startOneShot has not yet reported its end.
    irr::s32 oneShotRunning = 0;
    // The mesh file that kept create from making the toy, and why.
    tolvar::MeshRefusal meshRefused;
};
