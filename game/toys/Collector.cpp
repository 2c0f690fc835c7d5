/*
 * Takes balls that arrive in its zone, and each one leaves play. A ball matching the next slot's
 * colour fills that slot, scores and is marked collected, while any other ball explodes. The level
 * adds the slots before create, because the slot mesh and textures depend on the count. nextSlot
 * walks the slots in order, and complete is set once the last slot is filled.
 */
#include "Collector.h"

#include "format/ToyMeshes.h"
#include "Ball.h"
#include "app/Globals.h"
#include "sound/SoundManager.h"
#include "Types.h"
#include "level/LevelFile.h"
#include "format/ImageFile.h"

using namespace irr;

namespace {

const s32 SlotMax = 5;
const s32 PointsPerBall = 25;
const u32 CollectedMs = 8000;
const u32 WrongColourExplosionMs = 4000;


// Indexed by the slot's colour value; create only indexes it for colours from BallRed to
// BallWhite.
const c8* const SlotTextures[6] = {"Data/Texture/slot-red.png",    "Data/Texture/slot-green.png",
                                   "Data/Texture/slot-blue.png",   "Data/Texture/slot-yellow.png",
                                   "Data/Texture/slot-black.png",  "Data/Texture/slot-white.png"};

const c8* const FilledSlotTexture = "Data/Texture/slot-fill.png";

video::ITexture* texture(const c8* path) { return tolvar::loadCheckedTexture(device, path); }

}  // namespace

Collector::Collector(const ToyContext& context)
    : Toy(context)
{
    type = ToyCollector;
    followAnimation = 0;
}

void Collector::addSlot(s32 colour)
{
    // A slot with no colour, or one past five, is dropped without notice, so the count that picks
    // the mesh counts only accepted slots.
    if (colour == BallNoColor || slotCount >= SlotMax)
        return;
    slots[slotCount] = colour;
    ++slotCount;
}

bool Collector::createFromLevel(const tolvar::LevelToy& entry)
{
    // The slot mesh depends on the slot count, so the slots come first.
    for (int colour : entry.slots)
        addSlot(colour);
    return create();
}

bool Collector::create()
{
    // A collector with no slots can't be made, since the mesh index is slotCount - 1.
    if (slotCount < 1 || slotCount > SlotMax)
        return false;
    if (!createNodes(tolvar::toyMeshes(ToyCollector)->main, tolvar::CollectorSlotMeshes[slotCount - 1], 0))
        return false;
    createBodiesFromMesh();
    attachAddNode();
    // Bounded by both counts, so a mesh with fewer materials than slots leaves the extra slots
    // untextured.
    for (s32 i = 0; i < slotCount && i < static_cast<s32>(addNode->getMaterialCount()); ++i) {
        if (slots[i] >= BallRed && slots[i] <= BallWhite)
            addNode->getMaterial(i).setTexture(0, texture(SlotTextures[slots[i]]));
    }
    sound = -1;
    if (context.sound && !context.sound->loadSound("Data/Sound/collector_success.ogg", sound))
        sound = -1;
    return true;
}

core::position2di Collector::screenPosition() const
{
    // Without a collision manager or a node, the points rise from the screen's top left corner (0,
    // 0).
    if (!collisionManager || !node)
        return core::position2di(0, 0);
    return collisionManager->getScreenCoordinatesFrom3DPosition(node->getPosition());
}

void Collector::onBallEnter(Toy* toy)
{
    if (!toy || toy->type != ToyBall)
        return;
    Ball* ball = static_cast<Ball*>(toy);
    // Right or wrong, a ball that reaches the collector is out of the game.
    if (ball->inPlay)
        ball->leavePlay();

    // A ball that doesn't match the next slot explodes for 4000 ms with particles and scores
    // nothing.
    if (nextSlot >= slotCount || slots[nextSlot] != ball->colour) {
        ball->explode(WrongColourExplosionMs, true);
        return;
    }

    if (addNode && nextSlot < static_cast<s32>(addNode->getMaterialCount())) {
        video::SMaterial& filled = addNode->getMaterial(nextSlot);
        filled.setTexture(0, texture(FilledSlotTexture));
        filled.MaterialType = video::EMT_TRANSPARENT_ALPHA_CHANNEL;
    }
    // When full, the last slot keeps taking balls of its colour.
    if (nextSlot + 1 > slotCount - 1)
        complete = 1;
    else
        ++nextSlot;

    // Each matching ball scores 25, including those taken after the collector is complete.
    if (context.points)
        context.points->addPoints(PointsPerBall, screenPosition());

    if (sound != -1 && context.sound)
        context.sound->playSound(sound);
    // The collected phase lasts 8000 ms from now; with no timer it counts from 0.
    ball->state = BallCollected;
    ball->stateStart = timer ? timer->getTime() : 0;
    ball->stateDuration = CollectedMs;
}
