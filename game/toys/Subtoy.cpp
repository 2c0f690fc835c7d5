/*
 * Shared subtoy work: attachTo links subtoy and parent both ways, marks the parent
 * signal-controlled and gives its nodes the linked pick ID. signalParent forwards code 0 to an
 * idle parent, and the sound and node helpers wrap the toy's create helpers.
 */
#include "Subtoy.h"

#include "sound/SoundManager.h"
#include "Types.h"

using namespace irr;

Subtoy::Subtoy(const ToyContext& toyContext, s32 toyType, s32 flags)
    : Toy(toyContext), flagsWhenAttached(flags)
{
    type = toyType;
}

void Subtoy::attachTo(Toy* parent)
{
    if (!parent)
        return;
    parent->linked = this;
    parent->pickFlags = PickLinked;
    if (parent->node)
        parent->node->setID(PickLinked);
    if (parent->addNode)
        parent->addNode->setID(PickLinked);
    parent->signalControlled = 1;
    linked = parent;
    pickFlags = flagsWhenAttached;
}

bool Subtoy::signalParent()
{
    if (!linked || linked->busy)
        return false;
    linked->onSignal(name, 0);
    return true;
}

void Subtoy::loadSound(const c8* path)
{
    // Reset first, so a missing sound manager and a failed load both leave -1, which playSound
    // skips.
    sound = -1;
    if (context.sound && !context.sound->loadSound(path, sound))
        sound = -1;
}

void Subtoy::playSound() const
{
    if (sound != -1 && context.sound)
        context.sound->playSound(sound);
}

bool Subtoy::createNode(const c8* meshPath, s32 nodeId)
{
    if (!createNodes(meshPath, nullptr, nodeId))
        return false;
    updateBoundingBox();
    return true;
}
