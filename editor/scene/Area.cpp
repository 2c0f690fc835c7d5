/*
 * Models a rectangular scene area given by its width and height. It is read from a LevelArea
 * entry, written back as an element with one decimal for each size, and edited through a two-box
 * panel. create keeps its earlier width and height when the item is not an area, and it still
 * succeeds. panelShown makes sure only one panel exists and that refreshes reach only a shown
 * panel.
 */
#include "editor/scene/Area.h"

#include "editor/level/NumberFormat.h"
#include "format/LevelLimits.h"
#include "format/LevelNames.h"

using namespace irr;
namespace names = tolvar::level_names;

namespace editor {

namespace {

enum { WidthBoxId = 3202, HeightBoxId = 3203 };

}  // namespace

bool Area::create(const tolvar::LevelSceneItem* item, std::string&)
{
    // With no item, or an item of another kind, the earlier sizes are kept.
    if (const auto* area = item ? std::get_if<tolvar::LevelArea>(item) : nullptr) {
        width = area->width;
        height = area->height;
    }
    return true;
}

void Area::save(TiXmlNode* parent) const
{
    TiXmlElement e(names::Area);
    // One decimal place, so a width of 4 is written "4.0" and 2.37 becomes "2.4".
    e.SetAttribute(names::Width, formatFixed(width, 1));
    e.SetAttribute(names::Height, formatFixed(height, 1));
    parent->InsertEndChild(e);
}

void Area::createPanel(gui::IGUIElement* window)
{
    // A second call would otherwise create another pair of boxes in the window.
    if (panelShown)
        return;
    panel.create(window, L"Size (width, height)", WidthBoxId, HeightBoxId, names::Width, names::Height);
    panelShown = true;
}

void Area::refreshPanel()
{
    if (panelShown)
        panel.show(width, height);
}

void Area::removePanel()
{
    panel.remove();
    panelShown = false;
}

void Area::onGuiEvent(const SEvent& event)
{
    // Each box updates only its own size. Typed values are kept within 0..MaxLevelCoordinate.
    if (isTextChange(event, panel.first))
        takeTypedDecimal(panel.first, 0.0f, tolvar::MaxLevelCoordinate, width);
    else if (isTextChange(event, panel.second))
        takeTypedDecimal(panel.second, 0.0f, tolvar::MaxLevelCoordinate, height);
}

}  // namespace editor
