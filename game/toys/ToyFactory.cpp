#include "toys/ToyFactory.h"

#include <cstdio>
#include "app/Globals.h"
#include "level/LevelFile.h"
#include "toys/Clock.h"
#include "toys/Clone.h"
#include "toys/Collector.h"
#include "toys/Destroyer.h"
#include "toys/Detector.h"
#include "toys/Distributor.h"
#include "toys/Doper.h"
#include "toys/Flippers.h"
#include "toys/Funnel.h"
#include "toys/Join.h"
#include "toys/Pinpoint.h"
#include "toys/Mag.h"
#include "toys/Painter.h"
#include "toys/SignalMachines.h"
#include "toys/Switch.h"
#include "toys/Teleport.h"
#include "toys/TeleportGate.h"
#include "toys/Track.h"

using namespace irr;

namespace {

void logSkipped(const tolvar::LevelToy& entry, const c8* why)
{
    const tolvar::ToyKind* kind = tolvar::toyKindOf(entry.type);
    c8 line[128];
    std::snprintf(line, sizeof line, "Level %s of type %d skipped: %s", kind && kind->isSubtoy() ? "subtoy" : "toy",
                  static_cast<int>(entry.type), why);
    if (device)
        device->getLogger()->log(line, ELL_WARNING);
}

// The class hides SyncOnPlacement and afterPlacement when it needs to, so
// they are looked up in T, not in Toy.
template <class T>
Toy* build(const tolvar::LevelToy& entry, const ToyContext& context)
{
    T* toy = new T(context);
    if (!toy->createFromLevel(entry)) {
        logSkipped(entry, "it cannot be made (a missing mesh, or no slots)");
        delete toy;
        return nullptr;
    }
    toy->setPosition(entry.position, T::SyncOnPlacement);
    toy->afterPlacement(entry);
    return toy;
}

}  // namespace

Toy* makeToy(const tolvar::LevelToy& entry, const ToyContext& context)
{
    // An explicit list: the game library is static, so toys registering
    // themselves would be dropped by the linker.
    switch (entry.type) {
    case ToyFunnel: return build<Funnel>(entry, context);
    case ToyDistributor: return build<Distributor>(entry, context);
    case ToyCollector: return build<Collector>(entry, context);
    case ToyTrack: return build<Track>(entry, context);
    case ToyJoin: return build<Join>(entry, context);
    case ToySeparator: return build<Separator>(entry, context);
    case ToyTrap: return build<Trap>(entry, context);
    case ToyTroy: return build<Troy>(entry, context);
    case ToyBlocker: return build<Blocker>(entry, context);
    case ToyRounder: return build<Rounder>(entry, context);
    case ToyMill: return build<Mill>(entry, context);
    case ToyTeleport: return build<Teleport>(entry, context);
    case ToyTeleportGate: return build<TeleportGate>(entry, context);
    case ToyDoper: return build<Doper>(entry, context);
    case ToyPinpoint: return build<Pinpoint>(entry, context);
    case ToySwitch: return build<Switch>(entry, context);
    case ToyClock: return build<Clock>(entry, context);
    case ToyDetector: return build<Detector>(entry, context);
    case ToyPainter: return build<Painter>(entry, context);
    case ToyDestroyer: return build<Destroyer>(entry, context);
    case ToyMag: return build<Mag>(entry, context);
    case ToyClone: return build<Clone>(entry, context);
    default:
        logSkipped(entry, "not in this game yet");
        return nullptr;
    }
}
