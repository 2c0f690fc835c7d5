/*
 * Builds the game's two log sinks: one that warns through the engine or stderr, and one that
 * discards everything.
 */
#include "app/LogSink.h"

#include <cstdio>
#include "extensions/EngineHandles.h"

namespace tolvar {

LogSink engineLog()
{
    return [](const std::string& line) {
        if (device && device->getLogger())
            device->getLogger()->log(line.c_str(), irr::ELL_WARNING);
        else
            std::fprintf(stderr, "%s\n", line.c_str());
    };
}

LogSink quietLog()
{
    return [](const std::string&) {};
}

}  // namespace tolvar
