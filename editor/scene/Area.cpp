#include "editor/scene/Area.h"

#include "editor/level/NumberFormat.h"
#include "editor/scene/ItemPanel.h"
#include "format/LevelLimits.h"
#include "format/LevelNames.h"

using namespace irr;
namespace names = tolvar::level_names;

namespace editor {

namespace {

enum { WidthBoxId = 3202, HeightBoxId = 3203 };

}  // namespace

bool Area::create(const TiXmlElement* element, std::string& why)
{
    ItemAttributes a(element);
    width = a.decimal(names::Width, 1.0f, 0.0f, tolvar::MaxLevelCoordinate);
    height = a.decimal(names::Height, 1.0f, 0.0f, tolvar::MaxLevelCoordinate);
    why = a.why();
    return a.ok();
}

void Area::save(TiXmlNode* parent) const
{
    TiXmlElement e(names::Area);
    e.SetAttribute(names::Width, formatFixed(width, 1));
    e.SetAttribute(names::Height, formatFixed(height, 1));
    parent->InsertEndChild(e);
}

void Area::createPanel(gui::IGUIElement* window)
{
    if (panelShown)
        return;
    sizeText = addLabel(window, L"Size (width, height)", core::recti(10, 240, 100, 260));
    widthBox = addNumberBox(window, core::recti(10, 250, 50, 270), WidthBoxId);
    heightBox = addNumberBox(window, core::recti(55, 250, 95, 270), HeightBoxId);
    panelShown = true;
}

void Area::refreshPanel()
{
    if (!panelShown)
        return;
    if (widthBox)
        widthBox->setText(formatFixedW(width, 2).c_str());
    if (heightBox)
        heightBox->setText(formatFixedW(height, 2).c_str());
}

void Area::removePanel()
{
    removeControl(sizeText);
    removeControl(widthBox);
    removeControl(heightBox);
    panelShown = false;
}

void Area::onGuiEvent(const SEvent& event)
{
    if (isTextChange(event, widthBox))
        takeTypedDecimal(widthBox, 0.0f, tolvar::MaxLevelCoordinate, width);
    else if (isTextChange(event, heightBox))
        takeTypedDecimal(heightBox, 0.0f, tolvar::MaxLevelCoordinate, height);
}

}  // namespace editor
