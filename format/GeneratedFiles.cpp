#include "format/GeneratedFiles.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace tolvar {

namespace {

bool sameIgnoringCase(const std::string& a, const char* b)
{
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y && !(x < 128 && y < 128 && std::tolower(x) == std::tolower(y)))
            return false;
    }
    return i == a.size() && !b[i];
}

bool namesGeneratedFile(const fs::path& relative)
{
    if (relative.empty() || *relative.begin() == "..")
        return false;
    const std::string name = relative.generic_string();
    for (const char* generated : GeneratedFiles)
        if (sameIgnoringCase(name, generated))
            return true;
    return false;
}

}  // namespace

bool isGeneratedFile(const std::string& path)
{
    if (path.empty())
        return false;
    std::error_code error;
    const fs::path working = fs::current_path(error);
    if (error)
        return false;
    // As written ("/game/./Data//Texture/x.png", "Data/../Data/Texture/x.png"),
    // and with the links of its folders followed, seen from the working folder.
    const fs::path written = fs::absolute(path, error).lexically_normal();
    if (!error && namesGeneratedFile(written.lexically_relative(working.lexically_normal())))
        return true;
    const fs::path real = fs::weakly_canonical(path, error);
    const fs::path realWorking = fs::weakly_canonical(working, error);
    if (!error && namesGeneratedFile(real.lexically_relative(realWorking)))
        return true;
    // A link to a generated file, or a second name of it, is written through.
    if (!fs::exists(path, error))
        return false;
    for (const char* generated : GeneratedFiles)
        if (fs::equivalent(path, generated, error))
            return true;
    return false;
}

}  // namespace tolvar
