/*
 * Checks the mapping between a Config and the options controls, with no window on screen.
 * fillOptionsDialog turns a configuration and an OptionsDialogSetup (the offered drivers and
 * display modes) into list items, selections and slider positions. readOptionsDialog turns the
 * controls back into the configuration. The round-trip tests call the two in that order on one
 * dialog, which models pressing "Start game" without changing anything. Setups come from two
 * builders, one offering both drivers and one only OpenGL, and both use the same seven modes.
 */
#include <gtest/gtest.h>
#include "app/OptionsDialog.h"

namespace {

// A resolution is packed as width in the upper 16 bits and height in the lower 16, so 1024 x 768
// is (1024 << 16) | 768; the "desktop size" cases below use 0 for the desktop size.
const int R1024x768 = (1024 << 16) | 768;

OptionsDialogSetup bothDrivers()
{
    OptionsDialogSetup setup;
    setup.videoDrivers = {VideoDriverDirect3D9, VideoDriverOpenGL};
    // The modes mix depths and widths and repeat 1024 x 768 x 32, so both the filter and
    // duplicates are exercised: 640 x 480 is under 800 wide, and 1024 x 768 x 16 and 1280 x 1024 x
    // 24 are not 32-bit.
    setup.modes = {{1920, 1080, 32}, {1024, 768, 32}, {1024, 768, 16}, {640, 480, 32},
                   {800, 600, 32},   {1280, 1024, 24}, {1024, 768, 32}};
    return setup;
}

OptionsDialogSetup openGLOnly()
{
    OptionsDialogSetup setup = bothDrivers();
    setup.videoDrivers = {VideoDriverOpenGL};
    return setup;
}

TEST(OptionsDialogFill, OffersTrueColourModesFromEightHundredPixelsWide)
{
    tolvar::OptionsControls dialog;
    fillOptionsDialog(dialog, Config(), bothDrivers());
    // Index 0 is auto-detect, followed by the 32-bit modes at least 800 wide in setup order,
    // including the repeat; so 1024 x 768 sits at index 2 and 800 x 600 at index 3 in the
    // selection cases.
    const std::vector<std::wstring> expected = {L"auto-detect", L"1920 x 1080", L"1024 x 768", L"800 x 600",
                                                L"1024 x 768"};
    EXPECT_EQ(expected, dialog.resolution.items);
    const std::vector<std::wstring> languages = {L"English", L"Fran\u00e7ais", L"Deutsch", L"Polski"};
    EXPECT_EQ(languages, dialog.language.items);
}

TEST(OptionsDialogFill, SelectsWhatTheConfigurationHolds)
{
    struct Case {
        const char* name;
        // Pointers to members let one loop set any Config field and read any list's selection;
        // each pass starts from a default Config with only that one field changed.
        int Config::*field;
        int value;
        OptionsDialogSetup setup;
        tolvar::OptionsList tolvar::OptionsControls::*list;
        int selected;
    };
    // Driver value 0, and value 4 (which the cases call Direct3D 9) in an OpenGL-only setup, both
    // land on the OpenGL entry. A language or size that matches no item leaves -1. A size whose
    // text is a prefix of an item, such as 1024 x 76, is expected to select the first such item,
    // index 2.
    const Case cases[] = {
        {"Direct3D 9 offered", &Config::videoDriver, 4, bothDrivers(), &tolvar::OptionsControls::videoDriver, 0},
        {"OpenGL", &Config::videoDriver, 5, bothDrivers(), &tolvar::OptionsControls::videoDriver, 1},
        {"no driver set shows OpenGL", &Config::videoDriver, 0, bothDrivers(),
         &tolvar::OptionsControls::videoDriver, 1},
        {"Direct3D 9 not offered shows OpenGL", &Config::videoDriver, 4, openGLOnly(),
         &tolvar::OptionsControls::videoDriver, 0},
        {"language", &Config::language, 3, bothDrivers(), &tolvar::OptionsControls::language, 3},
        {"unknown language", &Config::language, 7, bothDrivers(), &tolvar::OptionsControls::language, -1},
        {"desktop size", &Config::resolution, 0, bothDrivers(), &tolvar::OptionsControls::resolution, 0},
        {"offered size", &Config::resolution, R1024x768, bothDrivers(), &tolvar::OptionsControls::resolution, 2},
        {"last size", &Config::resolution, (800 << 16) | 600, bothDrivers(),
         &tolvar::OptionsControls::resolution, 3},
        {"a size that is a prefix of an offered one", &Config::resolution, (1024 << 16) | 76, bothDrivers(),
         &tolvar::OptionsControls::resolution, 2},
        {"24-bit only size", &Config::resolution, (1280 << 16) | 1024, bothDrivers(),
         &tolvar::OptionsControls::resolution, -1},
        {"size never offered", &Config::resolution, (1600 << 16) | 900, bothDrivers(),
         &tolvar::OptionsControls::resolution, -1},
    };
    for (const Case& c : cases) {
        Config cfg;
        cfg.*c.field = c.value;
        tolvar::OptionsControls dialog;
        fillOptionsDialog(dialog, cfg, c.setup);
        EXPECT_EQ(c.selected, (dialog.*c.list).selected) << c.name;
    }
}

TEST(OptionsDialogFill, DriverListNamesOnlyTheOfferedDrivers)
{
    tolvar::OptionsControls dialog;
    fillOptionsDialog(dialog, Config(), openGLOnly());
    // Filling the same dialog a second time must replace the driver names rather than append to
    // them, since exactly two names are expected next.
    EXPECT_EQ(std::vector<std::wstring>{L"OpenGL"}, dialog.videoDriver.items);
    fillOptionsDialog(dialog, Config(), bothDrivers());
    EXPECT_EQ((std::vector<std::wstring>{L"DirectX 9", L"OpenGL"}), dialog.videoDriver.items);
}

TEST(OptionsDialogFill, WithoutAModeListTheResolutionListStaysEmpty)
{
    OptionsDialogSetup setup = openGLOnly();
    // With no modes there is no list at all, not even auto-detect, and reading back stores 0
    // whatever resolution the configuration held.
    setup.modes.clear();
    Config cfg;
    cfg.resolution = R1024x768;
    tolvar::OptionsControls dialog;
    fillOptionsDialog(dialog, cfg, setup);
    EXPECT_TRUE(dialog.resolution.items.empty());
    readOptionsDialog(dialog, cfg, setup);
    EXPECT_EQ(0, cfg.resolution) << "no list stores the desktop size";
}

TEST(OptionsDialogRoundTrip, StartGameStoresWhatTheControlsShow)
{
    // Fill from a stored configuration, press "Start game" untouched, and compare.
    struct Case {
        const char* name;
        int Config::*field;
        int stored;
        int afterStart;
    };
    // Stored values outside the slider ranges come back clamped (150 to 100, -4 to 0, detail 7 to
    // 2). A nonzero full-screen flag becomes 1, an unoffered size becomes 0, and a prefix size
    // becomes the full 1024 x 768.
    const Case cases[] = {
        {"sound volume above the slider", &Config::soundVolume, 150, 100},
        {"sound volume below the slider", &Config::soundVolume, -4, 0},
        {"music volume", &Config::musicVolume, 35, 35},
        {"graphics detail above the slider", &Config::graphicsDetail, 7, 2},
        {"graphics detail", &Config::graphicsDetail, 1, 1},
        {"full screen", &Config::fullscreen, 3, 1},
        {"window", &Config::fullscreen, 0, 0},
        {"offered resolution", &Config::resolution, R1024x768, R1024x768},
        {"resolution not offered", &Config::resolution, (1600 << 16) | 900, 0},
        {"prefix of an offered resolution", &Config::resolution, (1024 << 16) | 76, R1024x768},
        {"no driver set", &Config::videoDriver, 0, VideoDriverOpenGL},
        {"Direct3D 9 where it is not offered", &Config::videoDriver, 4, VideoDriverOpenGL},
        {"language", &Config::language, 2, 2},
    };
    // With only OpenGL offered, every driver case must end on VideoDriverOpenGL, whatever value
    // was stored.
    OptionsDialogSetup setup = openGLOnly();
    for (const Case& c : cases) {
        Config cfg;
        cfg.*c.field = c.stored;
        tolvar::OptionsControls dialog;
        fillOptionsDialog(dialog, cfg, setup);
        readOptionsDialog(dialog, cfg, setup);
        EXPECT_EQ(c.afterStart, cfg.*c.field) << c.name;
    }
}

TEST(OptionsDialogRead, TakesThePlayersChoices)
{
    OptionsDialogSetup setup = bothDrivers();
    Config cfg;
    cfg.language = 1;
    cfg.videoDriver = VideoDriverOpenGL;
    tolvar::OptionsControls dialog;
    fillOptionsDialog(dialog, cfg, setup);
    // Index 0 is Direct3D 9 because bothDrivers offers it first; resolution index 1 is the first
    // mode after auto-detect, 1920 x 1080.
    dialog.videoDriver.selected = 0;
    dialog.resolution.selected = 1;
    dialog.fullscreen = false;
    dialog.soundVolume.position = 12;
    dialog.musicVolume.position = 0;
    dialog.graphicsDetail.position = 2;
    dialog.language.selected = 3;
    readOptionsDialog(dialog, cfg, setup);
    EXPECT_EQ(VideoDriverDirect3D9, cfg.videoDriver);
    EXPECT_EQ((1920 << 16) | 1080, cfg.resolution);
    EXPECT_EQ(0, cfg.fullscreen);
    EXPECT_EQ(12, cfg.soundVolume);
    EXPECT_EQ(0, cfg.musicVolume);
    EXPECT_EQ(2, cfg.graphicsDetail);
    EXPECT_EQ(3, cfg.language);

    // Lists left without a selection.
    dialog.videoDriver.selected = -1;
    dialog.language.selected = -1;
    dialog.resolution.selected = -1;
    // With -1 in every list, the driver and language from the previous read are kept but the
    // resolution falls back to 0; the slider and checkbox values stay as set above.
    readOptionsDialog(dialog, cfg, setup);
    EXPECT_EQ(VideoDriverDirect3D9, cfg.videoDriver) << "no driver selected keeps the driver";
    EXPECT_EQ(3, cfg.language) << "no language selected keeps the language";
    EXPECT_EQ(0, cfg.resolution) << "no resolution selected means the desktop size";
}

}  // namespace
