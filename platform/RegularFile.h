#pragma once
// Reading files that may come from outside. Only regular files are read: a
// named pipe would block the game for ever, a device could stream without
// end, and a folder reads as an allocation failure in the libraries.
#include <cstddef>
#include <string>

namespace tolvar {

// Whether `path` names a regular file (links followed).
bool isRegularFile(const std::string& path);

// Reads the whole of the regular file at `path` into `contents`. False,
// with `why` filled, when it is missing, not a regular file, larger than
// `maxBytes` or cannot be read. Never waits on a pipe.
bool readRegularFile(const std::string& path, size_t maxBytes, std::string& contents, std::string& why);

}  // namespace tolvar
