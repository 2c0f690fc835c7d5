#pragma once
// A line of the game's log through the engine's logger; nothing is written
// before the engine exists or after it is gone.
#include <string>
#include <irrlicht.h>

void logLine(const char* text, irr::ELOG_LEVEL level);
inline void logLine(const std::string& text, irr::ELOG_LEVEL level) { logLine(text.c_str(), level); }
inline void logInfo(const char* text) { logLine(text, irr::ELL_INFORMATION); }
