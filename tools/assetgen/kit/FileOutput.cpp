/*
 * Reads and writes generated files, skipping the write when the file already holds the same bytes
 * so that its timestamp stays.
 */
#include "FileOutput.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include "tools/OutputPlace.h"

namespace assetgen {

bool readFile(const std::string& path, std::string& bytes)
{
    // Only a regular file is read: anything else is no file at all.
    std::error_code ec;
    // The error_code overload returns false for a missing path instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return true;
}

bool writeFileIfChanged(const std::string& path, const std::string& bytes)
{
    // Runs first so that neither the read nor the write opens a pipe or device.
    generators::clearNonRegular(path);
    std::string old;
    if (readFile(path, old) && old == bytes)
        return true;
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent. A failed create_directories is ignored here and shows up as
    // the open failing.
    if (!folder.empty())
        std::filesystem::create_directories(folder, ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // False if the stream went bad during the write.
    return bool(out);
}

} // namespace assetgen
