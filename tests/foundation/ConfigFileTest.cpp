/*
 * Tests loadConfig, saveConfig and parseConfigInt on XML files written into a temporary folder.
 * The load helper writes the text, loads it into a default Config and checks the return code,
 * where 1 means success. expectSameConfig compares all eight settings. The cases cover element
 * order, exact driver and language words, atoi-like numbers clamped at the int limits, defaults
 * for whatever is missing, range clamps, failure reasons, and saves. A save must update only what
 * the file already has and must replace the file rather than rewrite it in place.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <climits>
#include <fstream>
#include <sstream>
#include "app/ConfigFile.h"
#include "common/TempFolder.h"

namespace {

// resolution 67109632 is (1024 << 16) | 768: the width is in the upper 16 bits and the height in
// the lower.
const char* const UsualFile =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<configuration default=\"1\">\n"
    "  <sound volume=\"80\"/>\n"
    "  <music volume=\"20\"/>\n"
    "  <graphics fullscreen=\"0\" advanced=\"2\" resolution=\"67109632\" driver=\"directx\"/>\n"
    "  <language language=\"de\"/>\n"
    "</configuration>\n";

// The same settings with elements and attributes in reverse order, and with no declaration or
// whitespace.
const char* const ReversedFile =
    "<configuration default=\"1\">"
    "<language language=\"de\"/>"
    "<graphics driver=\"directx\" resolution=\"67109632\" advanced=\"2\" fullscreen=\"0\"/>"
    "<music volume=\"20\"/>"
    "<sound volume=\"80\"/>"
    "</configuration>";

void expectSameConfig(const Config& expected, const Config& actual)
{
    EXPECT_EQ(expected.soundVolume, actual.soundVolume);
    EXPECT_EQ(expected.musicVolume, actual.musicVolume);
    EXPECT_EQ(expected.fullscreen, actual.fullscreen);
    EXPECT_EQ(expected.graphicsDetail, actual.graphicsDetail);
    EXPECT_EQ(expected.resolution, actual.resolution);
    EXPECT_EQ(expected.language, actual.language);
    EXPECT_EQ(expected.showOptionsDialog, actual.showOptionsDialog);
    EXPECT_EQ(expected.videoDriver, actual.videoDriver);
}

class ConfigFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    // Declared after folder, so folder.path already exists when this initializer runs.
    std::string path = folder.path + "/config.xml";

    Config load(const std::string& text, int expectedResult = 1)
    {
        writeTextFile(path, text);
        Config cfg;
        EXPECT_EQ(expectedResult, loadConfig(path, cfg)) << text;
        return cfg;
    }
};

TEST_F(ConfigFileTest, ReadsEverySettingWhateverTheOrderOfTheElements)
{
    Config expected;
    expected.soundVolume = 80;
    expected.musicVolume = 20;
    expected.fullscreen = 0;
    expected.graphicsDetail = 2;
    expected.resolution = (1024 << 16) | 768;
    // "de" maps to 2, "directx" to 4, and default="1" sets showOptionsDialog to 1.
    expected.language = 2;
    expected.showOptionsDialog = 1;
    expected.videoDriver = 4;
    for (const char* text : {UsualFile, ReversedFile}) {
        SCOPED_TRACE(text);
        expectSameConfig(expected, load(text));
    }
}

TEST_F(ConfigFileTest, RecognisesOnlyTheExactDriverAndLanguageWords)
{
    struct Case {
        const char* element;
        int videoDriver;
        int language;
    };
    const Config defaults;
    const Case cases[] = {
        {"<graphics driver=\"opengl\"/>", 5, defaults.language},
        {"<graphics driver=\"directx\"/>", 4, defaults.language},
        {"<graphics driver=\"OpenGL\"/>", defaults.videoDriver, defaults.language},
        {"<graphics driver=\"DirectX\"/>", defaults.videoDriver, defaults.language},
        {"<language language=\"fr\"/>", defaults.videoDriver, 1},
        {"<language language=\"pl\"/>", defaults.videoDriver, 3},
        {"<language language=\"FR\"/>", defaults.videoDriver, defaults.language},
        {"<language language=\"english\"/>", defaults.videoDriver, defaults.language},
    };
    for (const Case& c : cases) {
        Config cfg = load(std::string("<configuration>") + c.element + "</configuration>");
        EXPECT_EQ(c.videoDriver, cfg.videoDriver) << c.element;
        EXPECT_EQ(c.language, cfg.language) << c.element;
    }
}

TEST(ConfigNumbers, ReadLikeAtoiWithoutOverflow)
{
    struct Case {
        const char* text;
        int value;
    };
    // Leading whitespace and one sign are accepted, and reading stops at the first non-digit, so
    // "35%" gives 35 and "0x10" gives 0. A space after the sign gives 0, and values past the int
    // range clamp to INT_MAX or INT_MIN.
    const Case cases[] = {
        {"35", 35}, {"35%", 35}, {"  \t-7", -7}, {"+12", 12}, {"abc", 0}, {"", 0}, {"- 5", 0},
        {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, {"0x10", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, parseConfigInt(c.text)) << '"' << c.text << '"';
}

TEST_F(ConfigFileTest, MissingElementsAndAttributesKeepTheirDefaults)
{
    const Config defaults;
    // The sound element has no volume, so the default stays. Of the two music elements the later
    // wins, and advanced="0" still counts as given.
    Config cfg = load("<configuration><graphics advanced=\"0\"/><sound/><music volume=\"10\"/>"
                      "<music volume=\"60\"/></configuration>");
    EXPECT_EQ(defaults.showOptionsDialog, cfg.showOptionsDialog);
    EXPECT_EQ(defaults.soundVolume, cfg.soundVolume);
    EXPECT_EQ(60, cfg.musicVolume) << "the later of two elements wins";
    EXPECT_EQ(defaults.fullscreen, cfg.fullscreen);
    EXPECT_EQ(0, cfg.graphicsDetail);
    EXPECT_EQ(defaults.resolution, cfg.resolution);
    EXPECT_EQ(defaults.videoDriver, cfg.videoDriver);
    EXPECT_EQ(defaults.language, cfg.language);
}

TEST_F(ConfigFileTest, ClampsValuesOutsideTheirRange)
{
    struct Case {
        const char* element;
        // A pointer to member lets one loop check a different field per case.
        int Config::*field;
        int stored;
        int expected;
    };
    const Case cases[] = {
        {"<sound volume=\"%d\"/>", &Config::soundVolume, 150, 100},
        {"<sound volume=\"%d\"/>", &Config::soundVolume, -5, 0},
        {"<music volume=\"%d\"/>", &Config::musicVolume, 101, 100},
        {"<graphics advanced=\"%d\"/>", &Config::graphicsDetail, 7, 2},
        {"<graphics advanced=\"%d\"/>", &Config::graphicsDetail, -1, 0},
        {"<graphics fullscreen=\"%d\"/>", &Config::fullscreen, 5, 1},
        // A window 0 pixels wide or high cannot be opened: the desktop size instead.
        {"<graphics resolution=\"%d\"/>", &Config::resolution, 768, 0},
        {"<graphics resolution=\"%d\"/>", &Config::resolution, 1024 << 16, 0},
        {"<graphics resolution=\"%d\"/>", &Config::resolution, -1, 0},
        {"<graphics resolution=\"%d\"/>", &Config::resolution, (800 << 16) | 600, (800 << 16) | 600},
    };
    for (const Case& c : cases) {
        char element[128];
        std::snprintf(element, sizeof element, c.element, c.stored);
        Config cfg = load(std::string("<configuration>") + element + "</configuration>");
        EXPECT_EQ(c.expected, cfg.*c.field) << element;
    }
}

TEST_F(ConfigFileTest, UnloadableFilesAreReportedWithTheirReasonAndLeaveTheRecordAlone)
{
    const Config defaults;
    Config missing;
    std::string why;
    // The three-argument form also reports a reason. A missing file gives ConfigFileMissing and
    // leaves the record at its defaults.
    EXPECT_EQ(0, loadConfig(folder.path + "/absent.xml", missing, why));
    EXPECT_EQ(ConfigFileMissing, why);
    expectSameConfig(defaults, missing);
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"<configuration><sound volume=\"1\"></configuration>", "not well-formed"},
        {"<settings><sound volume=\"1\"/></settings>", "no <configuration> element"},
        {"", "not well-formed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        writeTextFile(path, c.text);
        Config cfg;
        why.clear();
        EXPECT_EQ(0, loadConfig(path, cfg, why));
        EXPECT_NE(std::string::npos, why.find(c.reason)) << why;
        expectSameConfig(defaults, cfg);
    }
    // A folder in the file's place is no file that is missing.
    ASSERT_EQ(0, ::unlink(path.c_str()));
    // A directory at the path must fail with a reason other than a missing file.
    ASSERT_EQ(0, ::mkdir(path.c_str(), 0755));
    Config cfg;
    EXPECT_EQ(0, loadConfig(path, cfg, why));
    EXPECT_NE(ConfigFileMissing, why);
}

TEST_F(ConfigFileTest, SaveUpdatesOnlyWhatTheFileHasAndKeepsEverythingElse)
{
    // The comment, the edition attribute, the unknown gamma attribute and the editor element must
    // all survive the save. The file has no music or language element.
    writeTextFile(path,
                  "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                  "<!-- keep me -->\n"
                  "<configuration default=\"1\" edition=\"gold\">\n"
                  "  <sound volume=\"100\"/>\n"
                  "  <graphics fullscreen=\"1\" gamma=\"2\"/>\n"
                  "  <editor driver=\"opengl\"/>\n"
                  "</configuration>\n");
    Config cfg;
    cfg.soundVolume = 40;
    cfg.musicVolume = 10;
    cfg.fullscreen = 0;
    cfg.graphicsDetail = 2;
    cfg.resolution = (800 << 16) | 600;
    cfg.videoDriver = 5;
    cfg.language = 3;
    ASSERT_EQ(1, saveConfig(path, cfg));

    std::string text = readTextFile(path);
    for (const char* kept : {"<!-- keep me -->", "edition=\"gold\"", "gamma=\"2\"", "<editor driver=\"opengl\""})
        EXPECT_NE(std::string::npos, text.find(kept)) << kept << " lost from:\n" << text;
    for (const char* absent : {"<music", "<language"})
        EXPECT_EQ(std::string::npos, text.find(absent)) << absent << " was created:\n" << text;

    Config reread;
    ASSERT_EQ(1, loadConfig(path, reread));
    // The root's default attribute is rewritten from cfg, so the reread shows 0.
    EXPECT_EQ(0, reread.showOptionsDialog);
    EXPECT_EQ(40, reread.soundVolume);
    // Music and language stay at their defaults on reading, because the file had no element for
    // save to update.
    EXPECT_EQ(Config().musicVolume, reread.musicVolume);
    EXPECT_EQ(0, reread.fullscreen);
    EXPECT_EQ(2, reread.graphicsDetail);
    EXPECT_EQ((800 << 16) | 600, reread.resolution);
    EXPECT_EQ(5, reread.videoDriver);
    EXPECT_EQ(Config().language, reread.language);
}

TEST_F(ConfigFileTest, SaveLeavesUnknownDriverAndLanguageValuesAsWritten)
{
    writeTextFile(path, "<configuration><graphics driver=\"vulkan\"/><language language=\"fr\"/></configuration>");
    Config cfg;
    // Driver 0 and language 9 have no matching word, so save must leave "vulkan" and "fr" as
    // written.
    cfg.videoDriver = 0;
    cfg.language = 9;
    ASSERT_EQ(1, saveConfig(path, cfg));
    std::string text = readTextFile(path);
    EXPECT_NE(std::string::npos, text.find("driver=\"vulkan\"")) << text;
    EXPECT_NE(std::string::npos, text.find("language=\"fr\"")) << text;
}

TEST_F(ConfigFileTest, SaveWithoutAReadableFileWritesNothing)
{
    Config cfg;
    // With no file nothing is created, and a malformed file keeps its exact bytes; both return 0.
    EXPECT_EQ(0, saveConfig(path, cfg));
    EXPECT_NE(0, access(path.c_str(), F_OK)) << "the file was created";
    writeTextFile(path, "<configuration>");
    EXPECT_EQ(0, saveConfig(path, cfg));
    EXPECT_EQ("<configuration>", readTextFile(path));
}

TEST_F(ConfigFileTest, SaveReplacesTheFileInsteadOfRewritingItInPlace)
{
    // A second name for the old file shows whether its contents were ever
    // touched: a crash in the middle of an in-place rewrite would tear them.
    writeTextFile(path, UsualFile);
    std::string oldName = folder.path + "/old.xml";
    // A hard link names the same file, so old.xml keeps the old text only if save wrote a new file
    // in its place.
    ASSERT_EQ(0, link(path.c_str(), oldName.c_str()));
    Config cfg;
    cfg.soundVolume = 5;
    ASSERT_EQ(1, saveConfig(path, cfg));
    EXPECT_EQ(UsualFile, readTextFile(oldName));
    Config reread;
    ASSERT_EQ(1, loadConfig(path, reread));
    EXPECT_EQ(5, reread.soundVolume);
    // Only config.xml and old.xml may remain in the folder.
    EXPECT_EQ(2u, folder.entries().size()) << "a temporary file was left behind";
}

}  // namespace
