#pragma once
// Reading files that may come from outside. Only regular files are read: a
// named pipe would block the game for ever, a device could stream without
// end, and a folder reads as an allocation failure in the libraries.
#include <cstddef>
#include <string>

namespace tolvar {

// Whether `path` names a regular file (links followed).
bool isRegularFile(const std::string& path);

// Why a file was not read.
enum class FileRefusal {
    None,
    NotFound,
    Folder,
    NotRegular,   // a named pipe, a device, a socket
    TooLarge,
    Unreadable,
};

// The few words a reader of ours tells about a refusal: "not found", "is a
// folder", "is not a regular file", "larger than 16 MiB", "cannot be read".
std::string refusalWords(FileRefusal refusal, size_t maxBytes);

// The one reader of whole files: reads the regular file at `path` (links
// followed) into `contents` when it holds at most `maxBytes`. Anything but a
// regular file is refused before it is opened, and the size is known before
// a byte is read; a file that turns into something else or grows between
// the look and the read is refused as well. Never waits on a pipe.
// `contents` is empty unless the result is None.
FileRefusal readWholeFile(const std::string& path, size_t maxBytes, std::string& contents);

// readWholeFile with the refusal told as a line naming the file: "cannot
// open <path>", "<path> is not a regular file" (a folder too), "<path> is
// too large", "cannot read <path>".
std::string refusalLine(const std::string& path, FileRefusal refusal);
bool readRegularFile(const std::string& path, size_t maxBytes, std::string& contents, std::string& why);

}  // namespace tolvar
