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
// permission for us is left alone (false), as its owner asked, and so is
// anything but a regular file: a named pipe or a folder a user put in the
// file's place is theirs, never renamed over. Stale temporary files of ours
// in that folder (below) are taken away first. When false and `why` is
// given, told after the file's name: "is a folder", "is not a regular
// file", "is read-only", "cannot be written (<the system's reason>)".
bool writeFileAtomically(const std::string& path, const std::string& contents, std::string* why = nullptr);

// Removes the temporary files writeFileAtomically leaves behind when the
// process is killed half-way, in the folder that holds `path` (the folder
// of the link's target when `path` is a link): the hidden ones above, and
// those earlier builds named after the file they were to replace,
// "<name of path>.tmp-XXXXXX". A file of any other name is someone else's,
// however much it looks like one of ours ("notes.tmp-abc123"). Only regular
// files untouched for a minute are taken, so a save another of our programs
// is making in the same folder at that moment is left to finish. Returns
// how many it removed.
int removeStaleTemporaries(const std::string& path);
// The same for a folder we save files of one kind into, whatever their
// names ("Data/UserLevels" and ".xml"): the hidden ones, and the earlier
// builds' "<name><writtenExtension>.tmp-XXXXXX".
int removeStaleTemporariesIn(const std::string& folder, const std::string& writtenExtension);

}  // namespace tolvar
