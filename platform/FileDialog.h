#pragma once
// Choosing a file to open or a name to save under, and the Yes/No question
// that goes with it. The editor calls this interface; GuiFileDialog draws it
// with the engine's GUI inside the editor's window, and tests put a fake in
// its place.
//
// Paths are bytes, as the file system holds them: a name in UTF-8, or in no
// encoding at all, comes back exactly as it is on disk. No dialog changes the
// working folder or the process locale.
#include <functional>
#include <string>
#include <vector>

namespace tolvar {

// One entry of the dialog's type list: what the author reads, and the
// pattern of the names shown ("*.xml": the extension, in any letter case;
// "*": everything).
struct FileFilter {
    std::wstring label;
    std::string pattern;
};

using NameRefusal = std::function<std::wstring(const std::string& path)>;

struct FileDialogRequest {
    std::wstring caption;               // the dialog window's title
    std::vector<FileFilter> filters;    // the first is chosen at the start
    // Added, with its point, to a name typed without an extension ("xml").
    std::string defaultExtension;
    // Where the dialog starts; empty: where the last one was left, at first
    // the working folder.
    std::string startFolder;
    // Why a name to save under may not be taken at all, whatever is there;
    // empty text when it may. Asked before the question about replacing a
    // file, so such a name is refused at once and the dialog stays open.
    // None: every name may be.
    NameRefusal refusal;
};

// Called once with the chosen path when the author confirms; a cancelled
// dialog calls nothing. The dialog is already gone when it is called, so it
// may open the next one.
using FileChosen = std::function<void(const std::string& path)>;
using QuestionAnswered = std::function<void(bool yes)>;

class FileDialog {
public:
    virtual ~FileDialog() = default;

    // An existing file: a typed name that names none is refused with a
    // message and the dialog stays open.
    virtual void openFile(const FileDialogRequest& request, FileChosen chosen) = 0;
    // A name to write: the default extension is added when the name has
    // none, the folder must exist, and an existing file is only chosen after
    // the author answers Yes to replacing it.
    virtual void saveFile(const FileDialogRequest& request, FileChosen chosen) = 0;
    // A Yes/No question of the same look; the answer comes later.
    virtual void askYesNo(const std::wstring& caption, const std::wstring& text, QuestionAnswered answered) = 0;
    // Whether a dialog or a question is waiting for the author; while one is,
    // another request is refused (it calls nothing).
    virtual bool isOpen() const = 0;
};

}  // namespace tolvar
