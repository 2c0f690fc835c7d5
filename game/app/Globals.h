#pragma once
// Program-wide singletons of the game. Each owner creates and deletes its
// object and sets the pointer back to null; everyone else only reads them,
// and must check for null: events can arrive before start-up has finished.
#include "extensions/EngineHandles.h"
#include "app/Config.h"

class StateManager;
class SoundManager;
class Language;
class GuiManager;
class LevelManager;
class CameraController;
class UserProgress;
class Physics;
class GameLogic;
class EffectHandler;

extern StateManager* stateManager;
extern SoundManager* soundManager;
extern Language* currentLanguage;
extern GuiManager* guiManager;
extern LevelManager* levelManager;
extern CameraController* cameraController;
extern UserProgress* userProgress;
extern Physics* physics;
extern GameLogic* gameLogic;
extern EffectHandler* effectHandler;

// Toy ids: starts at 0 when the program starts, never reset.
extern int nextToyId;
