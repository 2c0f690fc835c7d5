#pragma once
// A level text that holds every toy kind, shape, orientation, colour and
// scene item the editor knows, for the round trip and contract tests.
#include <string>

std::string everyKindLevel();
