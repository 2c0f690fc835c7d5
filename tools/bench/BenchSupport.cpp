/*
 * Loads the level catalogue into CatalogueLevel records and picks the one with the largest file.
 * It reads this process's resident memory from /proc and drives the game's globals (userProgress,
 * stateManager, levelManager, physics) to start, step and end a level. startLevel must run before
 * runGame, addGround or broadphasePairs can touch a live level, and destroyLevel ends it.
 */
#include "BenchSupport.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <btBulletDynamicsCommon.h>
#include "app/FrameCosts.h"
#include "app/Globals.h"
#include "app/StateManager.h"
#include "common/StepFrame.h"
#include "level/LevelManager.h"
#include "level/UserProgress.h"
#include "play/Physics.h"
#include "platform/FileList.h"
#include "Types.h"

using namespace irr;

namespace bench {

const char* const CataloguePath = "Data/Levels/Levels.xml";

namespace {

// Returns -1 when stat fails, so an unreadable file never outranks a real one in largestLevel.
long fileSize(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : -1;
}

}  // namespace

// An unloadable catalogue yields an empty list. A level gets a solution path only when that
// .solution file is readable.
std::vector<CatalogueLevel> catalogueLevels()
{
    UserProgress catalogue(tolvar::quietLog());
    std::vector<CatalogueLevel> out;
    if (!catalogue.loadCatalogue(CataloguePath))
        return out;
    for (const LevelEntry& entry : catalogue.levels) {
        CatalogueLevel level;
        level.id = entry.id;
        level.file = entry.filename;
        const std::string solution = tolvar::removeExtension(level.file) + ".solution";
        if (::access(solution.c_str(), R_OK) == 0)
            level.solution = solution;
        out.push_back(level);
    }
    return out;
}

// bestSize starts at -1, so the first readable file wins and ties keep the earlier level. If no
// file is readable, the default level with an empty file is returned.
CatalogueLevel largestLevel()
{
    CatalogueLevel best;
    long bestSize = -1;
    for (const CatalogueLevel& level : catalogueLevels()) {
        const long size = fileSize(level.file);
        if (size > bestSize) {
            bestSize = size;
            best = level;
        }
    }
    return best;
}

// The second field of statm counts resident pages; e.g. 5000 pages of 4096 bytes give 5000 * 4 =
// 20000 KiB. Returns -1 when the file cannot be opened or parsed.
long residentKb()
{
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return -1;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
        resident = -1;
    std::fclose(statm);
    return resident < 0 ? -1 : resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// A catalogue id reloads the catalogue and uses mode 0; a negative id switches to mode 1 and level
// 0 of the user folder. Only the CmdStartLevel command is timed.
double startLevel(int id, const std::string& userFolder)
{
    if (id >= 0) {
        userProgress->loadCatalogue(CataloguePath);
        userProgress->mode = 0;
        userProgress->currentLevel = id;
    } else {
        userProgress->userLevelFolder = userFolder;
        userProgress->mode = 1;
        userProgress->currentLevel = 0;
    }
    const double start = steadySeconds();
    stateManager->command(CmdStartLevel, 0);
    const double seconds = steadySeconds() - start;
    // Figures of a level the game would not start would measure an empty scene.
    if (levelManager->state != LevelPlaying) {
        std::fprintf(stderr, "bench: the game did not start the level (%s)\n", levelManager->refusal.c_str());
        std::exit(1);
    }
    return seconds;
}

void destroyLevel() { stateManager->command(CmdDestroyLevel, 0); }

// Steps whole frames and may overshoot: gameMs 1000 at frameMs 16 runs t = 0 to 992, which is 63
// frames or 1008 ms. A frameMs of 0 never ends.
void runGame(u32 gameMs, u32 frameMs)
{
    for (u32 t = 0; t < gameMs; t += frameMs)
        stepFrame(frameMs);
}


// Bullet boxes take half extents, so min (0,0,0) and max (4,2,2) give half (2,1,1) placed at
// centre (2,1,1). Mass 0 with zero inertia makes the body static.
btRigidBody* addGround(const core::vector3df& min, const core::vector3df& max)
{
    const core::vector3df half = (max - min) * 0.5f;
    const core::vector3df centre = (max + min) * 0.5f;
    btCollisionShape* shape = new btBoxShape(btVector3(half.X, half.Y, half.Z));
    btTransform place = btTransform::getIdentity();
    place.setOrigin(btVector3(centre.X, centre.Y, centre.Z));
    btRigidBody* body = new btRigidBody(0.f, new btDefaultMotionState(place), shape, btVector3(0, 0, 0));
    physics->addBody(body);
    return body;
}

// Gives 0 when there is no physics object or world, e.g. before a level starts.
int broadphasePairs()
{
    return physics && physics->world ? physics->world->getBroadphase()->getOverlappingPairCache()->getNumOverlappingPairs()
                                     : 0;
}

}  // namespace bench
