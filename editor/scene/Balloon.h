#pragma once
// A hint balloon: shown `start` seconds after the level starts, for
// `duration` seconds, at a screen position or at a point of the level
// (`w2s`); a tip or a tutorial balloon. A text beginning with "#" names a
// language text by its key, which the game looks up.
#include "editor/scene/SceneItem.h"
#include "format/LevelNames.h"

namespace editor {

class Balloon : public SceneItem {
public:
    Balloon() : SceneItem(SceneItemBalloon) {}

    bool create(const tolvar::LevelSceneItem* item, std::string& why) override;
    void save(TiXmlNode* parent) const override;
    void createPanel(irr::gui::IGUIElement* window) override;
    void refreshPanel() override;
    void removePanel() override;
    void onGuiEvent(const irr::SEvent& event) override;

    irr::s32 start = 0;
    irr::s32 duration = 0;
    std::string text;       // the file's bytes, at most MaxBalloonTextBytes
    // The text typed last held a character beyond the file's single bytes,
    // which the file keeps as "?": the save report says so.
    bool textLostCharacters = false;
    irr::f32 x = 0.0f;
    irr::f32 y = 0.0f;
    irr::s32 w2s = 0;
    irr::s32 kind = tolvar::BalloonTips;

private:
    irr::gui::IGUIStaticText* startText = nullptr;
    irr::gui::IGUIStaticText* durationText = nullptr;
    irr::gui::IGUIStaticText* textText = nullptr;
    irr::gui::IGUIStaticText* positionText = nullptr;
    irr::gui::IGUIStaticText* typeText = nullptr;
    irr::gui::IGUIEditBox* startBox = nullptr;
    irr::gui::IGUIEditBox* durationBox = nullptr;
    irr::gui::IGUIEditBox* textBox = nullptr;
    irr::gui::IGUIEditBox* xBox = nullptr;
    irr::gui::IGUIEditBox* yBox = nullptr;
    irr::gui::IGUIComboBox* typeBox = nullptr;
    irr::gui::IGUICheckBox* worldToScreenBox = nullptr;
};

}  // namespace editor
