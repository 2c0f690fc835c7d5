/*
 * Owns the level's scene items and builds them by element name, either from the import list or
 * from a parsed level file. createItem constructs and fills an item and appends it. selectItem
 * moves the single shown panel into the "Scene property" window. forget clears every pointer to an
 * item before clear or deleteItem destroys it, and saveScene writes the items in list order.
 */
#include "editor/scene/SceneItemManager.h"

#include <cstring>
#include "editor/app/EditorGlobals.h"
#include "editor/gui/EditorGui.h"
#include "editor/level/LoadReport.h"
#include "editor/level/TextBytes.h"
#include "editor/scene/Area.h"
#include "editor/scene/Balloon.h"
#include "editor/scene/ImageItems.h"
#include "editor/scene/Land.h"
#include "format/LevelNames.h"

using namespace irr;
namespace names = tolvar::level_names;

namespace editor {

// Each SceneItem constructor increments this, so an item whose create fails still uses up its id:
// if a land fails as id 4, the next item gets 5.
s32 nextSceneItemId = 0;

namespace {

std::unique_ptr<SceneItem> newItem(const std::string& name)
{
    if (name == names::Background)
        return std::make_unique<Background>();
    if (name == names::Water)
        return std::make_unique<Water>();
    if (name == names::Balloon)
        return std::make_unique<Balloon>();
    if (name == names::Cloud)
        return std::make_unique<Cloud>();
    if (name == names::Area)
        return std::make_unique<Area>();
    if (name == names::Land)
        return std::make_unique<Land>();
    // Unknown names yield null, which createItem reports as "not a scene item".
    return nullptr;
}

// The element of each kind of the level file's scene items, in the order
// of their alternatives.
const char* const ElementNames[] = {names::Background, names::Water, names::Balloon, names::Area, names::Land,
                                    names::Cloud};
// Catches an alternative added to LevelSceneItem without a name here; the order itself still has
// to match by hand.
static_assert(sizeof ElementNames / sizeof ElementNames[0] == std::variant_size_v<tolvar::LevelSceneItem>);

// The list's line for each SceneItemType code.
const wchar_t* const LineNames[] = {L"background", L"area", L"cloud", L"land", L"water", L"balloon"};

}  // namespace

s32 SceneItemManager::createItem(const tolvar::LevelSceneItem* from, const wchar_t* name, std::string* why)
{
    const std::string kind = narrowText(name);
    std::unique_ptr<SceneItem> item = newItem(kind);
    std::string problem;
    if (!item) {
        problem = "not a scene item";
    } else if (!item->create(from, problem)) {
        item.reset();
    }
    if (!item) {
        if (why)
            *why = problem;
        return -1;
    }
    const s32 id = item->id;
    items.push_back(std::move(item));
    return id;
}

void SceneItemManager::fillImportList(gui::IGUIListBox* list) const
{
    if (!list)
        return;
    list->clear();
    for (const char* name : {names::Area, names::Balloon, names::Background, names::Cloud, names::Land, names::Water})
        list->addItem(widenText(name).c_str());
}

void SceneItemManager::fillItemList(gui::IGUIListBox* list) const
{
    if (!list)
        return;
    list->clear();
    for (const std::unique_ptr<SceneItem>& item : items)
        list->addItem(listLine(*item).c_str());
    list->setSelected(-1);
}

std::wstring SceneItemManager::listLine(const SceneItem& item)
{
    // LineNames is indexed by the SceneItemType code: item 7 of type SceneItemLand (3) reads "7
    // land".
    return std::to_wstring(item.id) + L" " + LineNames[item.type];
}

std::vector<std::wstring> SceneItemManager::balloonsWithLostCharacters() const
{
    std::vector<std::wstring> lines;
    for (const std::unique_ptr<SceneItem>& item : items)
        if (const auto* balloon = dynamic_cast<const Balloon*>(item.get()); balloon && balloon->textLostCharacters)
            lines.push_back(listLine(*item));
    return lines;
}

SceneItem* SceneItemManager::findById(s32 id) const
{
    for (const std::unique_ptr<SceneItem>& item : items)
        if (item->id == id)
            return item.get();
    return nullptr;
}

bool SceneItemManager::selectItem(s32 id)
{
    // The previous panel goes before the new one is built, so at most one item's controls sit in
    // the window.
    if (selected)
        selected->removePanel();
    selected = nullptr;
    if (editorGui)
        editorGui->shownItem = nullptr;
    SceneItem* item = findById(id);
    // An id of -1 matches nothing, since ids start at 0 and only grow, so the call just deselects
    // and returns false.
    if (!item)
        return false;
    selected = item;
    if (editorGui && editorGui->scenePropertyWindow) {
        editorGui->shownItem = item;
        item->createPanel(editorGui->scenePropertyWindow);
        // createPanel must run first: refreshPanel does nothing while panelShown is false.
        item->refreshPanel();
    }
    return true;
}

void SceneItemManager::forget(SceneItem* item)
{
    item->removePanel();
    if (selected == item)
        selected = nullptr;
    if (editorGui && editorGui->shownItem == item)
        editorGui->shownItem = nullptr;
}

void SceneItemManager::clear()
{
    // Panels go and pointers are cleared before the vector destroys the items; a Land's destructor
    // then removes its node.
    for (const std::unique_ptr<SceneItem>& item : items)
        forget(item.get());
    items.clear();
}

void SceneItemManager::deleteItem(s32 id)
{
    for (auto it = items.begin(); it != items.end(); ++it) {
        if ((*it)->id == id) {
            forget(it->get());
            items.erase(it);
            // Returns straight after erase, which invalidates the iterator; an id not in the list
            // changes nothing.
            return;
        }
    }
}

void SceneItemManager::loadScene(const std::vector<tolvar::LevelSceneItem>& scene, LoadReport& report)
{
    for (const tolvar::LevelSceneItem& item : scene) {
        const char* name = ElementNames[item.index()];
        std::string why;
        // A failed item is reported, and loading goes on with the next one.
        if (createItem(&item, widenText(name).c_str(), &why) < 0)
            report.add("<" + std::string(name) + ">: " + why);
    }
}

void SceneItemManager::saveScene(TiXmlNode* scene) const
{
    for (const std::unique_ptr<SceneItem>& item : items)
        item->save(scene);
}

}  // namespace editor
