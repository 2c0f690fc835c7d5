#pragma once
// Replaces a file so that a crash at any moment leaves either the old or
// the new contents, never a torn file: write a temporary file in the same
// folder, flush it to disk, then rename it over the old one.
#include <string>

namespace tolvar {

bool writeFileAtomically(const std::string& path, const std::string& contents);

}  // namespace tolvar
