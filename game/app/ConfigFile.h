#pragma once
// Reading and rewriting the player's settings file "Data/config.xml".
#include <string>
#include "app/Config.h"

extern const char* const ConfigFilePath;

// Fills the program-wide config from ConfigFilePath. 1 read, 0 the file
// is missing, not well-formed or has no configuration element.
int loadConfig();

// Stores the program-wide config in ConfigFilePath, updating only the
// elements already in the file. 1 done, 0 not stored.
int saveConfig();

// The same, saying in `why` what kept the file from being read:
// ConfigFileMissing when there is no such file.
int loadConfig(std::string& why);
extern const char* const ConfigFileMissing;

// The same for any file and record.
int loadConfig(const std::string& path, Config& cfg);
int loadConfig(const std::string& path, Config& cfg, std::string& why);
int saveConfig(const std::string& path, const Config& cfg);

// Reads a decimal integer the way atoi does (leading blanks, one sign,
// digits up to the first other character, 0 without digits), whatever
// the process's locale, saturating at the int range.
int parseConfigInt(const char* text);
