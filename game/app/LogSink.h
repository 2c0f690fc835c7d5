#pragma once
// The game's sinks for the readers' lines (the type is the format's).
#include "format/LogSink.h"

namespace tolvar {

// Writes through the engine's logger when a device exists, else to stderr.
LogSink engineLog();

// A sink that drops everything.
LogSink quietLog();

}  // namespace tolvar
