#pragma once
// A machine without the memory for a large block, as a test makes it:
// while a NewFailsFrom lives, an allocation through new of at least its
// size fails (the engine allocates an image's pixels and its textures'
// copies with new; libpng, libjpeg and the OpenGL driver allocate with
// malloc and are left alone). It ends with its scope, so a load that
// throws or a check that fails leaves the rest of the program its memory.
// A program using it lists FailingNew.cpp among its own sources, which
// replaces the global operator new: no library of the tests holds it, or
// every program linking that library would get it.
#include <cstddef>

class NewFailsFrom {
public:
    // 0: none fails.
    explicit NewFailsFrom(std::size_t bytes);
    ~NewFailsFrom();
    NewFailsFrom(const NewFailsFrom&) = delete;
    NewFailsFrom& operator=(const NewFailsFrom&) = delete;

private:
    std::size_t previous;
};
