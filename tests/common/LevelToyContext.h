#pragma once
// What the tests hand the toys they make: the running game logic's
// collaborators, as the level loader does, or none before it exists.
#include "app/Globals.h"
#include "play/GameLogic.h"
#include "toys/ToyContext.h"

inline ToyContext levelToyContext() { return gameLogic ? gameLogic->toyContext() : ToyContext(); }
