#pragma once
// The readers of configuration, language and skin files take a path: each
// input is written to one scratch file of the process first.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace fuzzing {

// A folder of this process's own, made on first use.
inline const std::string& scratchFolder()
{
    static std::string folder = [] {
        char name[] = "/tmp/tolvar-fuzz-XXXXXX";
        if (!::mkdtemp(name))
            std::abort();
        return std::string(name);
    }();
    return folder;
}

// Writes the input to `name` in the scratch folder and returns its path.
inline std::string inputFile(const char* name, const uint8_t* data, size_t size)
{
    const std::string path = scratchFolder() + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
        std::abort();
    return path;
}

}  // namespace fuzzing
