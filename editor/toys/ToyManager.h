#pragma once
// Owns every toy of the level: makes them by element name, attaches
// subtoys, lists, selects and picks them, deletes a toy with its subtoys,
// moves them all, and reads and writes the level file's `toys` section.
#include <string>
#include <vector>
#include <irrlicht.h>
#include <tinyxml.h>
#include "format/LevelFile.h"

namespace editor {

class Toy;
class LoadReport;

class ToyManager {
public:
    ToyManager() = default;
    ~ToyManager();
    ToyManager(const ToyManager&) = delete;
    ToyManager& operator=(const ToyManager&) = delete;

    // The new toy's id, or -1 (unknown name, a toy the game would leave
    // out, missing mesh, a subtoy without a holder that saves it; `why` says
    // which). Its settings come from `entry` when one is given. A subtoy
    // attaches to the toy with `parentId`.
    irr::s32 createToy(const std::string& name, irr::s32 parentId, const tolvar::LevelToy* entry,
                       std::string* why = nullptr);
    irr::s32 createToy(const wchar_t* name, irr::s32 parentId, const tolvar::LevelToy* entry);

    // Mode 0: the toys, mode 1: the subtoys the author can import, those
    // `holder` takes when one is given.
    void fillImportList(irr::gui::IGUIListBox* list, irr::s32 mode, const Toy* holder = nullptr) const;
    // One line per toy, each subtoy right under its holder.
    void fillToyList(irr::gui::IGUIListBox* list) const;
    // A toy's line: its id first; for a subtoy its holder's id and where it is.
    static std::wstring listLine(const Toy& toy);

    bool selectToy(irr::s32 id);
    // Selects the toy under the cursor and starts dragging it.
    bool pickAt(const irr::core::position2di& at);
    Toy* toyAt(const irr::core::position2di& at) const;

    void clear();
    // The toy with its subtoys, theirs first.
    void deleteToyTree(irr::s32 id);
    Toy* findById(irr::s32 id) const;
    bool findById(irr::s32 id, Toy*& out) const { return (out = findById(id)) != nullptr; }

    // The toys of a level file, with their subtoys; what cannot be made
    // goes to `report`.
    void loadToys(const std::vector<tolvar::LevelToy>& toys, LoadReport& report);
    void moveAll(irr::f32 dx, irr::f32 dy, irr::f32 dz);
    // Every toy that is not a subtoy; subtoys are written by their parents.
    void saveToys(TiXmlElement* toys) const;
    // The toys the game would leave out of the saved level, one line each.
    std::vector<std::string> toysTheGameSkips() const;
    // Whether the level holds a collector the game makes: it starts no
    // level without one.
    bool holdsCollectorTheGamePlays() const;

    std::vector<Toy*> toys;     // creation order: a subtoy after its parent
    Toy* selected = nullptr;

private:
    void addLines(irr::gui::IGUIListBox* list, const Toy& toy) const;
};

}  // namespace editor
