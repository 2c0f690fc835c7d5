#pragma once
// Reading and writing files that may come from outside. Only regular files
// are read or written: a named pipe would block the game for ever, a device
// could stream without end, and a folder reads as an allocation failure in
// the libraries.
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
    NoMemory,     // a copy larger than the memory left
    Unreadable,
};

// The few words a reader of ours tells about a refusal: "not found", "is a
// folder", "is not a regular file", "larger than 16 MiB", "no memory to read
// it", "cannot be read".
std::string refusalWords(FileRefusal refusal, size_t maxBytes);

// The one reader of whole files: reads the regular file at `path` (links
// followed) into `contents` when it holds at most `maxBytes`. Anything but a
// regular file is refused before it is opened, and the size is known before
// a byte is read; a file that turns into something else or grows between
// the look and the read is refused as well. Never waits on a pipe.
// `contents` is empty unless the result is None.
FileRefusal readWholeFile(const std::string& path, size_t maxBytes, std::string& contents);
// What readWholeFile does after its look, for whatever stands at `path` by
// the time it is opened: the open never waits, and what it opened is read
// only when it is a regular file of at most `maxBytes`.
FileRefusal readWholeFileAfterLook(const std::string& path, size_t maxBytes, std::string& contents);

// readWholeFile with the refusal told as a line naming the file: "cannot
// open <path>", "<path> is not a regular file" (a folder too), "<path> is
// too large", "cannot read <path>".
std::string refusalLine(const std::string& path, FileRefusal refusal);
bool readRegularFile(const std::string& path, size_t maxBytes, std::string& contents, std::string& why);

// How a writer of ours tells a failure the system gave as `error` (an
// errno value): "cannot be written (<the system's reason>)".
std::string cannotWrite(int error);

// Where a writer of ours may write: missing, or a regular file (links
// followed). False with `why` ("is a folder", "is not a regular file")
// otherwise; what stands there is left as it is.
bool isWritablePlace(const std::string& path, std::string& why);

// Opens `path` for writing without ever waiting, creating it when missing:
// only a regular file is written into, never a pipe a user put there (it
// would hold the writer until someone reads it), a device or a folder. The
// file is emptied first unless `append`. A descriptor, or -1 with `why`
// told after the file's name: "is a folder", "is not a regular file",
// "cannot be written (<the system's reason>)".
int openFileForWriting(const std::string& path, bool append, std::string& why);
// What openFileForWriting does after its look, for whatever stands at
// `path` by the time it is opened (a pipe may have taken the file's place
// since): the open never waits, and only a regular file is kept and emptied.
int openFileForWritingAfterLook(const std::string& path, bool append, std::string& why);

}  // namespace tolvar
