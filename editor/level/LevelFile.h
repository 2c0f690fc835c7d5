#pragma once
// The level file as the editor writes and reads it: the declaration, one
// `level` holding one `scene` and then one `toys`, one element a line,
// nesting indented by four spaces.
#include <string>
#include <tinyxml.h>

namespace editor {

class LoadReport;

// The whole current level as the text the editor writes.
std::string levelText();

// Parses the file into `doc`. False (with `why`) when it cannot be read, is
// not well-formed XML or holds no `level` element; nothing else is touched.
bool readLevelDocument(const std::string& path, TiXmlDocument& doc, std::string& why);
// Makes the toys and scene items of every `scene` and `toys` section of a
// read document, in document order, into the (emptied) managers.
void buildLevel(const TiXmlDocument& doc, LoadReport& report);

// Replaces the file so that a failure at any moment keeps the old one.
bool writeLevelFile(const std::string& path, const std::string& text);

}  // namespace editor
