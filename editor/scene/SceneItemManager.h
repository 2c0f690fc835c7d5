#pragma once
// The level's scene items: made by name (from the import dialog or from a
// level file), listed, selected, deleted, and read from and written to the
// `scene` section. The list's order is the order written to the file.
#include <memory>
#include <vector>
#include <irrlicht.h>
#include <tinyxml.h>
#include "editor/scene/SceneItem.h"

namespace editor {

class LoadReport;

class SceneItemManager {
public:
    ~SceneItemManager() { clear(); }

    // One item of the kind named ("background", "water", "balloon", "cloud",
    // "area", "land"), with the values of `item` when one is given (of that
    // kind), appended to the list and not selected. Its id, or -1 when
    // nothing was made (an unknown name, a land without its mesh); `why`
    // then says what went wrong.
    irr::s32 createItem(const tolvar::LevelSceneItem* item, const wchar_t* name, std::string* why = nullptr);
    // The kinds the author can import.
    void fillImportList(irr::gui::IGUIListBox* list) const;
    // One line per item, "<id> <kind>"; no line selected.
    void fillItemList(irr::gui::IGUIListBox* list) const;
    static std::wstring listLine(const SceneItem& item);
    // Selects the item with that id (-1: none); its panel goes into the
    // "Scene property" window when that is open. False when no item has it.
    bool selectItem(irr::s32 id);
    void clear();
    void deleteItem(irr::s32 id);
    // The scene items of a level file, appended in document order; every
    // one that could not be made goes to `report`.
    void loadScene(const std::vector<tolvar::LevelSceneItem>& scene, LoadReport& report);
    // Every item, in list order, into `scene`.
    void saveScene(TiXmlNode* scene) const;
    SceneItem* findById(irr::s32 id) const;
    // The list lines of the balloons whose typed text holds a character the
    // level file cannot (it is saved as "?").
    std::vector<std::wstring> balloonsWithLostCharacters() const;

    SceneItem* selected = nullptr;
    std::vector<std::unique_ptr<SceneItem>> items;

private:
    // Drops every pointer to the item before it goes.
    void forget(SceneItem* item);
};

}  // namespace editor
