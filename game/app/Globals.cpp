/*
 * Defines the program-wide singleton pointers, all null until their owners create them, and the
 * toy id counter, starting at 0.
 */
#include "app/Globals.h"

Config* config = nullptr;
StateManager* stateManager = nullptr;
SoundManager* soundManager = nullptr;
Language* currentLanguage = nullptr;
GuiManager* guiManager = nullptr;
LevelManager* levelManager = nullptr;
CameraController* cameraController = nullptr;
UserProgress* userProgress = nullptr;
Physics* physics = nullptr;
GameLogic* gameLogic = nullptr;
EffectHandler* effectHandler = nullptr;
int nextToyId = 0;
