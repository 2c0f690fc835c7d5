#pragma once
// A toy of a kind the level file knows but this editor cannot edit yet. It
// is kept as it was read and written back unchanged but for its place, so
// opening and saving a level never loses a toy: it can be moved (its
// subtoys move with it), listed and deleted. Its mesh is shown when the
// game has one named after its element.
#include "editor/toys/Toy.h"

namespace editor {

class KeptToy : public Toy {
public:
    KeptToy(const tolvar::ToyKind& kind, const TiXmlElement& element);

    void createPanel(irr::gui::IGUIElement* window) override;
    void refreshPanel() override { refreshPositionRow(); }
    void onGuiEvent(const irr::SEvent& event) override { applyPositionEdit(event); }
    void save(TiXmlNode* parent) const override;

protected:
    bool readSettings(const TiXmlElement& e, std::string& why) override;
    bool build() override;

private:
    TiXmlElement kept;
    irr::core::vector3df readAt;   // where the file placed it
};

}  // namespace editor
