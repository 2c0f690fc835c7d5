#pragma once
// The level file as the editor writes and reads it: the declaration, one
// `level` holding one `scene` and then one `toys`, one element a line,
// nesting indented by four spaces.
#include <string>
#include "format/LevelFile.h"

namespace editor {

class LoadReport;

// The whole current level as the text the editor writes.
std::string levelText();

// Makes the scene items and toys of a level the format's reader read, as
// the game reads them, into the (emptied) managers. What the reader left
// out, and what the editor could not make, goes to `report`.
void buildLevel(const tolvar::LevelDescription& level, LoadReport& report);

// Replaces the file so that a failure at any moment keeps the old one; one
// of the game's generated files is never replaced.
// False with the reason in a few words ("read-only", "disk full", ...).
bool writeLevelFile(const std::string& path, const std::string& text, std::string& why);

// What the author is told when a level cannot be saved, for the reason
// writeLevelFile gave.
std::wstring cannotSaveMessage(const std::string& why);

// That message when no level may be saved at `path` whatever is there now
// (one of the game's own files), or empty text. The save dialog asks it
// before it asks about replacing the file.
std::wstring refusedLevelName(const std::string& path);

}  // namespace editor
