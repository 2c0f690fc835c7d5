#pragma once
// Levels that hold every toy kind of the editor, for the round trip, the
// contract and the window tests.
#include <string>
#include <vector>

// Every kind in every shape, orientation and colour, each holder with a
// subtoy (clocks, both detectors, switches; gates in teleports), and every
// scene item.
std::string everyKindLevel();

// One toy of every kind, laid out to be seen from the editor's start view;
// each holder holds a subtoy (the teleport its gate), so every subtoy kind
// is there too.
struct PlacedToy {
    const char* element;
    float x, y;
    const char* subtoy;   // null for a toy that holds none
};
const std::vector<PlacedToy>& oneOfEveryKind();
std::string oneOfEveryKindLevel();
// Where a placed toy's subtoy stands.
inline float subtoyX(const PlacedToy& toy) { return toy.x + 4.f; }
inline float subtoyY(const PlacedToy& toy) { return toy.y + 7.f; }
