#pragma once
// The element and attribute names of the level file outside the toy kinds
// (those are in ToyKinds.h), for the game's reader and the editor's reader
// and writer. Names are compared exactly, with letter case.
#include <cstddef>
#include "format/ToyKinds.h"

namespace tolvar {
namespace level_names {

// Sections.
constexpr const char* Level = "level";
constexpr const char* Scene = "scene";
constexpr const char* Toys = "toys";

// Scene items.
constexpr const char* Background = "background";
constexpr const char* Water = "water";
constexpr const char* Balloon = "balloon";
constexpr const char* Area = "area";
constexpr const char* Cloud = "cloud";
constexpr const char* Land = "land";

// Attributes.
constexpr const char* X = "x";
constexpr const char* Y = "y";
constexpr const char* Z = "z";
constexpr const char* File = "file";
constexpr const char* Start = "start";
constexpr const char* Duration = "duration";
constexpr const char* WorldToScreen = "w2s";
constexpr const char* Text = "text";
constexpr const char* Type = "type";
constexpr const char* Width = "width";
constexpr const char* Height = "height";
constexpr const char* Count = "count";
constexpr const char* Orientation = "orientation";
constexpr const char* BallCount = "ball";

// The collector's slots, filled in this order.
constexpr size_t SlotCount = 5;
constexpr const char* Slots[SlotCount] = {"slot1", "slot2", "slot3", "slot4", "slot5"};

}  // namespace level_names

// A balloon's `type`: "tips" (the default) or "tutorial".
enum BalloonKind { BalloonTutorial = 0, BalloonTips = 1 };
extern const WordSet BalloonWords;

}  // namespace tolvar
