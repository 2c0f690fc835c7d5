#include "platform/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/RegularFile.h"

namespace tolvar {

namespace {

bool writeAll(int fd, const std::string& contents)
{
    const char* p = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

std::string folderOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// The file that really holds the contents of `path`: the end of its chain
// of links, or `path` itself when it is no link (or a dangling one).
std::string linkTarget(const std::string& path)
{
    char resolved[PATH_MAX];
    struct stat info;
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode) && ::realpath(path.c_str(), resolved))
        return resolved;
    return path;
}

// A short name of our own, whatever the length of the file's name: the
// six characters are mkstemp's.
const char* const TemporaryPrefix = ".tolvar-tmp-";
const size_t RandomPart = 6;
// What earlier builds added to the name of the file they replaced instead.
const char* const OldTemporarySuffix = ".tmp-";
// A save takes well under a second; a temporary file left untouched this
// long belongs to no save that is still going on.
const time_t StaleAfterSeconds = 60;

// mkstemp fills in ASCII letters and digits only (isalnum would follow the
// locale, which the editor's file dialog changes).
bool isRandomPart(const std::string& text, size_t from)
{
    if (text.size() != from + RandomPart)
        return false;
    for (size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Whether `name` is a temporary file of ours: the hidden form, or the older
// form after a file name that `writtenByUs` accepts.
bool isOurTemporary(const std::string& name, const std::function<bool(const std::string&)>& writtenByUs)
{
    const size_t prefix = std::strlen(TemporaryPrefix);
    if (name.compare(0, prefix, TemporaryPrefix) == 0)
        return isRandomPart(name, prefix);
    const size_t suffix = std::strlen(OldTemporarySuffix);
    if (name.size() < RandomPart + suffix + 1)
        return false;
    const size_t at = name.size() - RandomPart - suffix;
    return name.compare(at, suffix, OldTemporarySuffix) == 0 && isRandomPart(name, at + suffix) &&
           writtenByUs(name.substr(0, at));
}

int removeStaleIn(const std::string& folder, const std::function<bool(const std::string&)>& writtenByUs)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return 0;
    const time_t staleBefore = ::time(nullptr) - StaleAfterSeconds;
    int removed = 0;
    // By name within the folder opened, never through a path that a link
    // put in its place could lead elsewhere.
    const int at = ::dirfd(dir);
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!isOurTemporary(name, writtenByUs))
            continue;
        struct stat info;
        if (::fstatat(at, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
            info.st_mtime <= staleBefore && ::unlinkat(at, name.c_str(), 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

// A file its owner made read-only (root would pass an access() check).
bool readOnly(const std::string& path, const struct stat& info)
{
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

}  // namespace

bool writeFileAtomically(const std::string& requestedPath, const std::string& contents, std::string* why)
{
    std::string reason;
    auto fail = [&](const std::string& text) {
        if (why)
            *why = text;
        return false;
    };
    const std::string path = linkTarget(requestedPath);
    if (!isWritablePlace(path, reason))
        return fail(reason);
    struct stat info;
    if (::stat(path.c_str(), &info) == 0 && readOnly(path, info))
        return fail("is read-only");
    // Leftovers of a save that was killed go before they pile up.
    removeStaleTemporaries(path);
    std::string temp = folderOf(path) + TemporaryPrefix + "XXXXXX";
    int fd = ::mkstemp(&temp[0]);
    if (fd < 0)
        return fail(cannotWrite(errno));
    // The new file keeps the permissions of the one it replaces.
    ::fchmod(fd, ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0644);
    bool ok = writeAll(fd, contents) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // What stands at the name may have changed since the look above: a pipe
    // or a folder that came meanwhile is not renamed over either (rename
    // would replace the pipe).
    if (ok && !isWritablePlace(path, reason)) {
        ::unlink(temp.c_str());
        return fail(reason);
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        errno = error;  // for callers that tell the system's reason themselves
        return fail(cannotWrite(error));
    }
    // Make the rename itself durable.
    int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

int removeStaleTemporaries(const std::string& requestedPath)
{
    const std::string path = linkTarget(requestedPath);
    const std::string folder = folderOf(path);
    const std::string written = path.substr(path.find_last_of('/') + 1);
    return removeStaleIn(folder, [&](const std::string& name) { return name == written; });
}

int removeStaleTemporariesIn(const std::string& folder, const std::string& writtenExtension)
{
    return removeStaleIn(folder, [&](const std::string& name) {
        return name.size() > writtenExtension.size() &&
               ::strcasecmp(name.c_str() + name.size() - writtenExtension.size(), writtenExtension.c_str()) == 0;
    });
}

}  // namespace tolvar
