#include "editor/toys/ToyManager.h"

#include <algorithm>
#include "editor/app/EditorGlobals.h"
#include "editor/gui/EditorGui.h"
#include "editor/level/LoadReport.h"
#include "editor/level/NumberFormat.h"
#include "editor/toys/Toy.h"
#include "editor/toys/EditorToyKinds.h"
#include "editor/view/ToyDragger.h"

using namespace irr;

namespace editor {

namespace {

bool hitBy(const scene::ISceneNode* n, const core::line3df& ray, f32& distance)
{
    if (!n || !n->isVisible())
        return false;
    const core::aabbox3df box = n->getTransformedBoundingBox();
    if (!box.intersectsWithLine(ray))
        return false;
    distance = static_cast<f32>(box.getCenter().getDistanceFromSQ(ray.start));
    return true;
}

// A word that is not one of the toy's own plays as one of them in the game;
// the toy keeps that one, so saving writes its word in place of the one
// read. The author is told each place, as the file changes there.
void reportRewrittenOrientation(const tolvar::LevelToy& entry, const Toy& toy, LoadReport& report)
{
    const char* saved = toy.orientationWord();
    if (!entry.orientationWord || !saved || *entry.orientationWord == saved)
        return;
    report.addEach("<" + std::string(toy.elementName()) + "> orientation="
                       + tolvar::quotedText(entry.orientationWord->c_str()) + " is played and saved as \"" + saved
                       + "\"",
                   entry.line);
}

// What becomes of a toy of the file that is not made: saving writes only
// what the editor holds, so the file loses it and the subtoys inside it.
std::string leftOutWords(const tolvar::LevelToy& entry)
{
    std::vector<std::pair<std::string, int>> kinds;   // element, how many; in document order
    for (const tolvar::LevelToy& sub : entry.subtoys) {
        const std::string element = tolvar::toyKindOf(sub.type)->element;
        auto same = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == element; });
        if (same == kinds.end())
            kinds.push_back({element, 1});
        else
            ++same->second;
    }
    std::string with;
    for (size_t i = 0; i < kinds.size(); ++i) {
        with += i == 0 ? " with its " : i + 1 == kinds.size() ? " and its " : ", its ";
        with += kinds[i].second == 1 ? kinds[i].first : std::to_string(kinds[i].second) + " " + kinds[i].first + "s";
    }
    return "it is left out of the level" + with + " and will be missing from the saved file";
}

}  // namespace

ToyManager::~ToyManager() { clear(); }

s32 ToyManager::createToy(const std::string& name, s32 parentId, const tolvar::LevelToy* entry, std::string* why)
{
    const EditorToyKind* kind = findEditorToyKind(name);
    if (!kind) {
        if (why)
            *why = "not a toy";
        return -1;
    }
    // A subtoy is saved only inside a holder: anywhere else it would be
    // shown and then lost on saving.
    Toy* parent = kind->subtoy() ? findById(parentId) : nullptr;
    if (kind->subtoy() && (!parent || !parent->writesSubtoys())) {
        if (why)
            *why = "a subtoy belongs inside a toy that holds subtoys";
        return -1;
    }
    Toy* toy = new Toy(*kind);
    if (!toy->create(entry, why)) {
        delete toy;
        return -1;
    }
    if (parent) {
        parent->addChild(toy);
        toy->parent = parent;
        parent->refreshPanel();   // its open panel lists its subtoys
    }
    toys.push_back(toy);
    return toy->id;
}

s32 ToyManager::createToy(const wchar_t* name, s32 parentId, const tolvar::LevelToy* entry)
{
    return createToy(narrowText(name), parentId, entry);
}

void ToyManager::fillImportList(gui::IGUIListBox* list, s32 mode, const Toy* holder) const
{
    if (!list)
        return;
    list->clear();
    for (const EditorToyKind& kind : EditorToyKinds) {
        const bool listed = mode == 0 ? !kind.subtoy()
                                      : mode == 1 && kind.subtoy() && (!holder || holder->offersSubtoy(kind));
        if (listed)
            list->addItem(widenText(kind.element()).c_str());
    }
}

std::wstring ToyManager::listLine(const Toy& toy)
{
    std::wstring line = std::to_wstring(toy.id) + L" ";
    if (toy.isSubtoy)
        line += toy.parent ? L"(" + std::to_wstring(toy.parent->id) + L") " : L"(none) ";
    line += widenText(toy.elementName());
    // Subtoys stay where they are when their holder is dragged away.
    if (toy.isSubtoy)
        line += L" at " + formatFixedW(toy.position.X, 2) + L", " + formatFixedW(toy.position.Y, 2);
    return line;
}

void ToyManager::addLines(gui::IGUIListBox* list, const Toy& toy) const
{
    list->addItem(listLine(toy).c_str());
    for (const Toy* child : toy.children)
        addLines(list, *child);
}

void ToyManager::fillToyList(gui::IGUIListBox* list) const
{
    if (!list)
        return;
    list->clear();
    for (const Toy* toy : toys)
        if (!toy->parent)
            addLines(list, *toy);
}

bool ToyManager::selectToy(s32 id)
{
    if (selected) {
        selected->removePanel();
        selected->showBoundingBox(false);
        selected = nullptr;
    }
    Toy* toy = findById(id);
    if (toy) {
        selected = toy;
        toy->showBoundingBox(true);
    }
    if (editorGui)
        editorGui->showToy(toy);
    return toy != nullptr;
}

Toy* ToyManager::toyAt(const core::position2di& at) const
{
    if (!collisionManager)
        return nullptr;
    const core::line3df ray = collisionManager->getRayFromScreenCoordinates(at);
    Toy* nearest = nullptr;
    f32 nearestDistance = 0.f;
    for (Toy* toy : toys) {
        f32 d = 0.f;
        // A toy whose rebuild failed has no node and cannot be hit.
        bool hit = hitBy(toy->node, ray, d);
        f32 addDistance = 0.f;
        if (hitBy(toy->addNode, ray, addDistance) && (!hit || addDistance < d)) {
            d = addDistance;
            hit = true;
        }
        if (hit && (!nearest || d < nearestDistance)) {
            nearest = toy;
            nearestDistance = d;
        }
    }
    return nearest;
}

bool ToyManager::pickAt(const core::position2di& at)
{
    Toy* toy = toyAt(at);
    if (!toy) {
        selectToy(-1);
        return false;
    }
    if (toy != selected)
        selectToy(toy->id);
    if (toyDragger)
        toyDragger->begin(toy);
    return true;
}

void ToyManager::clear()
{
    if (toyDragger)
        toyDragger->forget(nullptr);
    if (selected)
        selected->removePanel();
    for (Toy* toy : toys)
        delete toy;
    toys.clear();
    selected = nullptr;
    if (editorGui)
        editorGui->showToy(nullptr);
}

void ToyManager::deleteToyTree(s32 id)
{
    Toy* toy = findById(id);
    if (!toy)
        return;
    // The recursion takes each subtoy out of this list: walk a copy.
    const std::vector<Toy*> subtoys = toy->children;
    for (Toy* sub : subtoys)
        deleteToyTree(sub->id);
    if (toy->parent)
        toy->parent->removeChild(toy);
    if (toyDragger)
        toyDragger->forget(toy);
    if (toy == selected) {
        toy->removePanel();
        selected = nullptr;
        if (editorGui)
            editorGui->showToy(nullptr);
    }
    toys.erase(std::remove(toys.begin(), toys.end(), toy), toys.end());
    delete toy;
}

Toy* ToyManager::findById(s32 id) const
{
    for (Toy* toy : toys)
        if (toy->id == id)
            return toy;
    return nullptr;
}

void ToyManager::loadToys(const std::vector<tolvar::LevelToy>& entries, LoadReport& report)
{
    // The reader has left out whatever stands where it does not belong, so
    // every subtoy here belongs to the toy it stands in.
    auto make = [&](const tolvar::LevelToy& entry, s32 parentId) {
        const char* element = tolvar::toyKindOf(entry.type)->element;
        std::string why;
        const s32 id = createToy(element, parentId, &entry, &why);
        if (id < 0)
            report.add("<" + std::string(element) + ">: " + why + "; " + leftOutWords(entry), entry.line);
        else
            reportRewrittenOrientation(entry, *toys.back(), report);
        return id;
    };
    for (const tolvar::LevelToy& entry : entries) {
        const s32 id = make(entry, -1);
        if (id < 0)
            continue;
        for (const tolvar::LevelToy& sub : entry.subtoys)
            make(sub, id);
    }
}

void ToyManager::moveAll(f32 dx, f32 dy, f32 dz)
{
    for (Toy* toy : toys)
        toy->setPosition(toy->position + core::vector3df(dx, dy, dz));
}

std::vector<std::string> ToyManager::toysTheGameSkips() const
{
    std::vector<std::string> lines;
    for (const Toy* toy : toys)
        if (const char* why = toy->whyTheGameSkips())
            lines.push_back(toy->listName() + ": " + why);
    return lines;
}

bool ToyManager::holdsCollectorTheGamePlays() const
{
    for (const Toy* toy : toys)
        if (toy->type == EditorCollector && !toy->whyTheGameSkips())
            return true;
    return false;
}

void ToyManager::saveToys(TiXmlElement* section) const
{
    if (!section)
        return;
    for (const Toy* toy : toys)
        if (!toy->isSubtoy)
            toy->save(section);
}

}  // namespace editor
