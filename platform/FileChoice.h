#pragma once
// The rules of the file dialogs, apart from their windows: what a folder
// shows, and what a typed name means when the author confirms it. Paths are
// bytes throughout; wide text is only for showing them.
#include <string>
#include <vector>
#include "platform/FileDialog.h"

namespace tolvar {

struct FolderEntry {
    std::string name;   // the bytes of the name on disk; ".." for the folder above
    bool isFolder = false;
};

// ".." (except at "/"), the folders, then the files the pattern admits,
// each group sorted by name without regard to letter case. Hidden names
// (beginning with a point) are left out. An unreadable folder shows only "..".
std::vector<FolderEntry> listFolder(const std::string& folder, const std::string& pattern);

// Patterns as the filters give them: "*", "*.xml", several joined by ';'.
// Letter case does not matter, as it does not for the game's own lookups.
bool matchesPattern(const std::string& name, const std::string& pattern);

// The name with "." and the extension added when its last part has none;
// unchanged when the extension is empty.
std::string withDefaultExtension(const std::string& name, const std::string& extension);

// `name` inside `folder`, or `name` itself when it is absolute; "." and ".."
// are worked out on the text, so the result names what the author sees.
std::string resolvePath(const std::string& folder, const std::string& name);
std::string parentFolder(const std::string& folder);
// The folder a dialog starts in: `wanted` made absolute, or the working
// folder when it is empty or not a folder.
std::string startingFolder(const std::string& wanted);

enum class DialogMode { Open, Save };

struct TypedNameOutcome {
    enum Kind {
        Nothing,        // empty name: the dialog stays as it is
        EnterFolder,    // `path` is a folder to show
        Choose,         // `path` is the author's choice
        AskReplace,     // `path` exists: choose it only after a Yes
        Refuse          // `message` says why; the dialog stays open
    };
    Kind kind = Nothing;
    std::string path;
    std::wstring message;
};

// What confirming `typed` (bytes, relative to `folder` or absolute) means.
// A relative path whose folder part names no folder under `folder` but one
// under the working folder is taken from the working folder. A name to save
// under that `refusal` gives a reason for is refused with that reason,
// before anything asks about replacing a file of that name.
TypedNameOutcome judgeTypedName(DialogMode mode, const std::string& folder, const std::string& typed,
                                const std::string& defaultExtension,
                                const NameRefusal& refusal = nullptr);

}  // namespace tolvar
