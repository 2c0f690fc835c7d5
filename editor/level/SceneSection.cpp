/*
 * Passes calls between level reading, level writing and the GUI on one side and the global scene
 * item manager on the other. Calls that load, fill lists or change items create the manager when
 * it is missing. Calls that only clear, save or hand over panel events do nothing without it, so
 * saving before any scene exists writes an empty scene element.
 */
#include "editor/level/SceneSection.h"

#include "editor/app/EditorGlobals.h"
#include "editor/gui/EditorGui.h"
#include "editor/level/LoadReport.h"
#include "editor/scene/SceneItemManager.h"

namespace editor {

namespace {

// Made on first use, so the level's reading and writing work before (and
// without) the rest of the editor; the state manager deletes it.
SceneItemManager& manager()
{
    if (!sceneItemManager)
        sceneItemManager = new SceneItemManager();
    return *sceneItemManager;
}

}  // namespace

void clearScene()
{
    if (sceneItemManager)
        sceneItemManager->clear();
}

void loadScene(const std::vector<tolvar::LevelSceneItem>& scene, LoadReport& report)
{
    manager().loadScene(scene, report);
}

void saveScene(TiXmlElement& scene)
{
    if (sceneItemManager)
        sceneItemManager->saveScene(&scene);
}

void fillSceneImportList(irr::gui::IGUIListBox* list)
{
    manager().fillImportList(list);
}

void fillSceneItemList(irr::gui::IGUIListBox* list)
{
    manager().fillItemList(list);
}

// Creates an item with no file data, by name only; false when the manager gives a negative id.
bool importSceneItem(const wchar_t* name)
{
    return manager().createItem(nullptr, name) >= 0;
}

void selectSceneItem(irr::s32 id)
{
    manager().selectItem(id);
}

void deleteSceneItem(irr::s32 id)
{
    manager().deleteItem(id);
}

// The panel goes before the GUI forgets the item. shownItem is cleared even when nothing is
// selected.
void removeSceneItemPanel()
{
    if (sceneItemManager && sceneItemManager->selected)
        sceneItemManager->selected->removePanel();
    if (editorGui)
        editorGui->shownItem = nullptr;
}

void sceneItemGuiEvent(const irr::SEvent& event)
{
    if (sceneItemManager && sceneItemManager->selected)
        sceneItemManager->selected->onGuiEvent(event);
}

}  // namespace editor
