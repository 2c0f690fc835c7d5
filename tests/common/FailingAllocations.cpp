/*
 * Replaces the global new and delete with versions on malloc and free, gated so that large blocks
 * are refused while a FailingAllocations lives. The constructor sets the failure count and the
 * spare budget before the threshold, so fails never sees a new threshold with stale counts. The
 * destructor sets the threshold back to 0. All three counters are atomics with relaxed order, so
 * allocations on other threads pass through the same gate.
 */
#include "FailingAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> failFrom{0};  // 0: none fails
std::atomic<int> spared{0};
std::atomic<int> failures{0};

bool fails(std::size_t size)
{
    const std::size_t from = failFrom.load(std::memory_order_relaxed);
    if (!from || size < from)
        return false;
    // fetch_sub returns the old count. With spared set to 2, the first two large allocations see 2
    // and 1 and succeed, and the third sees 0 and fails. The count keeps falling below 0 after
    // that.
    if (spared.fetch_sub(1, std::memory_order_relaxed) > 0)
        return false;
    failures.fetch_add(1, std::memory_order_relaxed);
    return true;
}

}  // namespace

FailingAllocations::FailingAllocations(std::size_t from, int sparedCount)
{
    failures.store(0);
    spared.store(sparedCount);
    failFrom.store(from);
}

FailingAllocations::~FailingAllocations() { failFrom.store(0); }

int FailingAllocations::failed() const { return failures.load(); }

// These are new and delete themselves, on malloc and free: the compiler's
// check that a block goes back to the function of its kind does not apply.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size)
{
    // A size of 0 is raised to 1 so that malloc returns a real block, since a null return would be
    // taken as a failure.
    if (!fails(size))
        if (void* block = std::malloc(size ? size : 1))
            return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return fails(size) ? nullptr : std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return operator new(size, std::nothrow); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
