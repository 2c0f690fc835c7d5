/*
 * The lever alternates two half-clips: create parks it on frame 0, flip signals the parent and
 * plays the half that position selects, and the clip's end clears busy so the next click is taken.
 */
#include "Switch.h"

#include "format/ToyMeshes.h"
#include "Types.h"

using namespace irr;

namespace {

// Frames of the lever's two throws.
const s32 ThrowStart = 0;
const s32 ThrowMiddle = 15;
const s32 ThrowEnd = 30;

}  // namespace

Switch::Switch(const ToyContext& toyContext)
    : Subtoy(toyContext, ToySwitch, PickClickable | PickLinked)
{
}

bool Switch::create()
{
    if (!createNode(tolvar::toyMeshes(ToySwitch)->main, PickClickable | PickLinked))
        return false;
    listenTo(node);
    node->setLoopMode(false);
    node->setFrameLoop(ThrowStart, ThrowStart);
    loadSound("Data/Sound/machine_switch.ogg");
    return true;
}

void Switch::flip()
{
    if (!linked || linked->busy || busy)
        return;
    // The parent hears the click before the lever moves.
    signalParent();
    // From the start side (1) it plays 0..15 and records 0; from 0 it plays 15..30 and records 1.
    if (position == 1) {
        startOneShot(ThrowStart, ThrowMiddle, false);
        position = 0;
    } else {
        startOneShot(ThrowMiddle, ThrowEnd, false);
        position = 1;
    }
    playSound();
    busy = 1;
}

void Switch::OnAnimationEnd(scene::IAnimatedMeshSceneNode*)
{
    if (!finishOneShot())
        return;
    busy = 0;
}
