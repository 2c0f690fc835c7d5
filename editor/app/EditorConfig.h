#pragma once
// Reads the video driver from the game's configuration file; the editor
// uses nothing else of it and never writes it.

namespace editor {

extern const char* const ConfigPath;

// False when the file cannot be read; the driver then stays as it was.
bool loadConfig(const char* path = ConfigPath);

}  // namespace editor
