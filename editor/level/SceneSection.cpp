#include "editor/level/SceneSection.h"

#include <vector>
#include "editor/level/LoadReport.h"
#include "editor/level/TextBytes.h"

namespace editor {

namespace {

// Until the scene items exist, the section's elements are kept as read and
// written back unchanged, so opening and saving a level loses none of them.
std::vector<TiXmlElement>& keptItems()
{
    static std::vector<TiXmlElement> items;
    return items;
}

}  // namespace

void clearScene() { keptItems().clear(); }

void loadScene(const TiXmlElement& scene, LoadReport&)
{
    for (const TiXmlElement* e = scene.FirstChildElement(); e; e = e->NextSiblingElement())
        keptItems().push_back(*e);
}

void saveScene(TiXmlElement& scene)
{
    for (const TiXmlElement& e : keptItems())
        scene.InsertEndChild(e);
}

void fillSceneImportList(irr::gui::IGUIListBox* list)
{
    if (list)
        list->clear();
}

void fillSceneItemList(irr::gui::IGUIListBox* list)
{
    if (!list)
        return;
    list->clear();
    int n = 0;
    for (const TiXmlElement& e : keptItems())
        list->addItem((std::to_wstring(n++) + L" " + widenText(e.Value())).c_str());
}

bool importSceneItem(const wchar_t*) { return false; }

void selectSceneItem(irr::s32) {}

void deleteSceneItem(irr::s32 id)
{
    std::vector<TiXmlElement>& items = keptItems();
    if (id >= 0 && id < static_cast<irr::s32>(items.size()))
        items.erase(items.begin() + id);
}

void removeSceneItemPanel() {}

void sceneItemGuiEvent(const irr::SEvent&) {}

}  // namespace editor
