#pragma once
// Makes the toy of one entry of the level description: constructed with its
// collaborators, created from the entry's attributes and placed. A new toy
// kind is its class (with `createFromLevel`, see Toy.h) and one line in
// ToyFactory.cpp; the kinds table already reads its attributes.
#include "toys/ToyContext.h"

class Toy;
namespace tolvar {
struct LevelToy;
struct MeshRefusal;
}  // namespace tolvar

// The toy, created and placed but not yet in the toy manager; null (with
// one log line) when its create fails or its kind is not in the game yet.
// When a mesh file kept it from being made, `refused` (if given and still
// empty) says which and why.
Toy* makeToy(const tolvar::LevelToy& entry, const ToyContext& context, tolvar::MeshRefusal* refused = nullptr);
