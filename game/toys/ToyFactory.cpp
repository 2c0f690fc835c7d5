/*
 * Turns one level entry into a toy: makeToy picks the class by the entry's type, and build creates
 * it from the entry, places it at the entry's position and runs its afterPlacement. A toy that
 * cannot be made is deleted, logged with the reason and returned as null, and its mesh refusal is
 * passed on when the caller gave a refusal slot that is still empty. Unknown types are logged and
 * give null.
 */
#include "toys/ToyFactory.h"

#include <cstdio>
#include <string>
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

// The line says subtoy or toy from the kind table, and an unknown type is logged as a toy;
// snprintf cuts a message longer than the buffer, and nothing is logged without a device.
void logSkipped(const tolvar::LevelToy& entry, const std::string& why)
{
    const tolvar::ToyKind* kind = tolvar::toyKindOf(entry.type);
    c8 line[192];
    std::snprintf(line, sizeof line, "Level %s of type %d skipped: %s", kind && kind->isSubtoy() ? "subtoy" : "toy",
                  static_cast<int>(entry.type), why.c_str());
    if (device)
        device->getLogger()->log(line, ELL_WARNING);
}

// The class hides SyncOnPlacement and afterPlacement when it needs to, so
// they are looked up in T, not in Toy.
template <class T>
Toy* build(const tolvar::LevelToy& entry, const ToyContext& context, tolvar::MeshRefusal* refused)
{
    T* toy = new T(context);
    if (!toy->createFromLevel(entry)) {
        const std::string& mesh = toy->meshRefused.file;
        // An empty meshRefused file means createFromLevel failed for another reason, such as a
        // setting it rejects; otherwise the message names the mesh.
        logSkipped(entry, mesh.empty() ? std::string("it cannot be made from its settings")
                                       : "its mesh " + mesh + " is missing or damaged");
        // The caller's refused keeps its first refusal; a later one is not written over it.
        if (refused && refused->file.empty())
            *refused = toy->meshRefused;
        delete toy;
        return nullptr;
    }
    // Placement follows create, because the nodes exist only then; with SyncOnPlacement false
    // (subtoys, the teleport exit) only the node and box move.
    toy->setPosition(entry.position, T::SyncOnPlacement);
    // afterPlacement runs last because it works on the placed toy, e.g. the rounder takes its
    // direction from its orientation.
    toy->afterPlacement(entry);
    return toy;
}

}  // namespace

// A non-null result is a new toy for the caller to keep; null means the entry was skipped and
// logged.
Toy* makeToy(const tolvar::LevelToy& entry, const ToyContext& context, tolvar::MeshRefusal* refused)
{
    // An explicit list: the game library is static, so toys registering
    // themselves would be dropped by the linker.
    switch (entry.type) {
    case ToyFunnel: return build<Funnel>(entry, context, refused);
    case ToyDistributor: return build<Distributor>(entry, context, refused);
    case ToyCollector: return build<Collector>(entry, context, refused);
    case ToyTrack: return build<Track>(entry, context, refused);
    case ToyJoin: return build<Join>(entry, context, refused);
    case ToySeparator: return build<Separator>(entry, context, refused);
    case ToyTrap: return build<Trap>(entry, context, refused);
    case ToyTroy: return build<Troy>(entry, context, refused);
    case ToyBlocker: return build<Blocker>(entry, context, refused);
    case ToyRounder: return build<Rounder>(entry, context, refused);
    case ToyMill: return build<Mill>(entry, context, refused);
    case ToyTeleport: return build<Teleport>(entry, context, refused);
    case ToyTeleportGate: return build<TeleportGate>(entry, context, refused);
    case ToyDoper: return build<Doper>(entry, context, refused);
    case ToyPinpoint: return build<Pinpoint>(entry, context, refused);
    case ToySwitch: return build<Switch>(entry, context, refused);
    case ToyClock: return build<Clock>(entry, context, refused);
    case ToyDetector: return build<Detector>(entry, context, refused);
    case ToyPainter: return build<Painter>(entry, context, refused);
    case ToyDestroyer: return build<Destroyer>(entry, context, refused);
    case ToyMag: return build<Mag>(entry, context, refused);
    case ToyClone: return build<Clone>(entry, context, refused);
    default:
        logSkipped(entry, "not in this game yet");
        return nullptr;
    }
}
