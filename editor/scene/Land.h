#pragma once
// A land globe: it lies at (x, y, 0), and its top is a floor at height y.
// The only scene item the editor shows in its 3D view; a click on it never
// selects a toy.
#include "editor/scene/ItemPanel.h"
#include "editor/scene/SceneItem.h"

namespace editor {

class Land : public SceneItem {
public:
    Land() : SceneItem(SceneItemLand) {}
    ~Land() override;

    // Also builds the globe; false (and no node) when its mesh is missing.
    bool create(const tolvar::LevelSceneItem* item, std::string& why) override;
    void save(TiXmlNode* parent) const override;
    void createPanel(irr::gui::IGUIElement* window) override;
    void refreshPanel() override;
    void removePanel() override;
    void onGuiEvent(const irr::SEvent& event) override;

    irr::scene::IAnimatedMeshSceneNode* node = nullptr;
    irr::core::vector3df position;   // z is always 0

private:
    void placeNode();

    NumberPairPanel panel;
};

}  // namespace editor
