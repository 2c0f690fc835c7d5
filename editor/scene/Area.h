#pragma once
// The region over which the game's camera may pan, centred on the origin.
#include "editor/scene/ItemPanel.h"
#include "editor/scene/SceneItem.h"

namespace editor {

class Area : public SceneItem {
public:
    Area() : SceneItem(SceneItemArea) {}
    bool create(const tolvar::LevelSceneItem* item, std::string& why) override;
    void save(TiXmlNode* parent) const override;
    void createPanel(irr::gui::IGUIElement* window) override;
    void refreshPanel() override;
    void removePanel() override;
    void onGuiEvent(const irr::SEvent& event) override;

    float width = 1.0f;
    float height = 1.0f;

private:
    NumberPairPanel panel;
};

}  // namespace editor
