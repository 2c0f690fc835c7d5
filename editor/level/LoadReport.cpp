#include "editor/level/LoadReport.h"

#include "editor/level/NumberFormat.h"

namespace editor {

namespace {

// A message box holds about this many lines before it leaves the screen.
const size_t MaxLines = 12;

}  // namespace

void LoadReport::add(const std::string& what)
{
    for (Entry& e : entries) {
        if (e.what == what) {
            ++e.count;
            return;
        }
    }
    entries.push_back(Entry{what, 1});
}

std::wstring LoadReport::message() const
{
    if (entries.empty())
        return std::wstring();
    std::wstring text = L"Some parts of the level could not be made and were left out:";
    for (size_t i = 0; i < entries.size() && i < MaxLines; ++i) {
        text += L"\n" + widenText(entries[i].what.c_str());
        if (entries[i].count > 1)
            text += L" (" + std::to_wstring(entries[i].count) + L" times)";
    }
    if (entries.size() > MaxLines)
        text += L"\nand " + std::to_wstring(entries.size() - MaxLines) + L" more";
    return text;
}

}  // namespace editor
