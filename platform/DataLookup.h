#pragma once
// Data files are named without regard to letter case: the levels and meshes
// were made on a system where "Data/Mesh/Funnel.X" and "data/mesh/funnel.x"
// are the same file. An index of the data folder, walked at start and
// again when files may have been added, answers those names.
//
// The walk is bounded: it never enters a linked folder (a link may loop,
// or lead into a tree far larger than our data), stops at a fixed depth and
// count, and lists regular files only (a pipe would block whoever opens it).
// What else stands there (a folder, a pipe, a device) is noted apart, never
// opened, so that a name given in another letter case can still be told
// for what it is. The data folder itself may be a link; file links are
// followed.
#include <string>
#include <unordered_map>
#include "platform/RegularFile.h"

namespace irr {
namespace io {
class IFileSystem;
}
}  // namespace irr

namespace tolvar {

class DataIndex {
public:
    static constexpr int MaxDepth = 16;
    static constexpr size_t MaxFiles = 20000;

    // Lists the regular files under `root` (a path relative to the working
    // folder, such as "Data"), and notes what else is there, replacing what
    // was listed before.
    void build(const std::string& root);
    // The file's path as it is on disk for `path` in any letter case
    // ("./" and the working folder's own absolute prefix allowed), or an
    // empty string when the index holds no such file.
    std::string find(const std::string& path) const;
    // The same for what the index does not list: the path on disk of a
    // folder, a pipe or another non-regular entry named `path` in any
    // letter case, or an empty string.
    std::string findOther(const std::string& path) const;
    // A path `find` returned, made to name the same file from wherever the
    // process stands now (the engine moves the working folder while it
    // loads a font, the file dialog while it is open).
    std::string fromAnywhere(const std::string& found) const;
    size_t size() const { return byLowerName.size(); }
    // Lower-case name -> name on disk, for every listed file.
    const std::unordered_map<std::string, std::string>& files() const { return byLowerName; }
    // Whether the walk stopped at one of its bounds.
    bool truncated() const { return cut; }
    // How many walks made the index: what was listed from it before the
    // last one may lack files.
    size_t walks() const { return walkCount; }

private:
    void walk(const std::string& folder, int depth);
    void noteOther(const std::string& path);
    // The name on disk `names` holds for `path` in any letter case, or empty.
    std::string lookUp(const std::unordered_map<std::string, std::string>& names, const std::string& path) const;

    std::unordered_map<std::string, std::string> byLowerName;
    // Lower-case name -> name on disk, for what is there but not a regular
    // file; at most MaxFiles of them (a name beyond is looked at as named).
    std::unordered_map<std::string, std::string> othersByLowerName;
    std::string workingFolder;
    bool cut = false;
    size_t walkCount = 0;
};

// Builds the index of "Data" and hands the engine an archive over it, so
// every engine load of a data file goes through the index, and the engine
// never opens a file by itself: every name that exists on disk, inside
// the data folder or not (in the data folder in any letter case), is
// answered by the archive. A regular file is read whole (its size checked
// first, at most 256 MiB, an image by its name at most MaxImageFileBytes)
// into a read file whose seeks and reads stay inside its bytes; a pipe, a
// folder, a device, a file too large or an image whose header is refused
// is a file of no bytes. A missing name is left to the engine, whose own
// open then fails.
void mountDataFolder(irr::io::IFileSystem* fileSystem);

// Walks the data folder again, within the same bounds, so that files put
// there since the mount (a user level and its pictures, copied in while
// the game runs) are found in any letter case, and the engine's archives
// list them at their next look.
void refreshDataFolder();

// The on-disk path of a regular data file named in any letter case, or an
// empty string. Without a mounted index the path itself when it names a
// regular file.
std::string findDataFile(const std::string& path);

// Reads the data file named `path` in any letter case (a path outside the
// data folder, or any path without a mounted index, as it stands) into
// `bytes`. Only a regular file is read, and only when it holds at most
// `maxBytes`: the size is known before a byte is read. What kept it from
// being read, or FileRefusal::None: a folder or a pipe in the file's place,
// named in any letter case, is FileRefusal::Folder or NotRegular, and only
// a name that nothing stands at is NotFound.
FileRefusal readDataFile(const std::string& path, size_t maxBytes, std::string& bytes);
// The same, false with `why` in the reader's words (refusalWords: "not
// found", "is a folder", "larger than 16 MiB", ...) when it was not read.
bool readDataFile(const std::string& path, size_t maxBytes, std::string& bytes, std::string& why);

}  // namespace tolvar
