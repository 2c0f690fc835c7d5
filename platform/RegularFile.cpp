#include "platform/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/SizeText.h"

namespace tolvar {

namespace {

FileRefusal refusalFor(const struct stat& info, size_t maxBytes)
{
    if (S_ISDIR(info.st_mode))
        return FileRefusal::Folder;
    if (!S_ISREG(info.st_mode))
        return FileRefusal::NotRegular;
    if (static_cast<unsigned long long>(info.st_size) > maxBytes)
        return FileRefusal::TooLarge;
    return FileRefusal::None;
}

FileRefusal readOpened(int fd, size_t maxBytes, std::string& contents)
{
    char chunk[65536];
    for (;;) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return FileRefusal::Unreadable;
        }
        if (got == 0)
            return FileRefusal::None;
        contents.append(chunk, static_cast<size_t>(got));
        // The file may grow while we read it.
        if (contents.size() > maxBytes)
            return FileRefusal::TooLarge;
    }
}

}  // namespace

std::string cannotWrite(int error)
{
    return std::string("cannot be written (") + std::strerror(error) + ")";
}

bool isRegularFile(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string refusalWords(FileRefusal refusal, size_t maxBytes)
{
    switch (refusal) {
    case FileRefusal::None: return std::string();
    case FileRefusal::NotFound: return "not found";
    case FileRefusal::Folder: return "is a folder";
    case FileRefusal::NotRegular: return "is not a regular file";
    case FileRefusal::TooLarge: return "larger than " + sizeText(maxBytes);
    case FileRefusal::NoMemory: return "no memory to read it";
    case FileRefusal::Unreadable: break;
    }
    return "cannot be read";
}

FileRefusal readWholeFile(const std::string& path, size_t maxBytes, std::string& contents)
{
    contents.clear();
    struct stat info;
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return FileRefusal::NotFound;
    // Refused on its type before it is opened: opening a device may do
    // something by itself.
    const FileRefusal refusal = refusalFor(info, maxBytes);
    return refusal != FileRefusal::None ? refusal : readWholeFileAfterLook(path, maxBytes, contents);
}

FileRefusal readWholeFileAfterLook(const std::string& path, size_t maxBytes, std::string& contents)
{
    contents.clear();
    // Opening a pipe without O_NONBLOCK waits for a writer; with it the open
    // returns at once, should a pipe have taken the file's place since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT ? FileRefusal::NotFound : FileRefusal::Unreadable;
    struct stat info;
    FileRefusal refusal = ::fstat(fd, &info) != 0 ? FileRefusal::Unreadable : refusalFor(info, maxBytes);
    if (refusal == FileRefusal::None) {
        // A file larger than the memory left is refused like any other file
        // that cannot be read, and its descriptor closed.
        try {
            refusal = readOpened(fd, maxBytes, contents);
        } catch (const std::bad_alloc&) {
            refusal = FileRefusal::NoMemory;
        }
    }
    ::close(fd);
    if (refusal != FileRefusal::None)
        contents.clear();
    return refusal;
}

std::string refusalLine(const std::string& path, FileRefusal refusal)
{
    switch (refusal) {
    case FileRefusal::None: return std::string();
    case FileRefusal::NotFound: return "cannot open " + path;
    case FileRefusal::Folder:
    case FileRefusal::NotRegular: return path + " is not a regular file";
    case FileRefusal::TooLarge: return path + " is too large";
    case FileRefusal::NoMemory: return "no memory to read " + path;
    case FileRefusal::Unreadable: break;
    }
    return "cannot read " + path;
}

bool readRegularFile(const std::string& path, size_t maxBytes, std::string& contents, std::string& why)
{
    const FileRefusal refusal = readWholeFile(path, maxBytes, contents);
    why = refusalLine(path, refusal);
    return refusal == FileRefusal::None;
}

bool isWritablePlace(const std::string& path, std::string& why)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode))
        return true;
    why = S_ISDIR(info.st_mode) ? "is a folder" : "is not a regular file";
    return false;
}

int openFileForWriting(const std::string& path, bool append, std::string& why)
{
    return isWritablePlace(path, why) ? openFileForWritingAfterLook(path, append, why) : -1;
}

int openFileForWritingAfterLook(const std::string& path, bool append, std::string& why)
{
    // Without O_NONBLOCK, opening a pipe for writing waits for a reader; with
    // it the open fails at once (no reader) or returns and is refused below.
    // Nothing is emptied before the file is known to be a regular one.
    const int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (append ? O_APPEND : 0);
    const int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0) {
        const int error = errno;
        if (isWritablePlace(path, why))
            why = cannotWrite(error);
        return -1;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = "is not a regular file";
        ::close(fd);
        return -1;
    }
    if (!append && ::ftruncate(fd, 0) != 0) {
        why = cannotWrite(errno);
        ::close(fd);
        return -1;
    }
    // A regular file never blocks; the flag goes so that writes are plain.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace tolvar
