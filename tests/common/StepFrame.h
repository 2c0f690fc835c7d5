#pragma once
// The game's own frame for headless tests: the clock stepped by the test,
// then the frame exactly as the main loop runs it (level, GUI, the scene's
// animation pass and drawing with the null driver).
#include <irrlicht.h>
#include "app/GameFrame.h"
#include "extensions/EngineHandles.h"

// Steps the engine timer by ms, runs one frame of ms and returns the new time.
inline irr::u32 stepFrame(irr::u32 ms)
{
    timer->setTime(timer->getTime() + ms);
    runFrame(timer->getTime(), ms);
    return timer->getTime();
}
