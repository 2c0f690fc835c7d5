#include "platform/SetAside.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace tolvar {

namespace {

const int MaxCounter = 1000;

// A rename that fails rather than replace a file already at `to`.
bool renameWithoutReplacing(const std::string& from, const std::string& to, bool& taken)
{
    taken = false;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST) {
        taken = true;
        return false;
    }
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the no-replace rename: look first. Only this
    // process names files this way, so nothing slips in between.
    struct stat info;
    if (::lstat(to.c_str(), &info) == 0) {
        taken = true;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

std::string setAsideName(const std::string& path, const std::string& what, std::time_t when)
{
    std::tm local{};
    ::localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return path + "." + what + "-" + stamp;
}

std::string setAside(const std::string& path, const std::string& what)
{
    const std::string base = setAsideName(path, what, std::time(nullptr));
    for (int counter = 1; counter <= MaxCounter; ++counter) {
        const std::string name = counter == 1 ? base : base + "-" + std::to_string(counter);
        bool taken = false;
        if (renameWithoutReplacing(path, name, taken))
            return name;
        if (!taken)
            return std::string();
    }
    return std::string();
}

}  // namespace tolvar
