#pragma once
// Codes shared across the game. Their numbers are fixed: files and other
// code rely on them.

enum BallColor { BallRed = 0, BallGreen = 1, BallBlue = 2, BallYellow = 3, BallBlack = 4, BallWhite = 5,
                 BallNoColor = 6 };

enum Orientation { OrientLeft = 0, OrientRight = 1, OrientHorizontal = 2, OrientVertical = 3 };

enum ToyType {
    ToyBall = 0, ToyFunnel = 1, ToyDistributor = 2, ToyCollector = 3, ToySeparator = 4, ToyTrack = 5,
    ToyJoin = 6, ToyTrap = 7, ToySwitch = 8, ToyClock = 9, ToyMill = 10, ToyRounder = 11, ToyTeleport = 12,
    ToyTeleportGate = 13, ToyPainter = 14, ToyBlocker = 15, ToyDetector = 16, ToyTroy = 17,
    ToyDestroyer = 18, ToyMag = 19, ToyClone = 20, ToyDoper = 21, ToyPinpoint = 22
};

enum LevelState { LevelNone = 0, LevelPlaying = 1, LevelFinished = 2, LevelPaused = 3 };

enum StateCommand { CmdStartLevel = 0, CmdDestroyLevel = 1, CmdFinishLevel = 2, CmdPause = 3, CmdResume = 4 };

enum PanelId { PanelLogoId = 1, PanelMainMenuId = 2, PanelHelpId = 3, PanelLevelChoiceId = 4, PanelUserLevelsId = 5,
               PanelGameId = 6, PanelLevelCompleteId = 7, PanelLevelFailedId = 8, PanelGameCompleteId = 9 };

enum BallState { BallActive = 0, BallFlyingToPhysics = 1, BallCollected = 2, BallFlyingToRest = 3,
                 BallExploding = 4, BallGone = 5 };

// Scene-node ID bits that the mouse pick tests.
enum PickFlag { PickDraggable = 1, PickClickable = 2, PickLinked = 4 };
