/*
 * Makes a unique folder under /tmp with mkdtemp and removes it, with everything in it, when the
 * object is destroyed. The member reads and writes go through file() to the two free helpers,
 * which move whole files byte for byte.
 */
#include "common/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

TempFolder::TempFolder()
{
    char pattern[] = "/tmp/tolvar-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    // mkdtemp fills in the X's of the pattern in place and returns null on failure, which leaves
    // path empty so the destructor deletes nothing.
    path = made ? made : "";
}

TempFolder::~TempFolder()
{
    if (!path.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
}

void TempFolder::write(const std::string& name, const std::string& contents) const
{
    writeTextFile(file(name), contents);
}

std::string TempFolder::read(const std::string& name) const { return readTextFile(file(name)); }

std::vector<std::string> TempFolder::entries() const
{
    std::vector<std::string> names;
    // directory_iterator throws std::filesystem::filesystem_error when the folder is missing,
    // including when path is empty.
    for (const auto& entry : std::filesystem::directory_iterator(path))
        names.push_back(entry.path().filename().string());
    return names;
}

void writeTextFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string readTextFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
