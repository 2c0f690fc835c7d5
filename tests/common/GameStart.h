#pragma once
// The game started as its program starts it, for the runner, the benchmark
// and any test that plays whole levels: the data folder mounted, the engine
// handles set, the engine clock standing at one second, the state manager
// started, and the log and the savegame kept in a scratch folder so the
// game's own folder stays as it is.
#include <string>
#include <irrlicht.h>

// `config` must exist already. The state manager becomes the device's event
// receiver. Returns the device, or null when none could be made.
irr::IrrlichtDevice* startGameIn(const std::string& scratch, irr::SIrrlichtCreationParameters params);

// Ends what startGameIn began: the state manager, the configuration and the
// device (which may be null).
void endGame(irr::IrrlichtDevice* device);
