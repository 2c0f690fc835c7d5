// Any bytes as a level file: the reader must not crash, and whatever it
// hands on must be usable by the level manager.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include "level/LevelFile.h"

namespace {

bool inBounds(float v)
{
    return std::isfinite(v) && std::fabs(v) <= tolvar::MaxLevelCoordinate;
}

bool inBounds(const irr::core::vector3df& p)
{
    return inBounds(p.X) && inBounds(p.Y) && inBounds(p.Z);
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    tolvar::LevelDescription level;
    size_t lines = 0;
    bool ok = tolvar::readLevelText(text, level, [&lines](const std::string&) { ++lines; });
    if (!ok) {
        check(level.scene.empty() && level.toys.empty());
        return 0;
    }
    // One line per thing left out, up to the cap, and one more that counts the rest.
    const size_t problems = static_cast<size_t>(level.skipped + level.notes);
    const size_t cap = static_cast<size_t>(tolvar::MaxLinesPerFile);
    check(lines == (problems > cap ? cap + 1 : problems));
    check(level.problems.size() == (problems > cap ? cap : problems));
    for (const tolvar::LevelSceneItem& item : level.scene) {
        if (const auto* b = std::get_if<tolvar::LevelBalloon>(&item))
            check(inBounds(b->x) && inBounds(b->y) && b->text.size() <= tolvar::MaxBalloonTextBytes
                  && b->start >= 0 && b->duration >= 0);
        if (const auto* a = std::get_if<tolvar::LevelArea>(&item))
            check(inBounds(a->width) && inBounds(a->height) && a->width >= 0 && a->height >= 0);
        if (const auto* l = std::get_if<tolvar::LevelLand>(&item))
            check(inBounds(l->x) && inBounds(l->y));
    }
    for (const tolvar::LevelToy& toy : level.toys) {
        check(inBounds(toy.position));
        check(toy.ballCount >= 0 && toy.ballCount <= tolvar::MaxBallsPerDistributor);
        check(toy.subtoys.empty() || tolvar::mayHoldSubtoys(toy.type));
        for (const tolvar::LevelToy& sub : toy.subtoys)
            check(inBounds(sub.position) && sub.duration > 0 && sub.duration <= tolvar::MaxClockSeconds);
    }
    return 0;
}
