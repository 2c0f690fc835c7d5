#include "editor/toys/KeptToy.h"

#include <utility>

#include "editor/app/EditorGlobals.h"
#include "editor/level/NumberFormat.h"
#include "format/LevelNames.h"

using namespace irr;

namespace editor {

namespace {

// Moves one coordinate attribute by `delta`, written as the editor writes positions.
void shift(TiXmlElement& e, const char* name, f32 delta)
{
    f32 value = 0.f;
    const char* text = e.Attribute(name);
    if (delta == 0.f || !readCoordinate(text ? text : "0", value))
        return;
    e.SetAttribute(name, formatFixed(core::clamp(value + delta, -MaxCoordinate, MaxCoordinate), 2));
}

}  // namespace

KeptToy::KeptToy(const tolvar::ToyKind& kind, const TiXmlElement& element)
    : Toy(-1, kind.type), kept(element)
{
    // Where the file placed it, from which its subtoys move with it.
    namespace names = tolvar::level_names;
    for (auto [name, value] : {std::pair{names::X, &readAt.X}, std::pair{names::Y, &readAt.Y},
                               std::pair{names::Z, &readAt.Z}})
        if (const char* text = element.Attribute(name))
            readCoordinate(text, *value);
}

bool KeptToy::readSettings(const TiXmlElement&, std::string&) { return true; }

bool KeptToy::build()
{
    const std::string mesh = std::string("Data/Mesh/") + elementName() + ".x";
    if (device && device->getFileSystem()->existFile(mesh.c_str()))
        buildNodes(mesh.c_str(), nullptr);
    return true;
}

void KeptToy::createPanel(gui::IGUIElement* window)
{
    if (panelShown || !window)
        return;
    createPositionRow(window);
    panelShown = 1;
}

void KeptToy::save(TiXmlNode* parent) const
{
    if (!parent)
        return;
    namespace names = tolvar::level_names;
    // x, y and z first, as every toy is written; the rest as read.
    TiXmlElement e = positionElement();
    for (const TiXmlAttribute* a = kept.FirstAttribute(); a; a = a->Next())
        if (a->NameTStr() != names::X && a->NameTStr() != names::Y && a->NameTStr() != names::Z)
            e.SetAttribute(a->NameTStr(), a->ValueStr());
    for (const TiXmlNode* child = kept.FirstChild(); child; child = child->NextSibling())
        e.InsertEndChild(*child);
    // Subtoys stand at world positions: they go where their toy went.
    const core::vector3df moved = position - readAt;
    for (TiXmlElement* sub = e.FirstChildElement(); sub; sub = sub->NextSiblingElement()) {
        shift(*sub, names::X, moved.X);
        shift(*sub, names::Y, moved.Y);
        shift(*sub, names::Z, moved.Z);
    }
    parent->InsertEndChild(e);
}

}  // namespace editor
