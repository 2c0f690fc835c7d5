#pragma once
// The editor's toy: a machine part shown with its meshes, its settings in
// a small panel of the "Properties" window, and its element of the level
// file. Every kind is one row of the kinds table (EditorToyKinds.h): the
// row says which controls its panel has and which meshes it shows; the
// level file's table of kinds says which attributes it reads and writes.
#include <string>
#include <vector>
#include <irrlicht.h>
#include <tinyxml.h>
#include "editor/toys/EditorToyKinds.h"
#include "format/LevelFile.h"

namespace editor {

class Toy final {
public:
    static constexpr int SlotCount = static_cast<int>(tolvar::level_names::SlotCount);
    static constexpr int MaxCombos = 5;

    explicit Toy(const EditorToyKind& kind);
    ~Toy();
    Toy(const Toy&) = delete;
    Toy& operator=(const Toy&) = delete;

    // Takes the settings of the level file's entry (when one is given) as
    // the game plays them, then builds the nodes. False when the game would
    // leave the toy out (`why` says why) or a mesh is missing; the toy then
    // has no node.
    bool create(const tolvar::LevelToy* entry, std::string* why = nullptr);

    // The panel: the position row, then the kind's controls, and for a toy
    // that holds subtoys where they are (they stay behind when it is dragged).
    void createPanel(irr::gui::IGUIElement* window);
    void removePanel();
    void refreshPanel();
    void onGuiEvent(const irr::SEvent& event);
    // Appends the toy's element to `parent`, with its subtoys inside when
    // its kind holds them.
    void save(TiXmlNode* parent) const;

    const char* elementName() const { return fileKind.element; }
    // The toy as its messages name it: its id and its element, "7 clock".
    std::string listName() const { return std::to_string(id) + " " + elementName(); }
    // The word the toy's orientation is saved as; null for a kind without one.
    const char* orientationWord() const;
    // Why the game would leave this toy out of the level, or null when it
    // takes it: the author is told on saving.
    const char* whyTheGameSkips() const;
    // Whether the toy writes its attached subtoys inside its element: the
    // holders do, subtoys never.
    bool writesSubtoys() const { return fileKind.mayHoldSubtoys(); }
    // Whether `subtoy` may be attached here so that it is saved: a holder
    // takes clocks, detectors and switches; only a teleport takes a gate,
    // which would send the balls to any other toy it stood in.
    bool offersSubtoy(const EditorToyKind& subtoy) const;

    // Stores the position (clamped to what a level may hold) and moves the
    // main node there; its add node follows as its child.
    void setPosition(const irr::core::vector3df& to);
    void removeNodes();
    void showBoundingBox(bool shown);
    void addChild(Toy* child) { children.push_back(child); }
    void removeChild(Toy* child);
    // Whether a node of this toy is `n` (a pick found it).
    bool owns(const irr::scene::ISceneNode* n) const { return n && (n == node || n == addNode); }
    // The panel's combo box with this id, or null.
    irr::gui::IGUIComboBox* combo(irr::s32 controlId) const;

    irr::scene::IAnimatedMeshSceneNode* node = nullptr;
    irr::scene::IAnimatedMeshSceneNode* addNode = nullptr;
    irr::s32 id;
    irr::core::vector3df position;
    Toy* parent = nullptr;
    std::vector<Toy*> children;   // attach order; the toy manager owns them
    const EditorToyKind& kind;    // panel and meshes
    const tolvar::ToyKind& fileKind;   // element name, words, attributes, where it may stand
    irr::s32 type;                // EditorToyType
    irr::s32 isSubtoy;

    // The settings; a kind uses those its file kind reads.
    irr::s32 orientation;         // left/right, or a detector's vertical/horizontal
    irr::s32 shape = 0;           // track, join, separator and mill shape code
    irr::s32 ballColor = BallRed; // distributor's balls, painter's paint
    irr::s32 ballCount = 1;
    irr::s32 slots[SlotCount] = {BallRed, BallRed, BallRed, BallRed, BallRed};
    irr::f32 duration = 5.0f;     // clock, seconds per cycle

    irr::s32 panelShown = 0;
    irr::gui::IGUIEditBox* xEdit = nullptr;
    irr::gui::IGUIEditBox* yEdit = nullptr;
    irr::gui::IGUIStaticText* positionLabel = nullptr;
    irr::gui::IGUIComboBox* combos[MaxCombos] = {};   // as the kind lists them
    irr::gui::IGUIEditBox* durationEdit = nullptr;
    irr::gui::IGUIStaticText* subtoysText = nullptr;

private:
    // The kind's own settings after its position; false with `why` when
    // the game makes no such toy.
    bool readSettings(const tolvar::LevelToy& entry, std::string& why);
    void writeSettings(TiXmlElement& e) const;
    // Builds the nodes for the current settings; false when the settings
    // have no meshes or one is missing or damaged (`why` says which).
    bool build(std::string* why = nullptr);
    // After a setting that chooses the meshes changed: new nodes, same place
    // and id, the bounding box shown because the edited toy is the selected one.
    void rebuild();
    irr::s32& setting(Setting which);

    std::vector<irr::gui::IGUIStaticText*> labels;

    bool applyPositionEdit(const irr::SEvent& event);
    bool applyDurationEdit(const irr::SEvent& event);
    void applyChoice(int comboIndex, int chosen);
    void refreshSubtoysText();
};

}  // namespace editor
