#pragma once
// What a level file held that the editor could not make, gathered while it
// is read so the author gets one message for the whole file.
#include <string>
#include <vector>
#include "format/LevelFile.h"

namespace editor {

class LoadReport {
public:
    // One entry per distinct text; the same text again only counts up. The
    // entry keeps the file line where the text was first met (0: none).
    void add(const std::string& what, int line = 0);
    // An entry of its own whatever came before: for what the author may
    // want to find at each place it happened.
    void addEach(const std::string& what, int line);
    // Everything the level file's reader left out or read as a default.
    void add(const std::vector<tolvar::LevelProblem>& problems);
    bool empty() const { return entries.empty(); }
    // The message for the author; empty when nothing went wrong.
    std::wstring message() const;

    struct Entry {
        std::string what;
        int line = 0;
        int count = 0;
    };
    std::vector<Entry> entries;
};

}  // namespace editor
