// Writes the particle atlas, the laser beam and the lightning textures into Data/Texture.
// Run from the repository root. Every image is a pure function of this code.
#include <cstdio>
#include <filesystem>
#include "Effects.h"

int main()
{
    std::error_code error;
    std::filesystem::create_directories("Data/Texture", error);
    irr::IrrlichtDevice* device = irr::createDevice(irr::video::EDT_NULL);
    if (!device) {
        std::fprintf(stderr, "fxgen: cannot create the engine's null device\n");
        return 1;
    }
    device->getLogger()->setLogLevel(irr::ELL_ERROR);
    irr::video::IVideoDriver* driver = device->getVideoDriver();

    struct Output
    {
        const char* path;
        fxgen::Canvas image;
    };
    const Output outputs[] = {
        {"Data/Texture/fig7_alpha.png", fxgen::makeParticleAtlas(512)},
        // Hover beams between a toy and its subtoy: they show a link, not a
        // part of the machine, so they are drawn as a thread of light.
        {"Data/Texture/laserlf8.png", fxgen::makeGlowLine(64, 64, irr::video::SColor(255, 90, 210, 255))},
        // The detector's beam.
        {"Data/Texture/laserlf6.png", fxgen::makeLaserStrip(128, 32, irr::video::SColor(255, 255, 50, 30), 7)},
        // The teleport gate's lightning.
        {"Data/Texture/bolt.png", fxgen::makeBoltGlow(64, 32)},
    };
    int failures = 0;
    for (const Output& out : outputs) {
        if (!out.image.save(driver, out.path)) {
            std::fprintf(stderr, "fxgen: cannot write %s\n", out.path);
            ++failures;
        }
    }
    device->drop();
    return failures == 0 ? 0 : 1;
}
