#include "editor/toys/EditorToyKinds.h"

#include "editor/toys/Collector.h"
#include "editor/toys/Distributor.h"
#include "editor/toys/Funnel.h"
#include "editor/toys/Join.h"
#include "editor/toys/Track.h"

namespace editor {

namespace {

template <class Kind>
Toy* make() { return new Kind(); }

const tolvar::ToyKind& fileKind(ToyType type) { return *tolvar::toyKindOf(type); }

}  // namespace

// Alphabetical, as the author looks them up.
const EditorToyKind EditorToyKinds[] = {
    {fileKind(ToyCollector), make<Collector>},
    {fileKind(ToyDistributor), make<Distributor>},
    {fileKind(ToyFunnel), make<Funnel>},
    {fileKind(ToyJoin), make<Join>},
    {fileKind(ToyTrack), make<Track>},
};
const int EditorToyKindCount = sizeof EditorToyKinds / sizeof EditorToyKinds[0];

const EditorToyKind* findEditorToyKind(const std::string& element)
{
    for (const EditorToyKind& kind : EditorToyKinds)
        if (element == kind.element())
            return &kind;
    return nullptr;
}

}  // namespace editor
