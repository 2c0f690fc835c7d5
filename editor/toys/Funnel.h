#pragma once
// The funnel: where the player drops a ball. Nothing to set but its place.
#include "editor/toys/Toy.h"

namespace editor {

class Funnel : public Toy {
public:
    Funnel() : Toy(EditorFunnel, ToyFunnel) {}

    void createPanel(irr::gui::IGUIElement* window) override;
    void refreshPanel() override { refreshPositionRow(); }
    void onGuiEvent(const irr::SEvent& event) override { applyPositionEdit(event); }
    void save(TiXmlNode* parent) const override;

protected:
    bool build() override { return buildNodes("Data/Mesh/Funnel.x", nullptr); }
};

}  // namespace editor
