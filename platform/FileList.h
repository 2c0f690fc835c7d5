#pragma once
// Folder listing and file-name helpers. The file system hands out names in
// no stable order, so listings come back sorted by name.
#include <string>
#include <vector>

namespace tolvar {

// Names (not paths) of the regular files in `folder` whose names match the
// shell wildcard `pattern` (for instance "*.xml") without regard to letter
// case, sorted bytewise.
// Folders are left out even when their names match. A missing folder
// gives an empty list.
std::vector<std::string> listFiles(const std::string& folder, const std::string& pattern);

// "a/b" + "c" -> "a/b/c"; a single slash between the two parts.
std::string joinPath(const std::string& folder, const std::string& name);

// Drops the last "." and what follows it: "level.one.xml" -> "level.one".
// A name without a "." is returned unchanged, and so is a path whose last
// part has none ("Data/Levels.d/level").
std::string removeExtension(const std::string& fileName);

}  // namespace tolvar
