#include "editor/level/LevelFile.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include "editor/app/EditorGlobals.h"
#include "editor/level/LoadReport.h"
#include "editor/level/SceneSection.h"
#include "editor/level/TextBytes.h"
#include "editor/toys/ToyManager.h"
#include "format/GeneratedFiles.h"
#include "format/LevelNames.h"
#include "platform/AtomicFile.h"

namespace editor {

std::string levelText()
{
    TiXmlDocument doc;
    doc.InsertEndChild(TiXmlDeclaration("1.0", "utf-8", ""));
    using namespace tolvar::level_names;
    TiXmlElement* level = doc.InsertEndChild(TiXmlElement(Level))->ToElement();
    TiXmlElement* scene = level->InsertEndChild(TiXmlElement(Scene))->ToElement();
    saveScene(*scene);
    TiXmlElement* toys = level->InsertEndChild(TiXmlElement(Toys))->ToElement();
    if (toyManager)
        toyManager->saveToys(toys);
    TiXmlPrinter printer;
    printer.SetIndent("    ");
    printer.SetLineBreak("\n");
    doc.Accept(&printer);
    return printer.Str();
}

void buildLevel(const tolvar::LevelDescription& level, LoadReport& report)
{
    report.add(level.problems);
    const int unlisted = level.skipped + level.notes - static_cast<int>(level.problems.size());
    if (unlisted > 0)
        report.add(std::to_string(unlisted) + " more parts not listed");
    loadScene(level.scene, report);
    if (toyManager)
        toyManager->loadToys(level.toys, report);
}

namespace {

// Why a level file could not be replaced, from what the failed write left
// in errno and from the file and its folder as they are now.
std::string whyNotWritten(const std::string& path, int error)
{
    // A write past the size the system allows a file fails as a full disk does.
    if (error == ENOSPC || error == EDQUOT || error == EFBIG)
        return "disk full";
    if (error == EROFS || error == EACCES || error == EPERM)
        return "read-only";
    struct stat info;
    if (::stat(path.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return "not a file";
        if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0)
            return "read-only";
    }
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    if (::access(folder.c_str(), F_OK) != 0)
        return "folder not found";
    if (::access(folder.c_str(), W_OK) != 0)
        return "read-only";
    return error ? std::strerror(error) : "cannot be written";
}

// Why no level may be written at `path` at all, or empty.
std::string whyNameRefused(const std::string& path)
{
    if (path.empty())
        return "no file name";
    // A level saved over one of the game's own files would break what
    // uses it, until the next build writes the file back over the level.
    if (tolvar::isGeneratedFile(path))
        return "the name belongs to one of the game's own files: pick another";
    return std::string();
}

}  // namespace

std::wstring cannotSaveMessage(const std::string& why)
{
    return L"Cannot save level file\n" + widenText(why.c_str());
}

std::wstring refusedLevelName(const std::string& path)
{
    const std::string why = whyNameRefused(path);
    return why.empty() ? std::wstring() : cannotSaveMessage(why);
}

bool writeLevelFile(const std::string& path, const std::string& text, std::string& why)
{
    why = whyNameRefused(path);
    if (!why.empty())
        return false;
    errno = 0;
    if (tolvar::writeFileAtomically(path, text))
        return true;
    why = whyNotWritten(path, errno);
    return false;
}

}  // namespace editor
