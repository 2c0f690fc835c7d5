/*
 * Builds a toy's scene nodes from the meshes its shape and orientation choose, reads its settings
 * from a level entry and writes its element back. create reads the entry's settings and position
 * first and only then builds, so the meshes match what was read; rebuild drops the nodes and
 * builds again with the bounding box shown. Positions are clamped before being stored, and save
 * nests subtoys inside a holder's copied element.
 */
#include "editor/toys/Toy.h"

#include <algorithm>
#include "editor/app/EditorGlobals.h"
#include "editor/gui/EditorGui.h"
#include "editor/level/NumberFormat.h"
#include "format/MeshFile.h"

using namespace irr;

namespace editor {

namespace {

// Takes the node's children and then the node out of the scene, then nulls the caller's pointer so
// later calls see no node; on null it only clears.
void removeNode(scene::IAnimatedMeshSceneNode*& n)
{
    if (n) {
        n->removeAll();
        n->remove();
    }
    n = nullptr;
}

}  // namespace

// Each toy takes the next value of the shared counter as its id; orientation starts at the file
// kind's default.
Toy::Toy(const EditorToyKind& kind)
    : id(nextToyId++), kind(kind), fileKind(kind.file()), type(kind.type), isSubtoy(kind.subtoy() ? 1 : 0),
      orientation(fileKind.defaultOrientation)
{
}

Toy::~Toy() { removeNodes(); }

bool Toy::create(const tolvar::LevelToy* entry, std::string* why)
{
    // With no entry the toy keeps its default settings and its zero position.
    if (entry) {
        std::string problem;
        if (!readSettings(*entry, problem)) {
            if (why)
                *why = problem;
            return false;
        }
        // The reader has kept it within what a level may hold.
        position = entry->position;
    }
    if (!build(why))
        return false;
    return true;
}

const char* Toy::whyTheGameSkips() const
{
    // A kind that reads no slots is never skipped for them; otherwise one slot from BallRed
    // through BallWhite is enough.
    if (!fileKind.readsAttribute(tolvar::ReadsSlots))
        return nullptr;
    for (s32 slot : slots)
        if (slot >= BallRed && slot <= BallWhite)
            return nullptr;
    return "none of its slots has a colour";
}

bool Toy::offersSubtoy(const EditorToyKind& subtoy) const
{
    if (!writesSubtoys() || !subtoy.subtoy())
        return false;
    // Clocks, detectors and switches pass for any holder; a gate passes only for a teleport.
    return subtoy.type != EditorGate || type == EditorTeleport;
}

void Toy::setPosition(const core::vector3df& to)
{
    // A coordinate beyond the limit is stored as the limit with its sign kept, on each axis alone.
    const f32 limit = tolvar::MaxLevelCoordinate;
    position.X = core::clamp(to.X, -limit, limit);
    position.Y = core::clamp(to.Y, -limit, limit);
    position.Z = core::clamp(to.Z, -limit, limit);
    if (node)
        node->setPosition(position);
    // The list shows where each subtoy is, and so does its holder's panel.
    if (isSubtoy && editorGui)
        editorGui->toyMoved(*this);
}

void Toy::removeNodes()
{
    // The add node is a child of the main node; take it out first so its
    // pointer never outlives it.
    removeNode(addNode);
    removeNode(node);
}

void Toy::showBoundingBox(bool shown)
{
    if (node)
        node->setDebugDataVisible(shown ? scene::EDS_BBOX : scene::EDS_OFF);
}

void Toy::removeChild(Toy* child) { children.erase(std::remove(children.begin(), children.end(), child), children.end()); }

bool Toy::build(std::string* why)
{
    const tolvar::ToyMeshes* meshes = kind.meshesFor(shape, orientation);
    if (!meshes || !sceneManager) {
        if (why)
            *why = "a mesh is missing";
        return false;
    }
    std::string refused;
    scene::IAnimatedMesh* main = tolvar::loadCheckedMesh(sceneManager, meshes->main, refused);
    // The add mesh is tried only after the main one loaded, so `refused` always holds the reason
    // of the mesh the message names.
    scene::IAnimatedMesh* add =
        meshes->add && main ? tolvar::loadCheckedMesh(sceneManager, meshes->add, refused) : nullptr;
    if (!main || (meshes->add && !add)) {
        if (why)
            *why = std::string("its mesh ") + (main ? meshes->add : meshes->main) + ": " + refused;
        return false;
    }
    node = sceneManager->addAnimatedMeshSceneNode(main, nullptr, -1);
    // Both nodes carry the toy's id, which is how a pick is traced back to it.
    node->setID(id);
    if (add) {
        addNode = sceneManager->addAnimatedMeshSceneNode(add, nullptr, -1);
        addNode->setID(id);
        node->addChild(addNode);
    }
    if (meshes->turned) {
        node->setRotation(core::vector3df(0, 180, 0));
        node->updateAbsolutePosition();
    }
    node->setPosition(position);
    return true;
}

void Toy::rebuild()
{
    removeNodes();
    if (build())
        showBoundingBox(true);
}

s32& Toy::setting(Setting which)
{
    switch (which) {
    case Setting::Orientation: return orientation;
    case Setting::Kind: return shape;
    case Setting::BallColor: return ballColor;
    case Setting::BallCount: return ballCount;
    // Slot settings follow Slot1 in order, so Slot1 plus two reads slots[2].
    default: return slots[static_cast<int>(which) - static_cast<int>(Setting::Slot1)];
    }
}

void Toy::save(TiXmlNode* parent) const
{
    if (!parent)
        return;
    using namespace tolvar::level_names;
    TiXmlElement e(elementName());
    e.SetAttribute(X, formatFixed(position.X, 2));
    e.SetAttribute(Y, formatFixed(position.Y, 2));
    e.SetAttribute(Z, formatFixed(position.Z, 2));
    writeSettings(e);
    // TinyXML inserts a copy of `e` and returns it, or null; subtoys go into that copy.
    TiXmlNode* written = parent->InsertEndChild(e);
    // Subtoys stand at world positions of their own, also inside their holder.
    if (written && writesSubtoys())
        for (const Toy* child : children)
            child->save(written);
}

}  // namespace editor
