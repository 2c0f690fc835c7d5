#pragma once
// Counts the OpenGL draw calls the engine makes: this program's own
// glDrawElements, glDrawArrays and glBegin stand in front of the GL
// library's (the engine's calls bind to the program first) and count
// before they pass the call on.
namespace bench {

unsigned long drawCallCount();
void resetDrawCalls();

}  // namespace bench
