#pragma once
// The scene items that name a texture: the sky's, the water's and a cloud
// layer's. Their panel is a "Load image" button and the chosen image's name.
#include "editor/scene/SceneItem.h"

namespace editor {

class ImageSceneItem : public SceneItem {
public:
    bool create(const tolvar::LevelSceneItem* item, std::string& why) override;
    // Nothing is written while no image is chosen.
    void save(TiXmlNode* parent) const override;
    void createPanel(irr::gui::IGUIElement* window) override { createImagePanel(window); }
    void refreshPanel() override { refreshImagePanel(); }
    void removePanel() override { removeImagePanel(); }
    void onGuiEvent(const irr::SEvent& event) override { onImagePanelEvent(event); }

    void createImagePanel(irr::gui::IGUIElement* window);
    void refreshImagePanel();
    void removeImagePanel();
    void onImagePanelEvent(const irr::SEvent& event);

    // The texture's path as the level names it, relative to the working
    // folder: the bytes read from the file, or "Data/Texture/<name>" for an
    // image the author picked. Empty while none is chosen.
    std::string file;

protected:
    ImageSceneItem(SceneItemType type, const char* element, irr::s32 loadButtonId)
        : SceneItem(type), element(element), loadButtonId(loadButtonId) {}
    // What the element holds after `file`.
    virtual void saveMore(TiXmlElement&) const {}

private:
    void chooseImage();

    const char* element;
    const irr::s32 loadButtonId;
    irr::gui::IGUIEditBox* fileBox = nullptr;
    irr::gui::IGUIButton* loadButton = nullptr;
};

class Background : public ImageSceneItem {
public:
    Background();
};

class Water : public ImageSceneItem {
public:
    Water();
};

class Cloud : public ImageSceneItem {
public:
    Cloud();

private:
    void saveMore(TiXmlElement& e) const override;
};

}  // namespace editor
