/*
 * A bounded in-memory IReadFile: data and size point at the owned string or at bytes the caller
 * keeps alive. read and seek keep position within [0, size], so size - position never wraps.
 * withdraw and createRefusedFile leave a file of no bytes.
 */
#include "platform/SafeReadFile.h"

#include <cstring>
#include <utility>

namespace tolvar {

// owned is declared before data, so it is moved in before data and size are taken from it.
SafeReadFile::SafeReadFile(std::string bytes, const irr::io::path& name)
    : owned(std::move(bytes)), data(owned.data()), size(owned.size()), name(name)
{
}

SafeReadFile::SafeReadFile(const char* bytes, size_t size, const irr::io::path& name)
    : data(bytes ? bytes : ""), size(bytes ? size : 0), name(name)
{
}

irr::s32 SafeReadFile::read(void* buffer, irr::u32 sizeToRead)
{
    if (!buffer)
        return 0;
    // The count is returned as a signed 32-bit number.
    size_t wanted = sizeToRead;
    // A request for 0xFFFFFFFF bytes with 10 left copies 10, zero-fills the rest of the buffer and
    // returns 10.
    if (wanted > 0x7fffffffu)
        wanted = 0x7fffffffu;
    const size_t left = size - position;
    const size_t count = wanted < left ? wanted : left;
    if (count)
        std::memcpy(buffer, data + position, count);
    if (count < sizeToRead)
        std::memset(static_cast<char*>(buffer) + count, 0, sizeToRead - count);
    position += count;
    return static_cast<irr::s32>(count);
}

bool SafeReadFile::seek(long finalPos, bool relativeMovement)
{
    // Compared as distances, so no sum can overflow.
    size_t target;
    if (finalPos >= 0) {
        const unsigned long forward = static_cast<unsigned long>(finalPos);
        const size_t from = relativeMovement ? position : 0;
        if (forward > size - from)
            return false;
        target = from + forward;
    } else {
        // -(finalPos + 1) + 1 is |finalPos| even for the smallest long.
        const unsigned long back = static_cast<unsigned long>(-(finalPos + 1)) + 1;
        // From position 5, seek(-3, true) goes back 3 to target 2, while seek(-6, true) fails; an
        // absolute negative seek always fails.
        if (!relativeMovement || back > position)
            return false;
        target = position - back;
    }
    position = target;
    return true;
}

void SafeReadFile::withdraw()
{
    data = "";
    size = 0;
    position = 0;
    // Swapping with an empty string releases the storage, which clear alone need not do.
    std::string().swap(owned);
    // The suffix is added once, however often the file is withdrawn.
    if (!isWithdrawn)
        name += ".refused";
    isWithdrawn = true;
    headerChecked = false;
}

irr::io::IReadFile* createRefusedFile(const irr::io::path& name, const std::string& why)
{
    SafeReadFile* file = new SafeReadFile(std::string(), name);
    file->refusal = why;
    return file;
}

}  // namespace tolvar
