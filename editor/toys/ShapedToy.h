#pragma once
// A toy with a shape word ("type") and a left/right orientation, both
// choosing its mesh: the track and the join. A change of either in the
// panel rebuilds the nodes.
#include "editor/toys/Toy.h"

namespace editor {

class ShapedToy : public Toy {
public:
    void createPanel(irr::gui::IGUIElement* window) override;
    void removePanel() override;
    void refreshPanel() override;
    void onGuiEvent(const irr::SEvent& event) override;
    void save(TiXmlNode* parent) const override;

    irr::s32 orientation = 0;   // 0 left, 1 right
    irr::s32 kind = 0;          // index into the kind's words
    irr::gui::IGUIComboBox* orientationCombo = nullptr;
    irr::gui::IGUIComboBox* kindCombo = nullptr;
    irr::gui::IGUIStaticText* kindLabel = nullptr;
    irr::gui::IGUIStaticText* orientationLabel = nullptr;

    enum { OrientationComboId = 2203, KindComboId = 2204 };

protected:
    // The combo items stand in the order of the kind's shape words.
    ShapedToy(irr::s32 type, ToyType fileType, const wchar_t* const* kindItems, irr::s32 kindComboRight)
        : Toy(type, fileType), kindItems(kindItems), kindCount(static_cast<int>(fileKind.shapes->count)),
          kindComboRight(kindComboRight) {}

    bool readSettings(const TiXmlElement& e, std::string& why) override;

    const wchar_t* const* kindItems;
    const int kindCount;
    const irr::s32 kindComboRight;
};

}  // namespace editor
