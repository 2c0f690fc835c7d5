#pragma once
// Where the readers of our data files report what they skipped. Tests and
// fuzz targets pass their own sink; the game passes engineLog().
#include <functional>
#include <string>

namespace tolvar {

using LogSink = std::function<void(const std::string& line)>;

// Writes through the engine's logger when a device exists, else to stderr.
LogSink engineLog();

// A sink that drops everything.
LogSink quietLog();

}  // namespace tolvar
