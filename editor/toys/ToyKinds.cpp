/*
 * Lists every kind the editor can make, each with its element name, type, subtoy flag and a
 * factory that returns a new toy; findToyKind scans this table by exact element name.
 */
#include "editor/toys/ToyKinds.h"

#include "editor/toys/Collector.h"
#include "editor/toys/Distributor.h"
#include "editor/toys/Funnel.h"
#include "editor/toys/Join.h"
#include "editor/toys/Track.h"

namespace editor {

namespace {

template <class Kind>
Toy* make() { return new Kind(); }

}  // namespace

// Alphabetical, as the author looks them up.
const EditorToyKind EditorToyKinds[] = {
    {"collector", EditorCollector, false, make<Collector>},
    {"distributor", EditorDistributor, false, make<Distributor>},
    {"funnel", EditorFunnel, false, make<Funnel>},
    {"join", EditorJoin, false, make<Join>},
    {"track", EditorTrack, false, make<Track>},
};
// Counted from the array itself, so a new row needs no other change.
const int EditorToyKindCount = sizeof EditorToyKinds / sizeof EditorToyKinds[0];

const EditorToyKind* findToyKind(const std::string& element)
{
    for (const EditorToyKind& kind : EditorToyKinds)
        if (element == kind.element)
            return &kind;
    return nullptr;
}

}  // namespace editor
