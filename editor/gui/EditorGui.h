#pragma once
// The editor's user interface apart from the 3D view: the menu bar, the
// four windows (toy list, scene item list, the selected toy's properties,
// the level's properties), the three import dialogs and the keys.
#include <string>
#include <vector>
#include <irrlicht.h>

namespace editor {

class Toy;
class SceneItem;

// Ids of the menu commands, windows, buttons and lists.
enum GuiId {
    NewLevelId = 1101, OpenLevelId = 1102, SaveLevelId = 1103, ListToysId = 1104, LevelPropertiesId = 1105,
    ImportToyId = 1106, ImportSubtoyId = 1107, DeleteToyId = 1108, ToyPropertiesId = 1109, ToyListId = 1110,
    ImportId = 1111, ImportSceneId = 1112, CancelImportId = 1113, ImportListId = 1114,
    ListToysWindowId = 1115, ScenePropertyWindowId = 1116, PropertiesWindowId = 1117,
    LevelPropertyWindowId = 1118, ExitId = 1119, ListSceneItemsId = 1120, SceneListId = 1121,
    ImportNodeId = 1122, DeleteNodeId = 1123
};

class EditorGui {
public:
    // Tints the skin and builds the menu bar.
    void init();
    void onEvent(const irr::SEvent& event);
    // Makes `toy` (or none) the toy the "Properties" window shows.
    void showToy(Toy* toy);
    // Whether the cursor is over a window, menu or box: a click there is
    // not a pick in the 3D view. Asked at the moment of the click, so it is
    // never stale when a window closed under the pointer.
    bool pointerIsOverGui() const;
    // Removes the windows a new or opened level makes stale; New closes
    // the "Level property" window too.
    void closeLevelWindows(bool alsoLevelProperty);
    // "List toys" again, when it is open (after a toy came or went).
    void refillToyList();
    // A subtoy moved: its line in "List toys" shows where it is now.
    void toyMoved(const Toy& toy);
    // The menu command with this id, as when its item is chosen.
    void runCommand(irr::s32 command);
    // The boxes of the shown toy's and scene item's panels that still show
    // text their owner could not keep show the values kept instead; one
    // line for each, as "7 clock: duration 500 (its box showed "5000")".
    std::vector<std::wstring> showKeptValues();

    irr::gui::IGUIWindow* listToysWindow = nullptr;
    irr::gui::IGUIWindow* importWindow = nullptr;
    irr::gui::IGUIWindow* scenePropertyWindow = nullptr;
    irr::gui::IGUIWindow* propertiesWindow = nullptr;
    irr::gui::IGUIWindow* levelPropertyWindow = nullptr;
    irr::gui::IGUIListBox* toyList = nullptr;
    irr::gui::IGUIListBox* sceneList = nullptr;
    irr::gui::IGUIListBox* importList = nullptr;
    Toy* shownToy = nullptr;
    SceneItem* shownItem = nullptr;

private:
    void onGuiEvent(const irr::SEvent& event);
    void onKey(const irr::SEvent::SKeyInput& key);
    void onWindowClosed(irr::gui::IGUIElement* window);
    void onButton(irr::s32 id);
    void onBoxLeft(irr::gui::IGUIElement* box);

    void openListToys();
    void openProperties();
    void openLevelProperty();
    void openSceneProperty();
    void openImportDialog(const wchar_t* title, irr::s32 importButtonId, irr::s32 listBottom);
    void openSubtoyImport();
    void closeImportDialog();
    void importSelected();
    void importSceneItem();
    void deleteSelectedToy();
    void deleteSelectedItem();
    void moveSelectedToy(irr::f32 dx, irr::f32 dy);
    void deleteToyWithKey();
};

// The number a toy or scene line begins with, or -1 when none is selected.
irr::s32 selectedLineNumber(irr::gui::IGUIListBox* list);

}  // namespace editor
