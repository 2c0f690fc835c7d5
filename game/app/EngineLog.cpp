/*
 * Forwards one log line to the engine's logger when a device exists.
 */
#include "app/EngineLog.h"

#include "extensions/EngineHandles.h"

void logLine(const char* text, irr::ELOG_LEVEL level)
{
    if (device && device->getLogger())
        device->getLogger()->log(text, level);
}
