#pragma once
// SIGTERM, SIGINT and SIGHUP ask the program to end. The handler only sets
// a flag; the main loop reads it and closes the window as its close box
// would, so whatever is saved stays saved and nothing is half-written.

namespace tolvar {

void installQuitSignals();
bool quitSignalled();

}  // namespace tolvar
