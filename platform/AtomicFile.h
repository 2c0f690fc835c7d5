#pragma once
// Replaces a file so that a crash at any moment leaves either the old or
// the new contents, never a torn file: write a temporary file in the same
// folder, flush it to disk, then rename it over the old one. The temporary
// file has a short hidden name of its own (".tolvar-tmp-XXXXXX"), so a file
// whose name is as long as the file system allows can be saved too, and no
// folder listing of levels or images shows it.
#include <string>

namespace tolvar {

// A path that is a symbolic link is replaced at the link's target, so the
// link stays and points at the new contents. A file without write
// permission for us is left alone (false), as its owner asked. Stale
// temporary files of ours in that folder (below) are taken away first.
bool writeFileAtomically(const std::string& path, const std::string& contents);

// Removes the temporary files writeFileAtomically leaves behind when the
// process is killed half-way, in the folder that holds `path` (the folder
// of the link's target when `path` is a link). Earlier builds named them
// "<name>.tmp-XXXXXX"; those go too. Only regular files untouched for a
// minute are taken, so a save another of our programs is making in the
// same folder at that moment is left to finish. Returns how many it removed.
int removeStaleTemporaries(const std::string& path);
// The same for the folder itself ("Data/UserLevels").
int removeStaleTemporariesIn(const std::string& folder);

}  // namespace tolvar
