#pragma once
// A machine without the memory for a large block, as a test makes it. A
// test program that lists FailingAllocations.cpp among its own sources has
// the global new replaced, for the engine's and the libraries' allocations
// too (libpng, libjpeg and the OpenGL driver allocate with malloc and are
// left alone); no library of the tests holds it, or every program linking
// that library would get it. While a FailingAllocations lives, an
// allocation through new of at least `from` bytes fails (the throwing new
// throws std::bad_alloc, the non-throwing one gives null), but for the
// first `spared` of them. 0: none fails.
#include <cstddef>

class FailingAllocations {
public:
    explicit FailingAllocations(std::size_t from, int spared = 0);
    // Allocations succeed again, also when the test failed on the way.
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
    // How many allocations failed while it lived.
    int failed() const;
};
