#pragma once
// The game reads level files with the format's reader, as the editor does,
// and hands it one of its log sinks.
#include "app/LogSink.h"
#include "format/LevelFile.h"
