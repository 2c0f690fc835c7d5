#include "editor/toys/Toy.h"

#include <algorithm>
#include "editor/app/EditorGlobals.h"
#include "editor/level/NumberFormat.h"
#include "format/LevelNames.h"

using namespace irr;

namespace editor {

namespace {

// A refused number shows red in its box until it is one the level can hold.
void markRefused(gui::IGUIEditBox* box, bool refused)
{
    if (!box)
        return;
    box->setOverrideColor(video::SColor(255, 200, 0, 0));
    box->enableOverrideColor(refused);
}

bool readCoordinateAttribute(const TiXmlElement& e, const char* name, f32& value, std::string& why)
{
    const char* text = e.Attribute(name);
    if (!text)
        return true;
    if (readCoordinate(text, value))
        return true;
    why = std::string(name) + " is not a usable number";
    return false;
}

void removeNode(scene::IAnimatedMeshSceneNode*& n)
{
    if (n) {
        n->removeAll();
        n->remove();
    }
    n = nullptr;
}

}  // namespace

Toy::Toy(s32 type, ToyType fileType)
    : id(nextToyId++), type(type), fileKind(*tolvar::toyKindOf(fileType)), isSubtoy(fileKind.isSubtoy() ? 1 : 0)
{
}

Toy::~Toy() { removeNodes(); }

bool Toy::create(const TiXmlElement* element, std::string* why)
{
    if (element) {
        std::string problem;
        core::vector3df at;
        using namespace tolvar::level_names;
        bool ok = readCoordinateAttribute(*element, X, at.X, problem) &&
                  readCoordinateAttribute(*element, Y, at.Y, problem) &&
                  readCoordinateAttribute(*element, Z, at.Z, problem) && readSettings(*element, problem);
        if (!ok) {
            if (why)
                *why = problem;
            return false;
        }
        position = at;
    }
    if (!build()) {
        if (why)
            *why = "a mesh is missing";
        return false;
    }
    return true;
}

void Toy::removePanel()
{
    removeControl(xEdit);
    removeControl(yEdit);
    removeControl(positionLabel);
    panelShown = 0;
}

void Toy::setPosition(const core::vector3df& to)
{
    position.X = core::clamp(to.X, -MaxCoordinate, MaxCoordinate);
    position.Y = core::clamp(to.Y, -MaxCoordinate, MaxCoordinate);
    position.Z = core::clamp(to.Z, -MaxCoordinate, MaxCoordinate);
    if (node)
        node->setPosition(position);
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

bool Toy::buildNodes(const char* mainMesh, const char* addMesh)
{
    if (!sceneManager)
        return false;
    scene::IAnimatedMesh* main = sceneManager->getMesh(mainMesh);
    scene::IAnimatedMesh* add = addMesh && main ? sceneManager->getMesh(addMesh) : nullptr;
    if (!main || (addMesh && !add))
        return false;
    node = sceneManager->addAnimatedMeshSceneNode(main, nullptr, -1);
    node->setID(id);
    if (add) {
        addNode = sceneManager->addAnimatedMeshSceneNode(add, nullptr, -1);
        addNode->setID(id);
        node->addChild(addNode);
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

TiXmlElement Toy::positionElement() const
{
    TiXmlElement e(elementName());
    e.SetAttribute(tolvar::level_names::X, formatFixed(position.X, 2));
    e.SetAttribute(tolvar::level_names::Y, formatFixed(position.Y, 2));
    e.SetAttribute(tolvar::level_names::Z, formatFixed(position.Z, 2));
    return e;
}

void Toy::createPositionRow(gui::IGUIElement* window, s32 labelRight)
{
    positionLabel = addLabel(window, L"Position", core::recti(10, 30, labelRight, 50));
    xEdit = guiEnvironment->addEditBox(L"0", core::recti(55, 30, 95, 50), true, window, XEditId);
    yEdit = guiEnvironment->addEditBox(L"0", core::recti(110, 30, 150, 50), true, window, YEditId);
}

void Toy::refreshPositionRow()
{
    if (!panelShown)
        return;
    if (xEdit) {
        xEdit->setText(formatFixedW(position.X, 2).c_str());
        markRefused(xEdit, false);
    }
    if (yEdit) {
        yEdit->setText(formatFixedW(position.Y, 2).c_str());
        markRefused(yEdit, false);
    }
}

bool Toy::applyPositionEdit(const SEvent& event)
{
    if (event.GUIEvent.EventType != gui::EGET_EDITBOX_CHANGED || !event.GUIEvent.Caller)
        return false;
    gui::IGUIElement* box = event.GUIEvent.Caller;
    const s32 from = box->getID();
    if (from != XEditId && from != YEditId)
        return false;
    if (box != xEdit && box != yEdit)
        return false;
    f32 value = 0.f;
    // The box keeps what the author typed; a value the level cannot hold
    // (NaN, infinity, too far out) changes nothing.
    const bool usable = readTypedCoordinate(box->getText(), value);
    markRefused(static_cast<gui::IGUIEditBox*>(box), !usable);
    if (usable) {
        core::vector3df to = position;
        (from == XEditId ? to.X : to.Y) = value;
        setPosition(to);
    }
    return true;
}

gui::IGUIStaticText* Toy::addLabel(gui::IGUIElement* window, const wchar_t* text, const core::recti& at)
{
    return guiEnvironment->addStaticText(text, at, false, true, window, -1, false);
}

gui::IGUIComboBox* Toy::addCombo(gui::IGUIElement* window, const core::recti& at, s32 id,
                                 const wchar_t* const* items, int count)
{
    gui::IGUIComboBox* combo = guiEnvironment->addComboBox(at, window, id);
    for (int i = 0; i < count; ++i)
        combo->addItem(items[i]);
    return combo;
}

void Toy::selectIfWithin(gui::IGUIComboBox* combo, int index)
{
    if (combo && index >= 0 && index < static_cast<int>(combo->getItemCount()))
        combo->setSelected(index);
}

int Toy::chosenIndex(const SEvent& event, s32 comboId)
{
    if (event.GUIEvent.EventType != gui::EGET_COMBO_BOX_CHANGED || !event.GUIEvent.Caller ||
        event.GUIEvent.Caller->getID() != comboId)
        return -1;
    return static_cast<gui::IGUIComboBox*>(event.GUIEvent.Caller)->getSelected();
}

std::vector<std::wstring> wideItems(const char* const* words, int count)
{
    std::vector<std::wstring> items;
    for (int i = 0; i < count; ++i)
        items.push_back(widenText(words[i]));
    return items;
}

}  // namespace editor
