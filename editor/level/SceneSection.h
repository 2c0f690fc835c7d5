#pragma once
// The level's `scene` section as the editor keeps it: the narrow door
// through which the level's reading and writing and the GUI reach the
// scene items and their manager.
#include <irrlicht.h>
#include <tinyxml.h>
#include "format/LevelFile.h"

namespace editor {

class LoadReport;

void clearScene();
// The scene items of a level file, appended; what cannot be made goes to `report`.
void loadScene(const std::vector<tolvar::LevelSceneItem>& scene, LoadReport& report);
// Every item, in list order, appended to `scene`.
void saveScene(TiXmlElement& scene);

// For the "Scene property" window and its import dialog.
void fillSceneImportList(irr::gui::IGUIListBox* list);
void fillSceneItemList(irr::gui::IGUIListBox* list);
bool importSceneItem(const wchar_t* name);
void selectSceneItem(irr::s32 id);
void deleteSceneItem(irr::s32 id);
// The selected item's panel goes (its window is closing).
void removeSceneItemPanel();
// A GUI event for the selected item's panel.
void sceneItemGuiEvent(const irr::SEvent& event);

}  // namespace editor
