// Any bytes as the configuration file: reading must not crash and must
// leave every setting inside its range; a rewrite must keep the file readable.
#include <cstdint>
#include <cstdlib>
#include "FuzzInput.h"
#include "app/Config.h"
#include "app/ConfigFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzing::inputFile("config.xml", data, size);
    Config cfg;
    if (!loadConfig(path, cfg))
        return 0;
    if (cfg.soundVolume < 0 || cfg.soundVolume > 100 || cfg.musicVolume < 0 || cfg.musicVolume > 100
        || cfg.graphicsDetail < 0 || cfg.graphicsDetail > 2)
        std::abort();
    if (saveConfig(path, cfg)) {
        Config again;
        if (!loadConfig(path, again) || again.soundVolume != cfg.soundVolume)
            std::abort();
    }
    return 0;
}
