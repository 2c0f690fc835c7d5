/*
 * Keeps a land globe's position, shows it as a mesh node in the 3D view, and edits it through a
 * two-box panel. create reads the position, then loads the land mesh and adds the node; when the
 * mesh is refused it reports why and leaves no node. The destructor removes whatever node exists.
 */
#include "editor/scene/Land.h"

#include "editor/app/EditorGlobals.h"
#include "editor/level/NumberFormat.h"
#include "format/LevelLimits.h"
#include "format/LevelNames.h"
#include "format/MeshFile.h"
#include "format/ToyMeshes.h"

using namespace irr;
namespace names = tolvar::level_names;

namespace editor {

namespace {

enum { LandXBoxId = 3502, LandYBoxId = 3503 };
const float LandLimit = tolvar::MaxLevelCoordinate;

}  // namespace

Land::~Land()
{
    if (node)
        node->remove();
}

bool Land::create(const tolvar::LevelSceneItem* item, std::string& why)
{
    // A null or non-land item keeps the zero position.
    if (const auto* land = item ? std::get_if<tolvar::LevelLand>(item) : nullptr)
        position = core::vector3df(land->x, land->y, 0.0f);
    std::string refused;
    scene::IAnimatedMesh* mesh = tolvar::loadCheckedMesh(sceneManager, tolvar::LandMesh, refused);
    if (!mesh) {
        why = std::string("its mesh ") + tolvar::LandMesh + ": " + refused;
        return false;
    }
    node = sceneManager->addAnimatedMeshSceneNode(mesh, nullptr, -1);
    placeNode();
    return true;
}

void Land::placeNode()
{
    if (node)
        node->setPosition(position);
}

void Land::save(TiXmlNode* parent) const
{
    TiXmlElement e(names::Land);
    // Saved with one decimal although the panel shows two, so a typed 2.25 is written with only
    // one decimal place.
    e.SetAttribute(names::X, formatFixed(position.X, 1));
    e.SetAttribute(names::Y, formatFixed(position.Y, 1));
    parent->InsertEndChild(e);
}

void Land::createPanel(gui::IGUIElement* window)
{
    if (panelShown)
        return;
    panel.create(window, L"Position", LandXBoxId, LandYBoxId);
    panelShown = true;
}

void Land::refreshPanel()
{
    if (panelShown)
        panel.show(position.X, position.Y);
}

void Land::removePanel()
{
    panel.remove();
    panelShown = false;
}

// The node moves only when the typed value is taken; a refused value leaves both the position and
// the globe where they were.
void Land::onGuiEvent(const SEvent& event)
{
    // The globe follows each character the author types.
    if (isTextChange(event, panel.first) && takeTypedDecimal(panel.first, -LandLimit, LandLimit, position.X))
        placeNode();
    else if (isTextChange(event, panel.second) && takeTypedDecimal(panel.second, -LandLimit, LandLimit, position.Y))
        placeNode();
}

}  // namespace editor
