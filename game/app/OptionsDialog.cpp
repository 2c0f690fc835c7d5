/*
 * Moves settings between a Config record and the options window's controls, and runs that window
 * for the program-wide config. currentOptionsDialogSetup asks the engine which of the two drivers
 * it supports and lists the screen modes. fillOptionsDialog builds the lists and sliders from the
 * record and that setup, and readOptionsDialog maps the selections back through the same setup, so
 * both calls must get the same setup. runOptionsDialog calls them in that order around the window
 * and changes and saves the record only when the player confirms.
 */
#include "app/OptionsDialog.h"

#include <irrlicht.h>
#include <cwchar>
#include "app/ConfigFile.h"

namespace {

const wchar_t* const languageNames[] = {L"English", L"Fran\u00e7ais", L"Deutsch", L"Polski"};
const int dialogLanguageCount = 4;
const wchar_t* const AutoDetect = L"auto-detect";
const int MinModeBits = 32;
const int MinModeWidth = 800;

std::wstring sizeText(int width, int height)
{
    wchar_t text[64];
    std::swprintf(text, 64, L"%d x %d", width, height);
    return text;
}

// Only ASCII letters are folded, so matching does not depend on the locale.
wchar_t asciiLower(wchar_t c) { return (c >= L'A' && c <= L'Z') ? c - L'A' + L'a' : c; }

bool startsWithIgnoringCase(const std::wstring& text, const std::wstring& prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (asciiLower(text[i]) != asciiLower(prefix[i]))
            return false;
    }
    return true;
}

// Like a drop-down list's own search from entry 0: starts after it and wraps around.
int findPrefix(const std::vector<std::wstring>& items, const std::wstring& prefix)
{
    // Example: with three items the order tried is 1, 2, then 0, so entry 0 is matched only after
    // every other entry. An empty list returns -1 because the loop never runs, which also avoids a
    // modulo by zero.
    size_t count = items.size();
    for (size_t step = 1; step <= count; ++step) {
        size_t i = step % count;
        if (startsWithIgnoringCase(items[i], prefix))
            return static_cast<int>(i);
    }
    return -1;
}

int indexOf(const std::vector<int>& values, int value)
{
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] == value)
            return static_cast<int>(i);
    }
    return -1;
}

// Any code other than Direct3D 9 is named OpenGL.
const wchar_t* driverName(int driver) { return driver == VideoDriverDirect3D9 ? L"DirectX 9" : L"OpenGL"; }

void fillResolutions(tolvar::OptionsList& list, int resolution, const std::vector<tolvar::ScreenMode>& modes)
{
    // With no mode list the resolution list stays empty, and readResolution then yields 0 whatever
    // is selected.
    if (modes.empty())
        return;
    // Entry 0 is always auto-detect, which stands for resolution 0.
    list.items.push_back(AutoDetect);
    for (const tolvar::ScreenMode& mode : modes) {
        // Modes under 32 bits per pixel or narrower than 800 pixels are not offered.
        if (mode.bitsPerPixel >= MinModeBits && mode.width >= MinModeWidth)
            list.items.push_back(sizeText(mode.width, mode.height));
    }
    // The first entry after entry 0 whose text starts with the stored size is selected; a size no
    // longer listed gives -1.
    if (resolution == 0)
        list.selected = 0;
    else
        list.selected = findPrefix(list.items, sizeText(resolution >> 16, resolution & 0xFFFF));
}

int readResolution(const tolvar::OptionsList& list)
{
    // Auto-detect, no selection and an index out of range all give 0.
    if (list.selected <= 0 || list.selected >= static_cast<int>(list.items.size()))
        return 0;
    int width = 0;
    int height = 0;
    // At most 31 characters go to swscanf; text that does not read as two positive numbers gives
    // 0.
    std::wstring text = list.items[list.selected].substr(0, 31);
    if (std::swscanf(text.c_str(), L"%d x %d", &width, &height) != 2 || width <= 0 || height <= 0)
        return 0;
    // Example: 1280 x 720 packs to (1280 << 16) | 720 = 83886800, the layout that loadConfig
    // checks.
    return (width << 16) | height;
}

}  // namespace

OptionsDialogSetup currentOptionsDialogSetup()
{
    OptionsDialogSetup setup;
    // Drivers are probed in the order 4 then 5, so videoDrivers keeps the order the header states.
    for (int driver : {VideoDriverDirect3D9, VideoDriverOpenGL}) {
        if (irr::IrrlichtDevice::isDriverSupported(static_cast<irr::video::E_DRIVER_TYPE>(driver)))
            setup.videoDrivers.push_back(driver);
    }
    setup.modes = tolvar::screenModes();
    return setup;
}

void fillOptionsDialog(tolvar::OptionsControls& dialog, const Config& cfg, const OptionsDialogSetup& setup)
{
    // Resetting first drops the items from any earlier fill, so filling twice does not double the
    // lists.
    dialog = tolvar::OptionsControls();
    for (int driver : setup.videoDrivers)
        dialog.videoDriver.items.push_back(driverName(driver));
    // Every driver but Direct3D 9 shows as OpenGL, also when Direct3D 9 is not offered.
    dialog.videoDriver.selected = indexOf(setup.videoDrivers, VideoDriverDirect3D9);
    // Example: with both drivers supported, a record holding 4 selects index 0. A record holding
    // 5, or 4 when only OpenGL is supported, selects OpenGL's index, and -1 when OpenGL is not
    // supported either.
    if (cfg.videoDriver != VideoDriverDirect3D9 || dialog.videoDriver.selected < 0)
        dialog.videoDriver.selected = indexOf(setup.videoDrivers, VideoDriverOpenGL);

    for (const wchar_t* name : languageNames)
        dialog.language.items.push_back(name);
    // A language outside the table shows no selection.
    dialog.language.selected = (cfg.language >= 0 && cfg.language < dialogLanguageCount) ? cfg.language : -1;

    dialog.fullscreen = cfg.fullscreen != 0;
    dialog.soundVolume.set(0, 100, cfg.soundVolume);
    dialog.musicVolume.set(0, 100, cfg.musicVolume);
    dialog.graphicsDetail.set(0, 2, cfg.graphicsDetail);
    fillResolutions(dialog.resolution, cfg.resolution, setup.modes);
}

void readOptionsDialog(const tolvar::OptionsControls& dialog, Config& cfg, const OptionsDialogSetup& setup)
{
    // A selection outside the driver list keeps the record's driver.
    int driver = dialog.videoDriver.selected;
    if (driver >= 0 && driver < static_cast<int>(setup.videoDrivers.size()))
        cfg.videoDriver = setup.videoDrivers[driver];
    // Slider positions are copied without clamping here.
    cfg.graphicsDetail = dialog.graphicsDetail.position;
    cfg.fullscreen = dialog.fullscreen ? 1 : 0;
    cfg.soundVolume = dialog.soundVolume.position;
    cfg.musicVolume = dialog.musicVolume.position;
    // No selection keeps the language: an index of -1 would reach the language table.
    if (dialog.language.selected >= 0 && dialog.language.selected < dialogLanguageCount)
        cfg.language = dialog.language.selected;
    // The resolution is always rewritten: auto-detect or no selection becomes 0, the desktop size.
    cfg.resolution = readResolution(dialog.resolution);
}

int runOptionsDialog()
{
    // Returns -1 when there is no record and when the window is cancelled or cannot be shown; the
    // record is untouched in both cases.
    if (!config)
        return -1;
    OptionsDialogSetup setup = currentOptionsDialogSetup();
    tolvar::OptionsControls dialog;
    fillOptionsDialog(dialog, *config, setup);
    if (!tolvar::runOptionsWindow(dialog))
        return -1;
    readOptionsDialog(dialog, *config, setup);
    saveConfig();  // when the file cannot be rewritten, the choices still hold for this run
    return 0;
}
