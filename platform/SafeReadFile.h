#pragma once
// The file the engine's loaders read our bytes through. The engine's own
// memory file takes a seek to before its start (a TGA check seeks to 26
// bytes before the end of any file, so a shorter one lands in front of the
// buffer) and its next read leaves the buffer. Here a seek outside
// [0, size] fails and leaves the position where it was, and a read never
// leaves the bytes.
//
// It is also how the data folder's archive (platform/DataLookup.h) and our
// image loader (platform/ImageLoader.h) hand an image file over:
// - A file the archive will not read (a pipe, a folder, a file over its
//   limit, an image whose header it refused) is a file of no bytes that
//   carries the reason (createRefusedFile, refusedBecause): the loader
//   tells that reason rather than "empty".
// - An image whose header the archive checked is marked so
//   (markImageHeaderChecked): the loader decodes it without checking again.
//   Any other file is checked by the loader.
// - A file the loader refuses is withdrawn: emptied and renamed, so that
//   none of the engine's other readers, asked after ours, claims it by its
//   name or its bytes, and so that ours, asked again by the engine's second
//   pass (by contents), knows it told it already.
#include <cstddef>
#include <string>
#include <irrlicht.h>

namespace tolvar {

class SafeReadFile : public irr::io::IReadFile {
public:
    // Over bytes of its own.
    SafeReadFile(std::string bytes, const irr::io::path& name);
    // Over bytes the caller keeps alive for as long as the file lives.
    SafeReadFile(const char* bytes, size_t size, const irr::io::path& name);

    // Copies what is left, up to `sizeToRead`, and returns the count. The
    // rest of the caller's buffer is zeroed: some of the engine's loaders
    // look at a header without checking how much was read, and zeros are
    // no image header any loader takes.
    irr::s32 read(void* buffer, irr::u32 sizeToRead) override;
    bool seek(long finalPos, bool relativeMovement = false) override;
    long getSize() const override { return static_cast<long>(size); }
    long getPos() const override { return static_cast<long>(position); }
    const irr::io::path& getFileName() const override { return name; }

    // All of the bytes, from the start, whatever the position.
    const char* contents() const { return data; }

    // What the image loader does to a file it refuses (see above): from here
    // on the file holds no bytes (a read returns 0 and zero-fills, a seek
    // goes to 0 only) and its name ends in ".refused", an extension none of
    // the engine's readers claims. Bytes of its own are freed.
    void withdraw();
    bool withdrawn() const { return isWithdrawn; }

    // Set by the archive on an image whose header checkImageHeader passed
    // (see above); cleared by withdraw.
    void markImageHeaderChecked() { headerChecked = true; }
    bool imageHeaderChecked() const { return headerChecked; }

    // Why the data folder handed out no bytes for this file, or empty.
    const std::string& refusedBecause() const { return refusal; }

private:
    std::string owned;
    const char* data;
    size_t size;
    size_t position = 0;
    irr::io::path name;
    bool isWithdrawn = false;
    bool headerChecked = false;
    std::string refusal;

    friend irr::io::IReadFile* createRefusedFile(const irr::io::path& name, const std::string& why);
};

// A file of no bytes under `name`: what the engine gets for a file it must
// not read (a pipe, a folder, a device, an image whose header is refused),
// so it never opens the path itself. `why` is told when the file is then
// asked for as an image.
irr::io::IReadFile* createRefusedFile(const irr::io::path& name, const std::string& why = std::string());

}  // namespace tolvar
