#pragma once
// Program-wide objects of the editor. Each owner creates and deletes its
// object and sets the pointer back to null; everyone else only reads them
// and checks for null, because events can arrive before start-up is done.
//
// The editor's classes live in their own namespace: a test may link the
// game's library beside the editor's to hold the two to one file format.
#include <irrlicht.h>
#include "extensions/EngineHandles.h"

namespace tolvar {
class FileDialog;
}

namespace editor {

// Of the game's configuration the editor uses only the video driver.
struct Config {
    irr::s32 videoDriver = irr::video::EDT_OPENGL;
};

class StateManager;
class EditorGui;
class SceneItemManager;
class ToyManager;
class CameraController;
class ToyDragger;
class MessageSink;

extern Config* config;
extern StateManager* stateManager;
extern EditorGui* editorGui;
extern SceneItemManager* sceneItemManager;
extern ToyManager* toyManager;
extern CameraController* cameraController;
extern ToyDragger* toyDragger;
// Where the editor's message boxes and questions go (the GUI, or a test's recorder).
extern MessageSink* messages;
// How the author picks a level file (our dialogs, or a test's fake).
extern tolvar::FileDialog* fileDialog;

// Toy ids: from 0 at program start, never reset, so unique for the whole run.
extern irr::s32 nextToyId;

}  // namespace editor
