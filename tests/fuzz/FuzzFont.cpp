// Any bytes as a bitmap font: the check must not crash, and whatever it
// accepts the engine's font reader must load, and a text be measured and
// drawn in it, without a sanitizer report. The engine reads a font only
// from a file, next to its textures: each accepted input is written to the
// scratch folder with a small sound PNG under every texture name it gives.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>
#include <irrlicht.h>
#include "FuzzEngine.h"
#include "FuzzInput.h"
#include "format/FontFile.h"
#include "platform/DataLookup.h"

namespace {

using fuzzing::check;

// A font loaded under a name leaves its sprites in a bank of the GUI
// environment kept by that name, which a later font of the same name grows
// on: a fresh device now and then bounds that, without paying for one per
// input.
const int LoadsPerDevice = 64;

irr::IrrlichtDevice* engine(bool fresh)
{
    static irr::IrrlichtDevice* device = nullptr;
    if (device && fresh) {
        device->drop();
        device = nullptr;
    }
    if (!device)
        device = fuzzing::createNullDevice();
    return device;
}

// The bytes of a 4 x 4 PNG, written by the engine's own image writer.
const std::string& texturePng()
{
    static const std::string bytes = [] {
        irr::video::IVideoDriver* driver = engine(false)->getVideoDriver();
        irr::video::IImage* image =
            driver->createImage(irr::video::ECF_A8R8G8B8, irr::core::dimension2du(4, 4));
        image->fill(irr::video::SColor(255, 255, 255, 255));
        const std::string path = fuzzing::scratchFolder() + "/made.png";
        check(driver->writeImageToFile(image, path.c_str()));
        image->drop();
        std::string read, why;
        check(tolvar::readDataFile(path, 1 << 20, read, why));
        return read;
    }();
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int loads = 0;
    const std::string& png = texturePng();
    std::string why;
    std::vector<std::string> textures;
    if (!tolvar::checkFontText(reinterpret_cast<const char*>(data), size, why, &textures)) {
        check(!why.empty());
        return 0;
    }
    check(!textures.empty() && textures.size() <= tolvar::MaxFontTextures);
    for (const std::string& name : textures)
        fuzzing::inputFile(name.c_str(), reinterpret_cast<const uint8_t*>(png.data()), png.size());
    // A name no texture may have (they never start with '.').
    const std::string path = fuzzing::inputFile(".font.xml", data, size);

    irr::IrrlichtDevice* device = engine(++loads % LoadsPerDevice == 0);
    irr::gui::IGUIEnvironment* env = device->getGUIEnvironment();
    irr::gui::IGUIFont* font = tolvar::loadCheckedFont(env, path.c_str(), why);
    check(font != nullptr && font != env->getBuiltInFont());
    const wchar_t* sample = L"Tolvarium: Źdźbło, œuvre «&<>\"'» 0123! \u4E2D";
    const irr::core::dimension2du measured = font->getDimension(sample);
    check(measured.Height > 0);
    irr::video::IVideoDriver* driver = device->getVideoDriver();
    driver->beginScene();
    font->draw(sample, irr::core::recti(0, 0, 640, 48), irr::video::SColor(255, 255, 255, 255));
    driver->endScene();
    // The environment keeps a font under its name; the next input is a font of its own.
    env->removeFont(font);
    return 0;
}
