#pragma once
// The collector: five slots filled in order, each asking for a colour;
// "unknown" marks a slot that is not used.
#include "editor/toys/Toy.h"

namespace editor {

class Collector : public Toy {
public:
    static const int SlotCount = 5;

    Collector();

    void createPanel(irr::gui::IGUIElement* window) override;
    void removePanel() override;
    void refreshPanel() override;
    void onGuiEvent(const irr::SEvent& event) override;
    void save(TiXmlNode* parent) const override;
    const char* whyTheGameSkips() const override;

    irr::s32 slots[SlotCount];
    irr::gui::IGUIComboBox* slotCombos[SlotCount] = {};
    irr::gui::IGUIStaticText* slotsLabel = nullptr;

    enum { FirstSlotComboId = 2203 };

protected:
    bool readSettings(const TiXmlElement& e, std::string& why) override;
    bool build() override { return buildNodes("Data/Mesh/Collector.x", nullptr); }
};

}  // namespace editor
