#pragma once
// Where the readers of our data files report what they skipped. Tests and
// fuzz targets pass their own sink; the game passes its engine log, the
// editor gathers the lines for its load report.
#include <functional>
#include <string>

namespace tolvar {

using LogSink = std::function<void(const std::string& line)>;

}  // namespace tolvar
