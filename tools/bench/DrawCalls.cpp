/*
 * Counts draw calls by defining glDrawElements, glDrawArrays and glBegin in the program itself.
 * Each one finds the next definition through dlsym with RTLD_NEXT, caches it in a function-local
 * static, adds one to the shared counter and forwards the call. resetDrawCalls zeroes the counter
 * and drawCallCount reads it.
 */
#include "DrawCalls.h"

#include <dlfcn.h>
#include <GL/gl.h>

namespace {

unsigned long calls = 0;

template <typename Function>
Function nextDefinition(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

namespace bench {

unsigned long drawCallCount() { return calls; }
void resetDrawCalls() { calls = 0; }

}  // namespace bench

extern "C" {

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid* indices)
{
    using Function = void (*)(GLenum, GLsizei, GLenum, const GLvoid*);
    // The lookup runs once, on the first call, and later calls reuse the pointer.
    static const Function real = nextDefinition<Function>("glDrawElements");
    ++calls;
    real(mode, count, type, indices);
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    using Function = void (*)(GLenum, GLint, GLsizei);
    static const Function real = nextDefinition<Function>("glDrawArrays");
    ++calls;
    real(mode, first, count);
}

void glBegin(GLenum mode)
{
    using Function = void (*)(GLenum);
    static const Function real = nextDefinition<Function>("glBegin");
    ++calls;
    real(mode);
}

}  // extern "C"
