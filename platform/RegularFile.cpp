#include "platform/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvar {

bool isRegularFile(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool readRegularFile(const std::string& path, size_t maxBytes, std::string& contents, std::string& why)
{
    contents.clear();
    // Opening a pipe without O_NONBLOCK waits for a writer; with it the open
    // returns at once and the type check below refuses the pipe.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = "cannot open " + path;
        return false;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        why = path + " is not a regular file";
        return false;
    }
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        ::close(fd);
        why = path + " is too large";
        return false;
    }
    char chunk[65536];
    for (;;) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            contents.clear();
            why = "cannot read " + path;
            return false;
        }
        if (got == 0)
            break;
        contents.append(chunk, static_cast<size_t>(got));
        // The file may grow while we read it.
        if (contents.size() > maxBytes) {
            ::close(fd);
            contents.clear();
            why = path + " is too large";
            return false;
        }
    }
    ::close(fd);
    return true;
}

}  // namespace tolvar
