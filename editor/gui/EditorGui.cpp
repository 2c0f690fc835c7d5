/*
 * Builds and runs the editor's menu bar and windows: toy list, toy properties, scene list, level
 * properties and a modal import dialog. Menu picks go to runCommand and button clicks to onButton,
 * which open windows or call the toy manager, scene functions and state manager. Windows are
 * tracked through member pointers; each opener returns early when its window already exists, and
 * closing or removing a window nulls the pointer and its child lists. Lists identify toys and
 * scene items by the number at the start of each line, so selection works on ids, not line
 * positions.
 */
#include "editor/gui/EditorGui.h"

#include <cwchar>
#include "editor/app/EditorGlobals.h"
#include "editor/app/Messages.h"
#include "editor/app/StateManager.h"
#include "editor/level/SceneSection.h"
#include "editor/level/TextBytes.h"
#include "editor/scene/ItemPanel.h"
#include "editor/scene/SceneItem.h"
#include "editor/scene/SceneItemManager.h"
#include "editor/toys/Toy.h"
#include "editor/toys/ToyManager.h"
#include "platform/GuiPointer.h"

using namespace irr;

namespace editor {

namespace {

// Removes the element if there is one and always leaves the pointer null, so a second call is
// harmless.
template <class Element>
void removeWindow(Element*& window)
{
    if (window)
        window->remove();
    window = nullptr;
}

// Dereferences guiEnvironment unchecked; every caller returns early when it is null.
gui::IGUIWindow* addWindow(const core::recti& at, bool modal, const wchar_t* title, s32 id)
{
    return guiEnvironment->addWindow(at, modal, title, nullptr, id);
}

// The refused boxes of the owner's panel show the values it kept; one line
// for each, the owner named as its list names it.
template <class Owner>
void showKeptValuesOf(Owner* owner, const gui::IGUIElement* window, const std::wstring& name,
                      std::vector<std::wstring>& lines)
{
    // The refused boxes are collected before refreshPanel rewrites them, because after the refresh
    // none would still show refused text.
    const std::vector<RefusedBox> refused = owner && window ? refusedBoxes(window) : std::vector<RefusedBox>();
    if (refused.empty())
        return;
    // Rewrites the panel's boxes with the owner's current values, so the author sees what was
    // saved.
    owner->refreshPanel();
    for (const std::wstring& kept : keptValues(refused))
        lines.push_back(name + L": " + kept);
}

// The first line of a toy or scene list that begins with `id`, or -1.
s32 lineOf(gui::IGUIListBox* list, s32 id)
{
    // A null list has no lines, so the result is -1.
    for (u32 i = 0; list && i < list->getItemCount(); ++i) {
        wchar_t* end = nullptr;
        const wchar_t* line = list->getListItem(i);
        // The check on end rejects lines with no leading number. Otherwise wcstol's 0 would match
        // id 0.
        if (std::wcstol(line, &end, 10) == id && end != line)
            return static_cast<s32>(i);
    }
    return -1;
}

}  // namespace

// Returns the id written at the start of the selected line, for example 7 for a line that begins
// "7", not the line's index. Returns -1 with no list, no selection or no leading number.
s32 selectedLineNumber(gui::IGUIListBox* list)
{
    if (!list || list->getSelected() < 0)
        return -1;
    const wchar_t* line = list->getListItem(static_cast<u32>(list->getSelected()));
    if (!line)
        return -1;
    wchar_t* end = nullptr;
    const long number = std::wcstol(line, &end, 10);
    return end == line ? -1 : static_cast<s32>(number);
}

// Without a GUI environment no menu is built, and the menu commands never arrive.
void EditorGui::init()
{
    if (!guiEnvironment)
        return;
    // The whole GUI slightly see-through over the 3D view.
    gui::IGUISkin* skin = guiEnvironment->getSkin();
    for (s32 i = 0; i < gui::EGDC_COUNT; ++i) {
        video::SColor c = skin->getColor(static_cast<gui::EGUI_DEFAULT_COLOR>(i));
        // Alpha 220 of 255 keeps each skin colour mostly opaque.
        c.setAlpha(220);
        skin->setColor(static_cast<gui::EGUI_DEFAULT_COLOR>(i), c);
    }
    gui::IGUIContextMenu* menu = guiEnvironment->addMenu(nullptr, -1);
    // Both top-level items are created with submenus, which are fetched back below by position: 0
    // for File, 1 for Toys.
    menu->addItem(L"File", -1, true, true);
    menu->addItem(L"Toys", -1, true, true);
    gui::IGUIContextMenu* file = menu->getSubMenu(0);
    file->addItem(L"New level", NewLevelId);
    file->addItem(L"Open level", OpenLevelId);
    file->addItem(L"Save level", SaveLevelId);
    file->addSeparator();
    file->addItem(L"Properties", LevelPropertiesId);
    file->addSeparator();
    file->addItem(L"Exit", ExitId);
    gui::IGUIContextMenu* toys = menu->getSubMenu(1);
    toys->addItem(L"List toys", ListToysId);
    toys->addItem(L"List scene item", ListSceneItemsId);
}

void EditorGui::onEvent(const SEvent& event)
{
    if (event.EventType == EET_GUI_EVENT)
        onGuiEvent(event);
    else if (event.EventType == EET_KEY_INPUT_EVENT)
        onKey(event.KeyInput);
}

// False when there is no device or cursor control, so a left click then goes to toy picking.
bool EditorGui::pointerIsOverGui() const
{
    if (!device || !device->getCursorControl())
        return false;
    return tolvar::pointerOverGui(guiEnvironment, device->getCursorControl()->getPosition());
}

void EditorGui::showToy(Toy* toy)
{
    // Set even when toy is null, so the toy properties shown are cleared along with the selection.
    shownToy = toy;
    if (!toy)
        return;
    const s32 line = lineOf(toyList, toy->id);
    // The toy list follows a selection made in the 3D view, when the list is open and holds the
    // toy.
    if (line >= 0)
        toyList->setSelected(line);
    if (propertiesWindow) {
        toy->createPanel(propertiesWindow);
        toy->refreshPanel();
    }
}

// Passing false keeps the level properties window open, as loadLevel does. New level and shutdown
// pass true.
void EditorGui::closeLevelWindows(bool alsoLevelProperty)
{
    // Panels are removed before their windows, so a toy or item never removes controls that are
    // already gone.
    if (shownItem || scenePropertyWindow)
        removeSceneItemPanel();
    if (toyManager && toyManager->selected)
        toyManager->selected->removePanel();
    removeWindow(scenePropertyWindow);
    sceneList = nullptr;
    shownItem = nullptr;
    removeWindow(propertiesWindow);
    removeWindow(listToysWindow);
    toyList = nullptr;
    if (alsoLevelProperty)
        removeWindow(levelPropertyWindow);
}

void EditorGui::refillToyList()
{
    if (toyList && toyManager)
        toyManager->fillToyList(toyList);
}

void EditorGui::toyMoved(const Toy& toy)
{
    // Rewrites only the toy's own line, so the list keeps its selection and order.
    const s32 line = lineOf(toyList, toy.id);
    if (line >= 0)
        toyList->setItem(static_cast<u32>(line), ToyManager::listLine(toy).c_str(), -1);
}

void EditorGui::onGuiEvent(const SEvent& event)
{
    gui::IGUIElement* caller = event.GUIEvent.Caller;
    if (!caller)
        return;
    switch (event.GUIEvent.EventType) {
    // Leaving a box by focus loss or by Enter is handled the same way.
    case gui::EGET_ELEMENT_FOCUS_LOST:
    case gui::EGET_EDITBOX_ENTER:
        onBoxLeft(caller);
        break;
    case gui::EGET_ELEMENT_CLOSED:
        onWindowClosed(caller);
        break;
    case gui::EGET_BUTTON_CLICKED:
        onButton(caller->getID());
        break;
    case gui::EGET_LISTBOX_CHANGED:
        // Both lists report the id at the start of the selected line. For the scene list, no toy
        // manager is needed.
        if (caller == toyList && toyManager)
            toyManager->selectToy(selectedLineNumber(toyList));
        else if (caller == sceneList)
            selectSceneItem(selectedLineNumber(sceneList));
        break;
    case gui::EGET_MENU_ITEM_SELECTED: {
        gui::IGUIContextMenu* menu = static_cast<gui::IGUIContextMenu*>(caller);
        const s32 item = menu->getSelectedItem();
        // A negative index means no item was chosen, so nothing runs.
        if (item >= 0)
            runCommand(menu->getItemCommandId(static_cast<u32>(item)));
        break;
    }
    case gui::EGET_MESSAGEBOX_YES:
    case gui::EGET_MESSAGEBOX_NO:
    case gui::EGET_MESSAGEBOX_CANCEL:
        // Information and error boxes also send these events but carry another id, so they are
        // ignored here. Cancel reaches onAnswer, which drops the pending command.
        if (caller->getID() == QuestionBoxId && stateManager)
            stateManager->onAnswer(event.GUIEvent.EventType == gui::EGET_MESSAGEBOX_YES ? Answer::Yes
                                   : event.GUIEvent.EventType == gui::EGET_MESSAGEBOX_NO ? Answer::No
                                                                                        : Answer::Cancel);
        break;
    default:
        break;
    }
}

void EditorGui::onBoxLeft(gui::IGUIElement* box)
{
    // Edits apply at every keystroke, so a box may show text its owner
    // refused while it is typed. Once the author moves on (another control,
    // Enter), it shows the value kept: what the author sees is what is saved.
    if (!showsRefusedText(box) || !box->getParent())
        return;
    // Only the open panels of the shown toy or the shown scene item are refreshed; a box in any
    // other window is left as typed.
    if (box->getParent() == propertiesWindow && shownToy)
        shownToy->refreshPanel();
    else if (box->getParent() == scenePropertyWindow && shownItem)
        shownItem->refreshPanel();
}

// One line per value kept in place of refused text. The panels are refreshed along the way, so
// saveLevel can report what was really written.
std::vector<std::wstring> EditorGui::showKeptValues()
{
    std::vector<std::wstring> lines;
    if (shownToy)
        showKeptValuesOf(shownToy, propertiesWindow, widenText(shownToy->listName().c_str()), lines);
    if (shownItem)
        showKeptValuesOf(shownItem, scenePropertyWindow, SceneItemManager::listLine(*shownItem), lines);
    return lines;
}

void EditorGui::onWindowClosed(gui::IGUIElement* window)
{
    // The window removes itself afterwards: only forget it here.
    if (window == listToysWindow) {
        // The toy properties window goes with the toy list, as does the selected toy's panel.
        if (toyManager && toyManager->selected)
            toyManager->selected->removePanel();
        listToysWindow = nullptr;
        toyList = nullptr;
        removeWindow(propertiesWindow);
    } else if (window == scenePropertyWindow) {
        removeSceneItemPanel();
        scenePropertyWindow = nullptr;
        sceneList = nullptr;
        shownItem = nullptr;
    } else if (window == propertiesWindow) {
        if (shownToy)
            shownToy->removePanel();
        propertiesWindow = nullptr;
    } else if (window == levelPropertyWindow) {
        levelPropertyWindow = nullptr;
    } else if (window == importWindow) {
        importWindow = nullptr;
        importList = nullptr;
    }
}

void EditorGui::onButton(s32 id)
{
    switch (id) {
    case ImportToyId:
        // The toy import list reaches down to 300, so the dialog gets its taller window.
        openImportDialog(L"Import toy", ImportId, 300);
        if (toyManager)
            toyManager->fillImportList(importList, 0);
        break;
    case ImportSubtoyId:
        openSubtoyImport();
        break;
    case DeleteToyId:
        deleteSelectedToy();
        break;
    case ToyPropertiesId:
        openProperties();
        break;
    case ImportId:
        importSelected();
        break;
    case ImportSceneId:
        importSceneItem();
        break;
    case CancelImportId:
        closeImportDialog();
        break;
    case ImportNodeId:
        openImportDialog(L"Import scene node", ImportSceneId, 180);
        fillSceneImportList(importList);
        break;
    case DeleteNodeId:
        deleteSelectedItem();
        break;
    default:
        break;
    }
}

void EditorGui::runCommand(s32 command)
{
    switch (command) {
    case NewLevelId:
        if (stateManager)
            stateManager->requestNewLevel();
        break;
    case OpenLevelId:
        if (stateManager)
            stateManager->requestOpenLevel();
        break;
    case SaveLevelId:
        if (stateManager)
            stateManager->requestSaveLevel();
        break;
    case ListToysId:
        openListToys();
        break;
    case LevelPropertiesId:
        openLevelProperty();
        break;
    case ExitId:
        if (stateManager)
            stateManager->requestExit();
        break;
    case ListSceneItemsId:
        openSceneProperty();
        break;
    default:
        break;
    }
}

void EditorGui::openListToys()
{
    // An open window is reused, not duplicated; its existing list and buttons stay as they are.
    if (listToysWindow || !guiEnvironment)
        return;
    listToysWindow = addWindow(core::recti(20, 25, 320, 375), false, L"List toys", ListToysWindowId);
    guiEnvironment->addButton(core::recti(10, 30, 110, 60), listToysWindow, ImportToyId, L"Import toy");
    guiEnvironment->addButton(core::recti(10, 70, 110, 100), listToysWindow, ImportSubtoyId, L"Import subtoy");
    guiEnvironment->addButton(core::recti(10, 110, 110, 140), listToysWindow, DeleteToyId, L"Delete toy");
    guiEnvironment->addButton(core::recti(10, 150, 110, 180), listToysWindow, ToyPropertiesId, L"Properties");
    toyList = guiEnvironment->addListBox(core::recti(120, 30, 290, 280), listToysWindow, ToyListId, true);
    refillToyList();
    // A toy selected while the list was closed is highlighted as soon as the list opens.
    showToy(toyManager ? toyManager->selected : nullptr);
}

void EditorGui::openProperties()
{
    if (propertiesWindow || !guiEnvironment)
        return;
    propertiesWindow = addWindow(core::recti(30, 405, 330, 605), false, L"Properties", PropertiesWindowId);
    // With no toy shown, the window opens empty until showToy fills it.
    if (shownToy) {
        shownToy->createPanel(propertiesWindow);
        shownToy->refreshPanel();
    }
}

void EditorGui::openLevelProperty()
{
    if (levelPropertyWindow || !guiEnvironment)
        return;
    levelPropertyWindow = addWindow(core::recti(20, 25, 320, 325), false, L"Level property", LevelPropertyWindowId);
}

void EditorGui::openSceneProperty()
{
    if (scenePropertyWindow || !guiEnvironment)
        return;
    scenePropertyWindow = addWindow(core::recti(20, 25, 320, 375), false, L"Scene property", ScenePropertyWindowId);
    sceneList = guiEnvironment->addListBox(core::recti(120, 30, 290, 180), scenePropertyWindow, SceneListId, true);
    guiEnvironment->addButton(core::recti(10, 30, 110, 60), scenePropertyWindow, ImportNodeId, L"Import node");
    guiEnvironment->addButton(core::recti(10, 70, 110, 100), scenePropertyWindow, DeleteNodeId, L"Delete node");
    // The list is filled once on opening. Importing or deleting an item refills it.
    fillSceneItemList(sceneList);
}

void EditorGui::openImportDialog(const wchar_t* title, s32 importButtonId, s32 listBottom)
{
    if (importWindow || !guiEnvironment)
        return;
    // The window's height follows the list: a list bottom of 300 gives a window bottom of 525, any
    // other value gives 405, as for 180.
    importWindow = addWindow(core::recti(200, 205, 500, listBottom == 300 ? 525 : 405), true, title, -1);
    guiEnvironment->addButton(core::recti(10, 30, 110, 60), importWindow, importButtonId, L"Import");
    guiEnvironment->addButton(core::recti(10, 70, 110, 100), importWindow, CancelImportId, L"Cancel");
    importList = guiEnvironment->addListBox(core::recti(120, 30, 290, listBottom), importWindow, ImportListId, true);
}

void EditorGui::openSubtoyImport()
{
    // Only a toy that saves its subtoys can be a parent: a subtoy attached
    // to a subtoy or to a funnel would be shown but never saved.
    const Toy* holder = toyManager ? toyManager->findById(selectedLineNumber(toyList)) : nullptr;
    // The holder is the toy whose id begins the selected line of the toy list. No list or no
    // selection finds no holder.
    if (!holder || !holder->writesSubtoys()) {
        inform(L"Please select parent toy");
        return;
    }
    openImportDialog(L"Import subtoy", ImportId, 180);
    // A found holder implies toyManager is not null here.
    toyManager->fillImportList(importList, 1, holder);
}

void EditorGui::closeImportDialog()
{
    // The modal screen around the dialog goes by itself with its last child.
    removeWindow(importWindow);
    // The list went with its window, so only the pointer is cleared.
    importList = nullptr;
}

void EditorGui::importSelected()
{
    if (!importList || importList->getSelected() < 0) {
        inform(L"Please select toy");
        return;
    }
    // The new toy's parent is the toy selected in the toy list, or -1 when no line is selected.
    const s32 parentId = selectedLineNumber(toyList);
    // The selected line's text is passed as the toy name to create.
    const wchar_t* name = importList->getListItem(static_cast<u32>(importList->getSelected()));
    if (toyManager)
        toyManager->createToy(name, parentId, nullptr);
    refillToyList();
    closeImportDialog();
}

void EditorGui::importSceneItem()
{
    if (!importList || importList->getSelected() < 0) {
        inform(L"Please select scene item");
        return;
    }
    // The free scene function of the same name does the import; this member only picks the name
    // and refreshes the lists.
    editor::importSceneItem(importList->getListItem(static_cast<u32>(importList->getSelected())));
    fillSceneItemList(sceneList);
    closeImportDialog();
}

void EditorGui::deleteSelectedToy()
{
    const s32 id = selectedLineNumber(toyList);
    if (id < 0) {
        inform(L"Please select toy");
        return;
    }
    if (!toyManager || !toyManager->findById(id))
        return;
    // The toy is deselected before it is deleted, so the selection never names a removed toy.
    toyManager->selectToy(-1);
    toyManager->deleteToyTree(id);
    // The list is rebuilt so it no longer shows the deleted ids.
    refillToyList();
}

void EditorGui::deleteSelectedItem()
{
    const s32 id = selectedLineNumber(sceneList);
    if (id < 0) {
        inform(L"Please select item");
        return;
    }
    // The item is deselected before it is deleted, and shownItem is cleared afterwards, so nothing
    // keeps pointing at the removed item.
    selectSceneItem(-1);
    deleteSceneItem(id);
    fillSceneItemList(sceneList);
    shownItem = nullptr;
}

}  // namespace editor
