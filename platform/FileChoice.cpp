/*
 * Supports a file dialog: it lists a folder's visible entries with folders before matching files,
 * joins and normalizes paths without touching the disk, and judges a typed name for opening or
 * saving. Patterns are semicolon-separated shell patterns matched without regard to case. A typed
 * name is resolved against the shown folder, or the working folder as a fallback, and then leads
 * to entering a folder, choosing the file, asking to replace it, or a refusal message. In a save,
 * the caller's refusal check runs before any replace question.
 */
#include "platform/FileChoice.h"

#include <fnmatch.h>
#include <strings.h>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include "platform/NameText.h"

namespace fs = std::filesystem;

namespace tolvar {

namespace {

// Case-insensitive order, with ties broken by byte order so the order is fixed: "A.xml" sorts
// before "a.xml".
bool namedBefore(const FolderEntry& a, const FolderEntry& b)
{
    int order = strcasecmp(a.name.c_str(), b.name.c_str());
    return order != 0 ? order < 0 : a.name < b.name;
}

// Uses the error-code overload, so an unreadable path counts as not a folder instead of throwing.
bool isFolder(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

// Messages about a file name it by its last part, as the author typed it.
std::wstring quotedName(const std::string& path)
{
    return L"\"" + displayText(fs::path(path).filename().string()) + L"\"";
}

std::wstring quotedFolder(const std::string& path)
{
    return L"\"" + displayText(path) + L"\"";
}

// A typed path is read from the folder the dialog shows. One whose folder
// part is not there, but is under the working folder, is read from there:
// "Data/UserLevels/mine.xml" means that level wherever the dialog stands.
std::string typedPath(const std::string& folder, const std::string& typed)
{
    // Expects typed to be non-empty; judgeTypedName checks this first. With folder "/home/u/x" and
    // typed "Data/UserLevels/mine.xml", if /home/u/x/Data/UserLevels is missing but the working
    // folder holds Data/UserLevels, the working folder's path is returned.
    const std::string shown = resolvePath(folder, typed);
    const size_t slash = typed.find_last_of('/');
    if (typed[0] == '/' || slash == std::string::npos)
        return shown;
    const std::string folderPart = typed.substr(0, slash);
    if (isFolder(resolvePath(folder, folderPart)))
        return shown;
    std::error_code error;
    const std::string working = fs::current_path(error).string();
    if (error || !isFolder(resolvePath(working, folderPart)))
        return shown;
    return resolvePath(working, typed);
}

}  // namespace

std::vector<FolderEntry> listFolder(const std::string& folder, const std::string& pattern)
{
    std::vector<FolderEntry> folders, files;
    std::error_code error;
    // The first error ends the listing, so an unreadable folder yields only "..".
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.')
            continue;
        std::error_code statError;
        // If an entry's status cannot be read, it is not treated as a folder and is kept only when
        // its name matches the pattern.
        if (it->is_directory(statError))
            folders.push_back({name, true});
        else if (matchesPattern(name, pattern))
            files.push_back({name, false});
    }
    std::sort(folders.begin(), folders.end(), namedBefore);
    std::sort(files.begin(), files.end(), namedBefore);
    std::vector<FolderEntry> entries;
    // Every folder except the root gets ".." first so the dialog can go up.
    if (folder != "/")
        entries.push_back({"..", true});
    entries.insert(entries.end(), folders.begin(), folders.end());
    entries.insert(entries.end(), files.begin(), files.end());
    return entries;
}

bool matchesPattern(const std::string& name, const std::string& pattern)
{
    size_t at = 0;
    // The bound includes the end, so the piece after the last ';' is checked too; empty pieces
    // from ";;" or a trailing ';' are skipped, and an empty pattern matches nothing. FNM_PERIOD
    // keeps "*" from matching a leading dot.
    while (at <= pattern.size()) {
        size_t end = pattern.find(';', at);
        if (end == std::string::npos)
            end = pattern.size();
        std::string one = pattern.substr(at, end - at);
        if (!one.empty() && fnmatch(one.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) == 0)
            return true;
        at = end + 1;
    }
    return false;
}

std::string withDefaultExtension(const std::string& name, const std::string& extension)
{
    if (extension.empty())
        return name;
    size_t slash = name.find_last_of('/');
    size_t lastPart = slash == std::string::npos ? 0 : slash + 1;
    // In "levels.v2/mine", the dot comes before the last part's start, so it is not an extension
    // and "xml" is added. In "mine.", the dot has nothing after it, so the name becomes
    // "mine.xml".
    size_t dot = name.find_last_of('.');
    // A point that only starts the name (".xml") makes no extension.
    bool hasExtension = dot != std::string::npos && dot > lastPart && dot + 1 < name.size();
    if (hasExtension)
        return name;
    if (!name.empty() && name.back() == '.')
        return name + extension;
    return name + "." + extension;
}

std::string resolvePath(const std::string& folder, const std::string& name)
{
    // An absolute name replaces the folder. Normalizing is purely lexical: resolvePath("/a/b",
    // "../c/") gives "/a/c", with the trailing slash trimmed except on "/" itself, and an empty
    // result becomes ".".
    fs::path joined = (!name.empty() && name[0] == '/') ? fs::path(name) : fs::path(folder) / name;
    std::string text = joined.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text.empty() ? std::string(".") : text;
}

std::string parentFolder(const std::string& folder)
{
    // Going up from "/" stays at "/", because "/.." normalizes to the root.
    return resolvePath(folder, "..");
}

std::string startingFolder(const std::string& wanted)
{
    std::error_code error;
    // A wanted folder is returned absolute and normalized; otherwise the working folder is used,
    // or "/" when the working folder cannot be read.
    if (!wanted.empty() && isFolder(wanted)) {
        fs::path absolute = fs::absolute(wanted, error);
        if (!error)
            return resolvePath(absolute.string(), ".");
    }
    fs::path working = fs::current_path(error);
    return error ? std::string("/") : working.string();
}

TypedNameOutcome judgeTypedName(DialogMode mode, const std::string& folder, const std::string& typed,
                                const std::string& defaultExtension,
                                const NameRefusal& refusal)
{
    TypedNameOutcome outcome;
    // An empty name returns the outcome exactly as it was default-constructed.
    if (typed.empty())
        return outcome;
    std::string path = typedPath(folder, typed);
    // A name that resolves to a folder enters it, in either mode.
    if (isFolder(path)) {
        outcome.kind = TypedNameOutcome::EnterFolder;
        outcome.path = path;
        return outcome;
    }
    std::error_code error;
    if (mode == DialogMode::Open) {
        // As a save adds the extension, an open finds the file without it.
        if (!fs::exists(path, error)) {
            std::string withExtension = withDefaultExtension(path, defaultExtension);
            if (fs::is_regular_file(withExtension, error))
                path = withExtension;
        }
        if (fs::is_regular_file(path, error)) {
            outcome.kind = TypedNameOutcome::Choose;
        } else {
            outcome.kind = TypedNameOutcome::Refuse;
            // Three distinct refusals: something exists there but is not a file, the parent folder
            // is missing, or only the file is missing.
            if (fs::exists(path, error))
                outcome.message = quotedName(path) + L" is not a file.";
            else if (!isFolder(parentFolder(path)))
                outcome.message = L"Folder not found: " + quotedFolder(parentFolder(path));
            else
                outcome.message = L"File not found: " + quotedName(path);
        }
        outcome.path = path;
        return outcome;
    }
    // The extension is added before any check, so in a save "mine" is judged as "mine.xml", and a
    // folder with that name is entered.
    path = withDefaultExtension(path, defaultExtension);
    outcome.path = path;
    if (isFolder(path)) {
        outcome.kind = TypedNameOutcome::EnterFolder;
        return outcome;
    }
    if (!isFolder(parentFolder(path))) {
        outcome.kind = TypedNameOutcome::Refuse;
        outcome.message = L"Folder not found: " + quotedFolder(parentFolder(path));
        return outcome;
    }
    // Asking to replace a file that the save would then refuse is a
    // question for nothing: the refusal comes first.
    const std::wstring refused = refusal ? refusal(path) : std::wstring();
    if (!refused.empty()) {
        outcome.kind = TypedNameOutcome::Refuse;
        outcome.message = refused;
    } else if (fs::is_regular_file(path, error)) {
        outcome.kind = TypedNameOutcome::AskReplace;
        outcome.message = quotedName(path) + L" already exists.\nDo you want to replace it?";
    } else if (fs::exists(fs::symlink_status(path, error))) {
        outcome.kind = TypedNameOutcome::Refuse;
        outcome.message = quotedName(path) + L" is not a file that can be replaced.";
    } else {
        outcome.kind = TypedNameOutcome::Choose;
    }
    return outcome;
}

}  // namespace tolvar
