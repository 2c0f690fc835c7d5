/*
 * Writes an image through the engine's writers into a descriptor from openFileForWriting, wrapped
 * as an engine write-file that owns and closes it. Any error or zero-byte write sets `failed`, and
 * writeImageFile reports success only when the engine's writer succeeds and no write failed.
 */
#include "platform/ImageOutput.h"

#include <cerrno>
#include <unistd.h>
#include <irrlicht.h>
#include "platform/RegularFile.h"

namespace tolvar {

namespace {

// The engine's image writers write through this; the descriptor is one
// openFileForWriting handed out.
class DescriptorWriteFile : public irr::io::IWriteFile {
public:
    DescriptorWriteFile(int fd, const std::string& path) : fd(fd), name(path.c_str()) {}
    // The wrapper owns the descriptor from construction, so writeImageFile closes it only by
    // dropping the wrapper.
    ~DescriptorWriteFile() override { ::close(fd); }

    irr::s32 write(const void* buffer, irr::u32 sizeToWrite) override
    {
        const char* p = static_cast<const char*>(buffer);
        irr::u32 left = sizeToWrite;
        // A write may take fewer bytes than asked, so the loop continues until all are out. An
        // EINTR retries. Any other error, or zero, stops it: asked 100, wrote 60, then failed, it
        // returns 60.
        while (left > 0) {
            const ssize_t n = ::write(fd, p, left);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                failed = true;
                break;
            }
            p += n;
            left -= static_cast<irr::u32>(n);
        }
        return static_cast<irr::s32>(sizeToWrite - left);
    }
    bool seek(long finalPos, bool relativeMovement) override
    {
        return ::lseek(fd, finalPos, relativeMovement ? SEEK_CUR : SEEK_SET) >= 0;
    }
    long getPos() const override { return static_cast<long>(::lseek(fd, 0, SEEK_CUR)); }
    const irr::io::path& getFileName() const override { return name; }

    bool failed = false;

private:
    int fd;
    irr::io::path name;
};

}  // namespace

bool writeImageFile(irr::video::IVideoDriver* driver, irr::video::IImage* image, const std::string& path,
                    std::string& why)
{
    if (!driver || !image) {
        why = "has no picture to hold";
        return false;
    }
    const int fd = openFileForWriting(path, false, why);
    if (fd < 0)
        return false;
    DescriptorWriteFile* file = new DescriptorWriteFile(fd, path);
    // A short write counts as failure even when writeImageToFile reports success.
    const bool written = driver->writeImageToFile(image, file) && !file->failed;
    file->drop();
    if (!written)
        why = "cannot be written";
    return written;
}

}  // namespace tolvar
