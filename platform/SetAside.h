#pragma once
// Moving a file the game cannot read out of the way before it writes a
// new one under that name: the player's old bytes stay on disk, under a
// name that says what they are and when they were moved.
#include <ctime>
#include <string>

namespace tolvar {

// The name a file moved aside at `when` gets, before any counter:
// "<path>.<what>-YYYYMMDD-HHMMSS" in local time.
std::string setAsideName(const std::string& path, const std::string& what, std::time_t when);

// Renames the file at `path` (a link is moved as a link) to
// setAsideName(path, what, now), adding "-2", "-3", ... when that name is
// taken, so an earlier one is never replaced. Returns the new path, or an
// empty string when nothing could be moved.
std::string setAside(const std::string& path, const std::string& what);

}  // namespace tolvar
