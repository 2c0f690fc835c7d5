#pragma once
// What a level holds besides its toys: the sky, the water, cloud layers,
// land globes, hint balloons and the camera's area. Each item keeps its
// settings, shows them as a small panel in the "Scene property" window,
// applies the author's edits at once, takes its values from the level
// file's reader, and writes its element of the `scene` section.
#include <string>
#include <irrlicht.h>
#include <tinyxml.h>
#include "format/LevelFile.h"

namespace editor {

enum SceneItemType {
    SceneItemBackground = 0,
    SceneItemArea = 1,
    SceneItemCloud = 2,
    SceneItemLand = 3,
    SceneItemWater = 4,
    SceneItemBalloon = 5
};

// Ids from 0 at program start, never reset nor reused during a run.
extern irr::s32 nextSceneItemId;

class SceneItem {
public:
    explicit SceneItem(SceneItemType type) : id(nextSceneItemId++), type(type) {}
    virtual ~SceneItem() = default;
    SceneItem(const SceneItem&) = delete;
    SceneItem& operator=(const SceneItem&) = delete;

    // Takes the values of the level file's item, which is of this kind; null
    // keeps the defaults (an imported item). False, with the reason in
    // `why`, when the item cannot be shown (a land without its mesh).
    virtual bool create(const tolvar::LevelSceneItem* item, std::string& why) = 0;
    // Appends the item's element to `parent`, the level's `scene`.
    virtual void save(TiXmlNode* parent) const = 0;
    // The item's controls, as children of `window`; nothing when shown already.
    virtual void createPanel(irr::gui::IGUIElement* window) = 0;
    // The item's values into its controls, when they are shown.
    virtual void refreshPanel() = 0;
    // The controls go; a second call does nothing.
    virtual void removePanel() = 0;
    // An edit in one of the item's own controls; any other event is ignored.
    virtual void onGuiEvent(const irr::SEvent& event) = 0;

    const irr::s32 id;
    const SceneItemType type;
    bool panelShown = false;
};

}  // namespace editor
