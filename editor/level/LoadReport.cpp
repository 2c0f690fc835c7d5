/*
 * Gathers load problems with repeats merged, then turns them into one capped message for the
 * author.
 */
#include "editor/level/LoadReport.h"

#include "editor/level/NumberFormat.h"

namespace editor {

namespace {

// A message box holds about this many lines before it leaves the screen.
const size_t MaxLines = 12;

}  // namespace

void LoadReport::add(const std::string& what, int line)
{
    // A linear search by text: a repeat only raises count and keeps the first line, so a later
    // line number is lost.
    for (Entry& e : entries) {
        if (e.what == what) {
            ++e.count;
            return;
        }
    }
    entries.push_back(Entry{what, line, 1});
}

void LoadReport::addEach(const std::string& what, int line) { entries.push_back(Entry{what, line, 1}); }

void LoadReport::add(const std::vector<tolvar::LevelProblem>& problems)
{
    for (const tolvar::LevelProblem& problem : problems)
        add(problem.what, problem.line);
}

std::wstring LoadReport::message() const
{
    if (entries.empty())
        return std::wstring();
    std::wstring text = L"Some parts of the level could not be made as written:";
    // At most MaxLines entries are listed; with 14 entries, 12 are shown followed by "and 2 more".
    for (size_t i = 0; i < entries.size() && i < MaxLines; ++i) {
        const Entry& e = entries[i];
        text += L"\n" + widenText(e.what.c_str());
        std::wstring where = e.line > 0 ? L"line " + std::to_wstring(e.line) : L"";
        if (e.count > 1)
            where += (where.empty() ? L"" : L", ") + std::to_wstring(e.count) + L" times";
        if (!where.empty())
            text += L" (" + where + L")";
    }
    if (entries.size() > MaxLines)
        text += L"\nand " + std::to_wstring(entries.size() - MaxLines) + L" more";
    return text;
}

}  // namespace editor
