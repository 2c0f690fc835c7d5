// Makes the Quendle GUI skin's images and font, and the game's menu font.
// Run from the repository root; writes into Data/.
#include "FontMaker.h"
#include "SkinArt.h"

#include <cstdio>
#include <filesystem>

namespace {
const char* const skinFolder = "Data/Gui/Quendle/";
const char* const dejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
} // namespace

int main()
{
    using namespace irr;
    IrrlichtDevice* device = createDevice(video::EDT_NULL);
    if (!device)
        return 1;
    device->getLogger()->setLogLevel(ELL_WARNING);
    video::IVideoDriver* driver = device->getVideoDriver();

    std::error_code error;
    std::filesystem::create_directories(skinFolder, error);
    std::filesystem::create_directories("Data/Texture", error);

    struct Image
    {
        const char* file;
        Canvas canvas;
    };
    const Image images[] = {
        {"button.png", makeButton(false)},   {"button_pressed.png", makeButton(true)},
        {"window.png", makeWindow()},        {"pane.png", makeSunkenPane()},
        {"tab_body.png", makeTabBody()},     {"tab_button.png", makeTabButton()},
        {"checkbox.png", makeCheckBox()},    {"combobox.png", makeComboBox()},
    };
    bool ok = true;
    for (const Image& image : images)
        ok = image.canvas.save(driver, std::string(skinFolder) + image.file) && ok;

    const std::vector<unsigned int> codes = gameCharacters();
    // The skin's font: compact and bold for buttons, captions and lists.
    ok = makeFont(driver, {dejaVu, 14, 0, false, 256}, codes, std::string(skinFolder) + "quendle-font.xml",
                  "quendle-font.png") && ok;
    // The menu font: large, outlined and shadowed so it reads over any backdrop.
    ok = makeFont(driver, {dejaVu, 28, 2, true, 1024}, codes, "Data/Texture/myfont.xml", "myfont.png") && ok;

    device->drop();
    if (!ok)
        std::fprintf(stderr, "guigen: some GUI assets could not be written\n");
    return ok ? 0 : 1;
}
