#pragma once
// A named pipe or a device where a generator's output goes is no file of
// ours, and opening it would block the generator for ever: it is removed,
// with a line saying so, and the generated file written in its place. A
// folder is left for the write to fail on.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace generators {

inline void clearNonRegular(const std::string& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)
        && !std::filesystem::is_directory(status) && std::filesystem::remove(path, error))
        std::fprintf(stderr, "%s was no regular file (a named pipe or a device): replaced\n", path.c_str());
}

}  // namespace generators
