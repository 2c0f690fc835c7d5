#include "Distributor.h"

#include "format/ToyMeshes.h"
#include "Ball.h"
#include "app/Globals.h"
#include "play/Physics.h"
#include "ToyManager.h"
#include "Types.h"
#include "level/LevelFile.h"
#include "extensions/ParticlePresets.h"

using namespace irr;

namespace {

// Ball i of the column rests this far above the one below it, the lowest
// 7.0 under the distributor's origin.
const f32 LowestBallDrop = 7.f;
const f32 BallSpacing = 2.f;
const f32 SpawnBurstScale = 3.f;

}  // namespace

Distributor::Distributor(const ToyContext& context)
    : Toy(context)
{
    type = ToyDistributor;
    followAnimation = 0;
}

Distributor::~Distributor()
{
    // The balls belong to the toy manager; only the column's storage goes.
    column.clear();
    column.shrink_to_fit();
}

bool Distributor::create()
{
    if (!createNodes(tolvar::toyMeshes(ToyDistributor)->main, tolvar::toyMeshes(ToyDistributor)->add, 0))
        return false;
    // The add node plays its release animation once each time it is rewound.
    addNode->setLoopMode(false);
    createBodiesFromMesh();
    attachAddNode();
    return true;
}

bool Distributor::createFromLevel(const tolvar::LevelToy& entry)
{
    if (!create())
        return false;
    ballColor = entry.color;
    return true;
}

void Distributor::afterPlacement(const tolvar::LevelToy& entry) { createBalls(entry.ballCount); }

void Distributor::createBalls(s32 n)
{
    ballCount = 0;
    ToyManager* manager = context.toys;
    for (s32 i = 0; manager && i < n; ++i) {
        Ball* ball = new Ball(context);
        if (!ball->create()) {
            manager->deleteToy(ball);
            continue;
        }
        ball->setColor(ballColor);
        manager->add(ball);
        column.push_back(ball);
        ++ballCount;
    }
    initialBallCount = n;
}

void Distributor::stackBalls()
{
    const core::vector3df p = getPosition();
    for (size_t i = 0; i < column.size(); ++i)
        column[i]->setPosition(core::vector3df(p.X, p.Y - LowestBallDrop + BallSpacing * i, 0.f), true);
}

void Distributor::releaseBall()
{
    if (column.empty())
        return;
    Ball* offered = column[0];
    offered->pickFlags = PickDraggable;
    if (!offered->bodiesInWorld && physics) {
        for (btRigidBody* body : offered->bodies)
            physics->addBody(body);
        offered->bodiesInWorld = 1;
    }
    if (addNode)
        addNode->setCurrentFrame(0);
}

void Distributor::onBallLeave(Toy*)
{
    // The toy base takes a toy's bodies out of the world when the last ball
    // in play leaves its zone, but the offered ball rests on ours and would
    // fall out of the level. Put them straight back, before the next step.
    addBodiesToWorld();
}

void Distributor::reset()
{
    ToyManager* manager = context.toys;
    for (Ball* ball : column) {
        if (manager)
            manager->remove(ball);
    }
    column.clear();
    createBalls(initialBallCount);
    stackBalls();
    for (size_t i = 0; i < column.size(); i += 2)
        createSpawnEffect(column[i]->getPosition(), core::vector3df(0, 0, 0), SpawnBurstScale);
    releaseBall();
}
