#include "platform/DataLookup.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>
#include <irrlicht.h>
#include "platform/ImageHeader.h"
#include "platform/RegularFile.h"
#include "platform/SafeReadFile.h"

namespace tolvar {

namespace {

std::string lowered(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string currentFolder()
{
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

// "./Data//Mesh\\a.x" -> "Data/Mesh/a.x"; the working folder's absolute
// prefix is dropped so absolute and relative names meet.
std::string relativeName(std::string path, const std::string& workingFolder)
{
    for (char& c : path)
        if (c == '\\')
            c = '/';
    if (!workingFolder.empty() && path.size() > workingFolder.size()
        && path.compare(0, workingFolder.size(), workingFolder) == 0 && path[workingFolder.size()] == '/')
        path.erase(0, workingFolder.size() + 1);
    std::string out;
    size_t i = 0;
    while (i < path.size()) {
        size_t end = path.find('/', i);
        if (end == std::string::npos)
            end = path.size();
        std::string part = path.substr(i, end - i);
        if (!part.empty() && part != ".")
            out += (out.empty() ? "" : "/") + part;
        i = end + 1;
    }
    return out;
}

}  // namespace

void DataIndex::build(const std::string& root)
{
    byLowerName.clear();
    othersByLowerName.clear();
    cut = false;
    ++walkCount;
    workingFolder = currentFolder();
    struct stat info;
    // The data folder itself may be a link: where it lives is the installer's choice.
    if (::stat(root.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        walk(relativeName(root, workingFolder), 0);
}

void DataIndex::walk(const std::string& folder, int depth)
{
    if (depth >= MaxDepth) {
        cut = true;
        return;
    }
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (byLowerName.size() >= MaxFiles) {
            cut = true;
            break;
        }
        const std::string path = folder + "/" + name;
        struct stat own;
        if (::lstat(path.c_str(), &own) != 0)
            continue;
        if (S_ISDIR(own.st_mode)) {
            noteOther(path);
            walk(path, depth + 1);
            continue;
        }
        // A link counts as what it leads to; one that leads nowhere, as nothing.
        struct stat target = own;
        if (S_ISLNK(own.st_mode) && ::stat(path.c_str(), &target) != 0)
            continue;
        if (S_ISREG(target.st_mode))
            byLowerName.emplace(lowered(path), path);
        else
            noteOther(path);
    }
    ::closedir(dir);
}

void DataIndex::noteOther(const std::string& path)
{
    if (othersByLowerName.size() < MaxFiles)
        othersByLowerName.emplace(lowered(path), path);
}

std::string DataIndex::lookUp(const std::unordered_map<std::string, std::string>& names, const std::string& path) const
{
    auto it = names.find(lowered(relativeName(path, workingFolder)));
    return it == names.end() ? std::string() : it->second;
}

std::string DataIndex::find(const std::string& path) const { return lookUp(byLowerName, path); }

std::string DataIndex::findOther(const std::string& path) const { return lookUp(othersByLowerName, path); }

std::string DataIndex::fromAnywhere(const std::string& found) const
{
    if (found.empty() || found[0] == '/' || workingFolder.empty())
        return found;
    return workingFolder + "/" + found;
}

namespace {

DataIndex& dataIndex()
{
    static DataIndex index;
    return index;
}

bool mounted = false;

const char* const DataFolder = "Data";

// Where the file named `path` stands on disk: the index's file for it, in
// any letter case and found from wherever the process stands now; else the
// path as named, so what the index leaves out (a file outside the data
// folder, a pipe, a folder) is looked at as what it is. When nothing stands
// there, a folder or a pipe of that name in another letter case is looked
// at instead, so its refusal tells what it is rather than "not found".
std::string onDisk(const DataIndex& index, const std::string& path)
{
    std::string found = index.find(path);
    struct stat info;
    if (found.empty() && ::stat(path.c_str(), &info) != 0)
        found = index.findOther(path);
    found = index.fromAnywhere(found);
    return found.empty() ? path : found;
}

// The engine's view of the index, and the only way the engine opens a file.
// When every archive says "no such file" the engine opens the path itself,
// with a plain open that waits for ever on a named pipe and reads a folder
// as garbage; so every name that exists on disk, in the data folder or
// outside it (the editor opens files anywhere), is answered here: a regular
// file is read whole, its size checked first, into a read file of our own
// under its real absolute name (so the engine's caches key it as before);
// anything else, and an image whose header is refused, is a file of no
// bytes. Only a missing name is left to the engine, whose open then fails.
class DataArchive : public irr::io::IFileArchive {
public:
    DataArchive(irr::io::IFileSystem* fileSystem, const DataIndex& index)
        : fileSystem(fileSystem), index(index), list(fileSystem->createEmptyFileList("", true, false))
    {
    }
    ~DataArchive() override { list->drop(); }

    irr::io::IReadFile* createAndOpenFile(const irr::io::path& filename) override
    {
        const std::string real = onDisk(index, filename.c_str());
        const irr::io::path name = fileSystem->getAbsolutePath(real.c_str());
        // A file named as an image is held to the image limit before a byte
        // of it is read; one that shows itself an image by its bytes only
        // once read, by the header check.
        const bool imageByName = looksLikeImage(real, nullptr, 0);
        const size_t limit = imageByName ? MaxImageFileBytes : MaxDataFileBytes;
        std::string contents;
        const FileRefusal refusal = readWholeFile(real, limit, contents);
        if (refusal == FileRefusal::NotFound)
            return nullptr;
        if (refusal != FileRefusal::None)
            return createRefusedFile(name, refusalWords(refusal, limit));
        if (!imageByName && !looksLikeImage(real, contents.data(), contents.size()))
            return new SafeReadFile(std::move(contents), name);
        // The one header check of the engine's route: the image loader
        // trusts the mark (platform/SafeReadFile.h).
        std::string why;
        if (!checkImageHeader(contents.data(), contents.size(), why))
            return createRefusedFile(name, why);
        SafeReadFile* file = new SafeReadFile(std::move(contents), name);
        file->markImageHeaderChecked();
        return file;
    }
    irr::io::IReadFile* createAndOpenFile(irr::u32) override { return nullptr; }
    // The engine asks the list whether a file exists before some loads (a
    // mesh's textures): it holds every indexed name, relative and absolute,
    // as of the index's last walk.
    const irr::io::IFileList* getFileList() const override
    {
        if (listedWalk != index.walks())
            listIndex();
        return list;
    }
    irr::io::E_FILE_ARCHIVE_TYPE getType() const override { return irr::io::EFAT_FOLDER; }

private:
    static const size_t MaxDataFileBytes = 256u << 20;

    void listIndex() const
    {
        irr::io::IFileList* fresh = fileSystem->createEmptyFileList("", true, false);
        irr::u32 id = 0;
        for (const auto& file : index.files()) {
            const irr::io::path absolute = fileSystem->getAbsolutePath(index.fromAnywhere(file.second).c_str());
            fresh->addItem(file.first.c_str(), 0, 0, false, ++id);
            fresh->addItem(lowered(std::string(absolute.c_str())).c_str(), 0, 0, false, ++id);
        }
        fresh->sort();
        list->drop();
        list = fresh;
        listedWalk = index.walks();
    }

    irr::io::IFileSystem* fileSystem;
    const DataIndex& index;
    mutable irr::io::IFileList* list;
    mutable size_t listedWalk = 0;
};

}  // namespace

void mountDataFolder(irr::io::IFileSystem* fileSystem)
{
    DataIndex& index = dataIndex();
    index.build(DataFolder);
    mounted = true;
    if (!fileSystem)
        return;
    // The file system takes our reference (it doesn't grab, and drops its
    // archives when it goes).
    fileSystem->addFileArchive(new DataArchive(fileSystem, index));
}

void refreshDataFolder()
{
    dataIndex().build(DataFolder);
}

std::string findDataFile(const std::string& path)
{
    if (mounted)
        return dataIndex().find(path);
    return isRegularFile(path) ? path : std::string();
}

FileRefusal readDataFile(const std::string& path, size_t maxBytes, std::string& bytes)
{
    return readWholeFile(mounted ? onDisk(dataIndex(), path) : path, maxBytes, bytes);
}

bool readDataFile(const std::string& path, size_t maxBytes, std::string& bytes, std::string& why)
{
    why = refusalWords(readDataFile(path, maxBytes, bytes), maxBytes);
    return why.empty();
}

}  // namespace tolvar
