#pragma once
// Codes shared across the game. Their numbers are fixed: files and other
// code rely on them. The colour, orientation and toy codes are the level
// file's, so they live with its kinds table.
#include "format/ToyKinds.h"

// Below this height a rolling ball is lost; it is also the floor of a level
// until its land raises it.
constexpr float LowestFloorY = -60.f;

enum LevelState { LevelNone = 0, LevelPlaying = 1, LevelFinished = 2, LevelPaused = 3 };

enum StateCommand { CmdStartLevel = 0, CmdDestroyLevel = 1, CmdFinishLevel = 2, CmdPause = 3, CmdResume = 4 };

enum PanelId { PanelLogoId = 1, PanelMainMenuId = 2, PanelHelpId = 3, PanelLevelChoiceId = 4, PanelUserLevelsId = 5,
               PanelGameId = 6, PanelLevelCompleteId = 7, PanelLevelFailedId = 8, PanelGameCompleteId = 9 };

enum BallState { BallActive = 0, BallFlyingToPhysics = 1, BallCollected = 2, BallFlyingToRest = 3,
                 BallExploding = 4, BallGone = 5 };

// Scene-node ID bits that the mouse pick tests.
enum PickFlag { PickDraggable = 1, PickClickable = 2, PickLinked = 4 };
