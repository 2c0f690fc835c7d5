/*
 * Defines every program-wide editor pointer, each starting null until its owner creates it, and
 * the toy id counter starting at zero.
 */
#include "editor/app/EditorGlobals.h"

namespace editor {

Config* config = nullptr;
StateManager* stateManager = nullptr;
EditorGui* editorGui = nullptr;
SceneItemManager* sceneItemManager = nullptr;
ToyManager* toyManager = nullptr;
CameraController* cameraController = nullptr;
ToyDragger* toyDragger = nullptr;
MessageSink* messages = nullptr;
tolvar::FileDialog* fileDialog = nullptr;
irr::s32 nextToyId = 0;

}  // namespace editor
