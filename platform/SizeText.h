#pragma once
// How a size limit is told to a person, by every reader that refuses a file
// for its size.
#include <cstddef>
#include <string>

namespace tolvar {

// "16 MiB" for 16 << 20, "500 bytes" below a MiB.
std::string sizeText(size_t bytes);

}  // namespace tolvar
