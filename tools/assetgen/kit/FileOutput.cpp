#include "FileOutput.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace assetgen {

namespace {

// A named pipe or a device where an output goes is no asset of ours, and
// opening it would block the generator for ever: it is removed, and the
// generated file written in its place. A folder is left for the write to
// fail on.
void clearNonRegular(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)
        && !std::filesystem::is_directory(status))
        std::filesystem::remove(path, ec);
}

} // namespace

bool readFile(const std::string& path, std::string& bytes)
{
    // Only a regular file is read: anything else is no file at all.
    std::error_code ec;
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
    clearNonRegular(path);
    std::string old;
    if (readFile(path, old) && old == bytes)
        return true;
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

} // namespace assetgen
