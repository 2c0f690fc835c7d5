/*
 * Replaces the global new and delete with versions on malloc and free. Each NewFailsFrom sets one
 * file-wide threshold and restores the value it replaced when it goes, so nested scopes unwind in
 * order. The threshold is a plain variable shared by all threads.
 */
#include "common/FailingNew.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t failsFrom = 0;

}  // namespace

NewFailsFrom::NewFailsFrom(std::size_t bytes) : previous(failsFrom) { failsFrom = bytes; }

NewFailsFrom::~NewFailsFrom() { failsFrom = previous; }

void* operator new(std::size_t size)
{
    if (failsFrom && size >= failsFrom)
        throw std::bad_alloc();
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // The nothrow forms reuse the throwing path and turn bad_alloc into null, so both forms obey
    // the same threshold.
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return operator new(size, std::nothrow); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
