#pragma once
// Replaces a file so that a crash at any moment leaves either the old or
// the new contents, never a torn file: write a temporary file in the same
// folder, flush it to disk, then rename it over the old one.
#include <string>

namespace tolvar {

// A path that is a symbolic link is replaced at the link's target, so the
// link stays and points at the new contents. A file without write
// permission for us is left alone (false), as its owner asked.
bool writeFileAtomically(const std::string& path, const std::string& contents);

// Removes the temporary files writeFileAtomically leaves behind for `path`
// when the process is killed half-way ("<name>.tmp-XXXXXX" beside it).
// Returns how many it removed.
int removeStaleTemporaries(const std::string& path);

}  // namespace tolvar
