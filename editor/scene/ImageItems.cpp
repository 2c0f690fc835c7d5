#include "editor/scene/ImageItems.h"

#include "editor/app/EditorGlobals.h"
#include "editor/scene/ItemPanel.h"
#include "editor/scene/SceneItemManager.h"
#include "editor/scene/TextureImport.h"
#include "format/LevelNames.h"
#include "platform/NameText.h"

using namespace irr;
namespace names = tolvar::level_names;

namespace editor {

namespace {

enum { ImageButtonId = 3201, CloudButtonId = 3301 };
// Written for the game's cloud layer, which reads no count.
const int CloudCount = 100;

std::string fileNameOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

Background::Background() : ImageSceneItem(SceneItemBackground, names::Background, ImageButtonId) {}
Water::Water() : ImageSceneItem(SceneItemWater, names::Water, ImageButtonId) {}
Cloud::Cloud() : ImageSceneItem(SceneItemCloud, names::Cloud, CloudButtonId) {}

void Cloud::saveMore(TiXmlElement& e) const
{
    e.SetAttribute(names::Count, CloudCount);
}

bool ImageSceneItem::create(const tolvar::LevelSceneItem* item, std::string&)
{
    if (!item)
        return true;
    if (const auto* sky = std::get_if<tolvar::LevelBackground>(item))
        file = sky->texture;
    else if (const auto* water = std::get_if<tolvar::LevelWater>(item))
        file = water->texture;
    else if (const auto* cloud = std::get_if<tolvar::LevelCloud>(item))
        file = cloud->texture;
    return true;
}

void ImageSceneItem::save(TiXmlNode* parent) const
{
    if (file.empty())
        return;
    TiXmlElement e(element);
    e.SetAttribute(names::File, file);
    saveMore(e);
    parent->InsertEndChild(e);
}

void ImageSceneItem::createImagePanel(gui::IGUIElement* window)
{
    if (panelShown || !guiEnvironment)
        return;
    loadButton = guiEnvironment->addButton(core::recti(10, 190, 100, 210), window, loadButtonId, L"Load image");
    fileBox = guiEnvironment->addEditBox(L"", core::recti(110, 190, 200, 210), true, window, -1);
    // Shown, not typed into: the name comes from "Load image". A disabled
    // box draws its text in the skin's grey on its grey face, where it can
    // hardly be read, so it keeps the text colour of a box that is typed into.
    fileBox->setEnabled(false);
    fileBox->setOverrideColor(guiEnvironment->getSkin()->getColor(gui::EGDC_BUTTON_TEXT));
    panelShown = true;
}

void ImageSceneItem::refreshImagePanel()
{
    if (panelShown && fileBox)
        fileBox->setText(tolvar::displayText(fileNameOf(file)).c_str());
}

void ImageSceneItem::removeImagePanel()
{
    removeControl(loadButton);
    removeControl(fileBox);
    panelShown = false;
}

void ImageSceneItem::onImagePanelEvent(const SEvent& event)
{
    if (loadButton && event.EventType == EET_GUI_EVENT && event.GUIEvent.Caller == loadButton
        && event.GUIEvent.EventType == gui::EGET_BUTTON_CLICKED)
        chooseImage();
}

void ImageSceneItem::chooseImage()
{
    if (!fileDialog)
        return;
    // The answer comes later: by then the item may be gone, so it is
    // looked up again by its id.
    const s32 itemId = id;
    fileDialog->openFile(imageRequest(), [itemId](const std::string& picked) {
        adoptTexture(picked, [itemId](const std::string& stored) {
            auto* item = dynamic_cast<ImageSceneItem*>(sceneItemManager ? sceneItemManager->findById(itemId) : nullptr);
            if (!item)
                return;
            item->file = stored;
            item->refreshPanel();
        });
    });
}

}  // namespace editor
