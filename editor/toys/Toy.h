#pragma once
// The editor's toy: a machine part shown with its meshes, its settings in
// a small panel of the "Properties" window, and its element of the level
// file. Every kind answers the same operations; what they share is here.
#include <string>
#include <vector>
#include <irrlicht.h>
#include <tinyxml.h>
#include "format/ToyKinds.h"

namespace editor {

// The editor's own numbering of its toy kinds; never stored in a file.
enum EditorToyType {
    EditorFunnel = 0, EditorCollector = 1, EditorDistributor = 2, EditorClock = 3, EditorTrack = 4,
    EditorJoin = 5, EditorSeparator = 6, EditorSwitch = 7, EditorMill = 8, EditorTrap = 9, EditorRounder = 10,
    EditorGate = 11, EditorTeleport = 12, EditorPainter = 13, EditorDetector = 14, EditorBlocker = 15,
    EditorDestroyer = 16, EditorTroy = 17, EditorMag = 18, EditorClone = 19, EditorDoper = 20,
    EditorPinpoint = 21
};

// Ids of the panel controls; distinct from the GUI's and the scene items'.
enum ToyControlId { XEditId = 2201, YEditId = 2202, FirstSettingId = 2203 };

class Toy {
public:
    // `fileType` is the kind's code in the level file's table of kinds.
    Toy(irr::s32 type, ToyType fileType);
    virtual ~Toy();

    // Reads the element's attributes (when one is given), then builds the
    // nodes. False when a value cannot be used (`why` says which) or a mesh
    // is missing; the toy then has no node.
    bool create(const TiXmlElement* element, std::string* why = nullptr);

    virtual void createPanel(irr::gui::IGUIElement* window) = 0;
    virtual void removePanel();
    virtual void refreshPanel() = 0;
    virtual void onGuiEvent(const irr::SEvent& event) = 0;
    // Appends the toy's element to `parent`.
    virtual void save(TiXmlNode* parent) const = 0;
    const char* elementName() const { return fileKind.element; }
    // Why the game would leave this toy out of the level, or null when it
    // takes it: the author is told on saving.
    virtual const char* whyTheGameSkips() const { return nullptr; }
    // Whether the toy writes its attached subtoys inside its element.
    bool writesSubtoys() const { return fileKind.mayHoldSubtoys(); }

    // Stores the position (clamped to what a level may hold) and moves the
    // main node there; its add node follows as its child.
    void setPosition(const irr::core::vector3df& to);
    void removeNodes();
    void showBoundingBox(bool shown);
    void addChild(Toy* child) { children.push_back(child); }
    void removeChild(Toy* child);
    // Whether a node of this toy is `n` (a pick found it).
    bool owns(const irr::scene::ISceneNode* n) const { return n && (n == node || n == addNode); }

    irr::scene::IAnimatedMeshSceneNode* node = nullptr;
    irr::scene::IAnimatedMeshSceneNode* addNode = nullptr;
    irr::s32 id;
    irr::core::vector3df position;
    Toy* parent = nullptr;
    std::vector<Toy*> children;   // attach order; the toy manager owns them
    irr::s32 type;
    const tolvar::ToyKind& fileKind;   // element name, words, where it may stand
    irr::s32 isSubtoy;
    irr::s32 panelShown = 0;
    irr::gui::IGUIEditBox* xEdit = nullptr;
    irr::gui::IGUIEditBox* yEdit = nullptr;
    irr::gui::IGUIStaticText* positionLabel = nullptr;

protected:
    // The kind's own attributes after x, y and z; false with `why` when a
    // value cannot be used.
    virtual bool readSettings(const TiXmlElement& e, std::string& why) { return true; }
    // Builds the nodes from the current fields; false when a mesh is missing.
    virtual bool build() = 0;

    bool buildNodes(const char* mainMesh, const char* addMesh);
    // After a setting that chooses the meshes changed: new nodes, same place
    // and id, the bounding box shown because the edited toy is the selected one.
    void rebuild();

    // The element with x, y and z written, ready for the kind's attributes.
    TiXmlElement positionElement() const;

    // The first row of every panel: "Position", the x and the y box.
    void createPositionRow(irr::gui::IGUIElement* window, irr::s32 labelRight = 70);
    void refreshPositionRow();
    // True when the event was an edit of the x or y box (applied).
    bool applyPositionEdit(const irr::SEvent& event);

    static irr::gui::IGUIStaticText* addLabel(irr::gui::IGUIElement* window, const wchar_t* text,
                                              const irr::core::recti& at);
    static irr::gui::IGUIComboBox* addCombo(irr::gui::IGUIElement* window, const irr::core::recti& at,
                                            irr::s32 id, const wchar_t* const* items, int count);
    static void selectIfWithin(irr::gui::IGUIComboBox* combo, int index);
    template <class Element>
    static void removeControl(Element*& control)
    {
        if (control)
            control->remove();
        control = nullptr;
    }
    // The selected index of a combo that sent `event`, or -1.
    static int chosenIndex(const irr::SEvent& event, irr::s32 comboId);
};

// The wide combo items of a table of file words.
std::vector<std::wstring> wideItems(const char* const* words, int count);

}  // namespace editor
