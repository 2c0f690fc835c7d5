#include "Clock.h"

#include "format/ToyMeshes.h"
#include <cmath>
#include "level/LevelFile.h"
#include "platform/Random.h"
#include "Types.h"

using namespace irr;

namespace {

// The tick plays on about one signalled cycle in eight.
const int TickOneIn = 8;

}  // namespace

Clock::Clock(const ToyContext& toyContext)
    : Subtoy(toyContext, ToyClock, PickLinked)
{
}

void Clock::afterPlacement(const tolvar::LevelToy& entry) { setDuration(entry.duration); }

bool Clock::create()
{
    if (!createNode(tolvar::toyMeshes(ToyClock)->main, PickLinked))
        return false;
    node->setLoopMode(false);
    node->setFrameLoop(0, 0);
    listenTo(node);
    loadSound("Data/Sound/front-tick.ogg");
    return true;
}

void Clock::setDuration(f32 seconds)
{
    if (!node)
        return;
    // Not through the reader (which refuses them), a zero, negative or
    // non-finite duration would give an endless or a wild speed.
    const bool usable = seconds > 0.f && std::isfinite(seconds);
    node->setAnimationSpeed(usable ? static_cast<f32>(CycleEnd) / seconds : 0.f);
}

void Clock::start(s32 startFrame)
{
    if (node)
        node->setFrameLoop(startFrame, CycleEnd);
}

void Clock::OnAnimationEnd(scene::IAnimatedMeshSceneNode*)
{
    // The next cycle starts at once (from frame 0); with loop mode off the
    // engine calls this on every animate after the end, so restarting the
    // loop here also makes it once per cycle.
    node->setFrameLoop(0, CycleEnd);
    if (!signalParent())
        return;
    if (tolvar::random() % TickOneIn == 1)
        playSound();
}
