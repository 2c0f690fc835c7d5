#pragma once
// What a level file held that the editor could not make, gathered while it
// is read so the author gets one message for the whole file.
#include <string>
#include <vector>

namespace editor {

class LoadReport {
public:
    // One entry per distinct text; the same text again only counts up.
    void add(const std::string& what);
    bool empty() const { return entries.empty(); }
    // The message for the author; empty when nothing went wrong.
    std::wstring message() const;

    struct Entry {
        std::string what;
        int count = 0;
    };
    std::vector<Entry> entries;
};

}  // namespace editor
