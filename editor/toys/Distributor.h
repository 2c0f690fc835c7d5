#pragma once
// The distributor: holds a number of balls of one colour and offers them
// to the player one at a time.
#include "editor/toys/Toy.h"

namespace editor {

class Distributor : public Toy {
public:
    Distributor() : Toy(EditorDistributor, ToyDistributor) {}

    void createPanel(irr::gui::IGUIElement* window) override;
    void removePanel() override;
    void refreshPanel() override;
    void onGuiEvent(const irr::SEvent& event) override;
    void save(TiXmlNode* parent) const override;

    irr::s32 ballColor = 0;     // red
    irr::s32 ballCount = 1;
    irr::gui::IGUIComboBox* ballCountCombo = nullptr;
    irr::gui::IGUIComboBox* colorCombo = nullptr;
    irr::gui::IGUIStaticText* ballCountLabel = nullptr;
    irr::gui::IGUIStaticText* colorLabel = nullptr;

    enum { BallCountComboId = 2203, ColorComboId = 2204 };

protected:
    bool readSettings(const TiXmlElement& e, std::string& why) override;
    bool build() override { return buildNodes("Data/Mesh/Distributor.x", "Data/Mesh/Distributor_add.x"); }
};

}  // namespace editor
