#pragma once
// What the benchmark's parts share: the catalogue's levels, the resident
// memory, levels started and balls put into play as the game does it.
#include <string>
#include <vector>
#include <irrlicht.h>

class btRigidBody;

namespace bench {

struct CatalogueLevel {
    int id = 0;
    std::string file;
    std::string solution;     // empty when the level has none
};

extern const char* const CataloguePath;

std::vector<CatalogueLevel> catalogueLevels();
// The catalogue level with the largest file.
CatalogueLevel largestLevel();

// Resident memory of this process in KiB.
long residentKb();

// Starts catalogue level `id` (or, for id < 0, user level 0 of `userFolder`)
// as the game panel does; returns the seconds it took. Ends the program
// when the game does not start the level.
double startLevel(int id, const std::string& userFolder = "");
void destroyLevel();

// Frames of frameMs until gameMs have passed, on the stepped clock.
void runGame(irr::u32 gameMs, irr::u32 frameMs);

// A static box in the physics world without a toy; the level's end destroys it.
btRigidBody* addGround(const irr::core::vector3df& min, const irr::core::vector3df& max);

// Overlapping pairs in the physics world's broadphase.
int broadphasePairs();

}  // namespace bench
