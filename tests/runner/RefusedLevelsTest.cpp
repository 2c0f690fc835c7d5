// The level runner fails on a level the game will not start, whatever the
// script expects, and says why on its standard error: a renamed or broken
// level file must not pass as a level that a wrong script does not win.
// So does a level that needs a mesh of the game that is missing.
// A level that a text editor saved with a byte-order mark is no refusal.
// Nor does a run that finds no level to play pass as one that proved them.
// A level beyond the limits of what a level holds is refused at once.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <algorithm>
#include <chrono>
#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>
#include "common/GameProcess.h"
#include "common/HostileImages.h"
#include "common/TempFolder.h"
#include "format/LevelLimits.h"
#include "format/XmlLoad.h"

namespace {

const std::string Fixtures = "tests/runner/fixtures/refused/";

struct RunnerRun {
    int code = -1;
    std::string errors;
};

// The runner in `folder` (the checkout when empty).
RunnerRun levelrunner(const std::string& args, const std::string& folder = "")
{
    TempFolder scratch;
    const std::string errors = scratch.file("stderr.txt");
    int status = 0;
    const std::string in = folder.empty() ? "" : "cd '" + folder + "' && ";
    runCommand("(" + in + std::string(TOLVAR_RUNNER_BINARY) + " " + args + " > /dev/null 2> " + errors + ")", status);
    RunnerRun run;
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errors = readTextFile(errors);
    return run;
}

// The runner in `folder` with its peak resident memory, in KiB.
RunnerRun measuredLevelrunner(const std::string& args, const std::string& folder, long& peakKb)
{
    TempFolder scratch;
    const std::string errors = scratch.file("stderr.txt");
    const std::string command = "cd '" + folder + "' && exec " + std::string(TOLVAR_RUNNER_BINARY) + " " + args
                                + " > /dev/null 2> " + errors;
    RunnerRun run;
    peakKb = -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage = {};
    if (child > 0 && ::wait4(child, &status, 0, &usage) == child) {
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        peakKb = usage.ru_maxrss;
    }
    run.errors = readTextFile(errors);
    return run;
}

TEST(RefusedLevels, FailTheRunnerWithTheReasonWhateverTheScriptExpects)
{
    const std::string wrong = " --script " + Fixtures + "level_help_idle.wrong --expect nowin";
    // The first catalogue level as a text editor saves it in UTF-16.
    TempFolder wide;
    std::string utf16 = "\xFF\xFE";
    for (char c : readTextFile("Data/Levels/level_01.xml"))
        utf16 += std::string(1, c) + '\0';
    wide.write("level_01.xml", utf16);
    const struct {
        const char* what;
        std::string args;
        std::string said;
    } cases[] = {
        {"a missing level", "--level " + Fixtures + "missing.xml" + wrong,
         "missing.xml: the game refused the level: no level file missing.xml"},
        {"an empty level", "--level " + Fixtures + "empty.xml" + wrong,
         "empty.xml: the game refused the level: not well-formed XML"},
        {"a level that is not XML", "--level " + Fixtures + "not_xml.xml" + wrong,
         "not_xml.xml: the game refused the level: not well-formed XML"},
        {"a level in UTF-16",
         "--level " + wide.file("level_01.xml") + " --script Data/Levels/level_01.solution --expect win",
         "level_01.xml: the game refused the level: begins with a UTF-16 byte-order mark; a level is single-byte or "
         "UTF-8 text"},
        // Its one level has a solution and a wrong script, and no collector.
        {"a catalogue level", "--catalogue " + Fixtures + "Levels.xml",
         "level_help_idle.xml: the game refused the level: no collector could be made"},
        {"a demonstration", "--demonstrations " + Fixtures,
         "level_help_idle.xml: the game refused the level: no collector could be made"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunnerRun run = levelrunner(c.args);
        EXPECT_EQ(1, run.code) << run.errors;
        EXPECT_NE(std::string::npos, run.errors.find(c.said)) << run.errors;
    }
}

// The first catalogue level with a UTF-8 byte-order mark in front, as some
// text editors save it, still plays, and its solution still wins.
TEST(RefusedLevels, ALevelThatBeginsWithAByteOrderMarkPlaysAndItsSolutionWins)
{
    TempFolder marked;
    marked.write("level_01.xml", "\xEF\xBB\xBF" + readTextFile("Data/Levels/level_01.xml"));
    const RunnerRun run =
        levelrunner("--level " + marked.file("level_01.xml") + " --script Data/Levels/level_01.solution --expect win");
    EXPECT_EQ(0, run.code) << run.errors;
}

// The example user level with its sky replaced by `background`.
std::string exampleWithBackground(const std::string& background)
{
    std::string level = readTextFile("Data/UserLevels/example.xml");
    const std::string sky = "Data/Texture/sky-two.png";
    const size_t at = level.find(sky);
    EXPECT_NE(std::string::npos, at) << "the example level no longer shows " << sky;
    if (at != std::string::npos)
        level.replace(at, sky.size(), background);
    return level;
}

// A user level shared with its background image, an image whose header
// claims 60000 x 60000 pixels: picked from the user levels, it plays
// without its background, and the example's solution still wins it.
TEST(RefusedLevels, AUserLevelWhoseBackgroundIsAHostileImagePlaysWithoutIt)
{
    char repository[4096];
    ASSERT_TRUE(::getcwd(repository, sizeof repository));
    GameFolder game;
    const struct {
        const char* what;
        const char* name;
        std::string bytes;
    } images[] = {
        {"a PNG", "huge.png", hostile::greyPng(60000, 60000)},
        {"a real JPEG named .png", "huge-jpeg.png", hostile::withFrameSize(hostile::engineJpeg(), 60000, 60000)},
    };
    for (const auto& image : images) {
        SCOPED_TRACE(image.what);
        const std::string background = std::string("Data/UserLevels/") + image.name;
        writeTextFile(game.file(background), image.bytes);
        writeTextFile(game.file("Data/UserLevels/shared.xml"), exampleWithBackground(background));
        const RunnerRun run = levelrunner("--level Data/UserLevels/shared.xml --script " + std::string(repository)
                                              + "/Data/UserLevels/example.solution --expect win",
                                          game.folder.path);
        EXPECT_EQ(0, run.code) << run.errors;
    }
}

// A user level whose background is under 400 bytes of JPEG that claim 8192 x 8192
// pixels and hold a damaged table after the scan: each play allocates the
// whole frame and libjpeg gives up at the end. Played again and again by
// one runner, as a player retries it, it wins each time and its memory
// stays where one play put it (the engine's reader lost 790 MB a play).
TEST(RefusedLevels, AUserLevelWhoseBackgroundFailsAfterItsScanPlaysAgainInFlatMemory)
{
    GameFolder game;
    const std::string background = "Data/UserLevels/lost.jpg";
    const std::string jpeg = hostile::lostFrameJpeg();
    EXPECT_LT(jpeg.size(), 400u);
    writeTextFile(game.file(background), jpeg);
    writeTextFile(game.file("Data/UserLevels/retried.xml"), exampleWithBackground(background));
    writeTextFile(game.file("Data/UserLevels/retried.solution"), readTextFile("Data/UserLevels/example.solution"));
    writeTextFile(game.file("Data/UserLevels/Retried.xml"),
                  "<?xml version=\"1.0\" ?>\n<levels>\n    <level id=\"1\" filename=\"Data/UserLevels/retried.xml\" "
                  "title=\"Retried\" />\n</levels>\n");
    // Each play is the solution at two frame lengths: 2 and 8 loads.
    const std::string catalogue = "--catalogue Data/UserLevels/Retried.xml";
    long once = 0, often = 0;
    const RunnerRun first = measuredLevelrunner(catalogue + " --plays 1", game.folder.path, once);
    ASSERT_EQ(0, first.code) << first.errors;
    const RunnerRun later = measuredLevelrunner(catalogue + " --plays 4", game.folder.path, often);
    ASSERT_EQ(0, later.code) << later.errors;
    ASSERT_GT(once, 0);
    // Room for the allocator's own keeping (a sanitizer's quarantine
    // holds freed blocks up to 256 MB), far below one lost frame a play.
    EXPECT_LT(often, once + 320 * 1024) << "peak after 1 play " << once << " KiB, after 4 plays " << often << " KiB";
}

// An install that lost the painter's mesh would play level 9 without its
// painter, a level its wrong script does not win either: the runner must
// fail it, naming the file, not pass it.
TEST(RefusedLevels, ALevelThatNeedsAMissingMeshOfTheGameFailsTheRunnerNamingIt)
{
    TempFolder install;
    std::filesystem::copy("Data", install.file("Data"), std::filesystem::copy_options::recursive);
    ASSERT_TRUE(std::filesystem::remove(install.file("Data/Mesh/painter.x")));
    const RunnerRun run = levelrunner("--level Data/Levels/level_09.xml --script Data/Levels/level_09.wrong "
                                      "--expect nowin",
                                      install.path);
    EXPECT_EQ(1, run.code) << run.errors;
    EXPECT_NE(std::string::npos, run.errors.find("level_09.xml: the game refused the level: its painter could not "
                                                 "be made (Data/Mesh/painter.x: "))
        << run.errors;
}

// The example user level with one more item of a kind than a level may
// hold, or with one element carrying more attributes or nested deeper than
// the format uses, and the levels of many lands, many attributes, many
// elements and many other nodes that once crashed, froze or bloated the
// game: each fails the runner within seconds, naming what it holds too much
// of and the limit, whatever the script.
TEST(RefusedLevels, ALevelBeyondALimitFailsTheRunnerAtOnceNamingTheItemAndTheLimit)
{
    const std::string example = readTextFile("Data/UserLevels/example.xml");
    const std::string sceneEnd = "    </scene>";
    const std::string toysEnd = "    </toys>";
    ASSERT_NE(std::string::npos, example.find(sceneEnd));
    const auto times = [](int count, const std::string& item) {
        std::string items;
        for (int i = 0; i < count; ++i)
            items += item;
        return items;
    };
    const auto withScene = [&](const std::string& items) {
        std::string level = example;
        return level.insert(level.find(sceneEnd), items);
    };
    const auto withToys = [&](const std::string& items) {
        std::string level = example;
        return level.insert(level.find(toysEnd), items);
    };
    // The example holds eight toys, two balls, two lands, one background
    // and one area.
    const auto over = [](int limit, const char* items) {
        return std::to_string(limit + 1) + " " + items + ", more than a level may hold (" + std::to_string(limit) + " "
               + items + ")";
    };
    const std::string toysAndBalls = " (" + std::to_string(tolvar::MaxToysPerLevel) + " toys, "
                                     + std::to_string(tolvar::MaxBallsPerLevel) + " balls)";
    const int landsAndSkies = (tolvar::MaxXmlElements - 100) / 2;
    std::string attributes = "<land";
    for (int i = 0; i < 50000; ++i)
        attributes += " a" + std::to_string(i) + "=\"0\"";
    attributes += "/>";
    // As many of `unit` as the size limit lets into the example level.
    const auto filling = [&](const std::string& unit) {
        return times(static_cast<int>((tolvar::MaxXmlFileBytes - example.size()) / unit.size()), unit);
    };
    std::string fullElement = "<a";
    for (int i = 0; i < tolvar::MaxXmlAttributes; ++i)
        fullElement += " a" + std::to_string(i) + "=\"\"";
    fullElement += "/>";
    const std::string nodes = "more than " + std::to_string(tolvar::MaxXmlNodes) + " nodes at line ";
    const std::string afterRoot = std::to_string(1 + std::count(example.begin(), example.end(), '\n'));
    const struct {
        const char* what;
        std::string level;
        std::string said;
    } cases[] = {
        {"lands", withScene(times(tolvar::MaxLandsPerLevel - 1, "<land x=\"0\" y=\"-40\"/>")),
         over(tolvar::MaxLandsPerLevel, "lands")},
        {"34000 lands", withScene(times(34000 - 2, "<land x=\"0\" y=\"-40\"/>")),
         "34000 lands, more than a level may hold (" + std::to_string(tolvar::MaxLandsPerLevel) + " lands)"},
        // Every later sky once looked through all the lands before it for
        // the sky it replaces. As many of each as the bound on elements
        // lets through (beyond it the file is refused before it is read);
        // the level reader's own test hands it four times as many.
        {"lands, then as many skies",
         withScene(times(landsAndSkies - 2, "<land x=\"0\" y=\"-40\"/>") + times(landsAndSkies, "<background/>")),
         std::to_string(landsAndSkies) + " lands, more than a level may hold (" + std::to_string(tolvar::MaxLandsPerLevel)
             + " lands)"},
        {"balloons", withScene(times(tolvar::MaxBalloonsPerLevel / 2 + 1, "<balloon type=\"tips\" text=\"a tip\"/>")
                               + times(tolvar::MaxBalloonsPerLevel / 2, "<balloon type=\"tutorial\"/>")),
         over(tolvar::MaxBalloonsPerLevel, "balloons")},
        {"clouds", withScene(times(tolvar::MaxCloudsPerLevel + 1, "<cloud count=\"100\"/>")),
         over(tolvar::MaxCloudsPerLevel, "clouds")},
        {"backgrounds", withScene(times(tolvar::MaxBackgroundsPerLevel, "<background/>")),
         over(tolvar::MaxBackgroundsPerLevel, "backgrounds")},
        {"waters", withScene(times(tolvar::MaxWatersPerLevel + 1, "<water/>")), over(tolvar::MaxWatersPerLevel, "waters")},
        {"areas", withScene(times(tolvar::MaxAreasPerLevel, "<area/>")), over(tolvar::MaxAreasPerLevel, "areas")},
        {"toys", withToys(times(tolvar::MaxToysPerLevel - 7, "<funnel/>")),
         std::to_string(tolvar::MaxToysPerLevel + 1) + " toys and 2 balls, more than a level may hold" + toysAndBalls},
        {"balls", withToys(times(tolvar::MaxBallsPerLevel / 100, "<distributor ball=\"100\"/>")),
         std::to_string(8 + tolvar::MaxBallsPerLevel / 100) + " toys and " + std::to_string(tolvar::MaxBallsPerLevel + 2)
             + " balls, more than a level may hold" + toysAndBalls},
        {"attributes", withScene("<land" + [] {
             std::string s;
             for (int i = 0; i <= tolvar::MaxXmlAttributes; ++i)
                 s += " a" + std::to_string(i) + "=\"0\"";
             return s;
         }() + "/>"),
         "an element with more than " + std::to_string(tolvar::MaxXmlAttributes) + " attributes at line 12"},
        {"50000 attributes", withScene(attributes),
         "an element with more than " + std::to_string(tolvar::MaxXmlAttributes) + " attributes at line 12"},
        {"nesting", withScene(times(tolvar::MaxXmlDepth, "<a>") + times(tolvar::MaxXmlDepth, "</a>")),
         "elements nested too deep (more than " + std::to_string(tolvar::MaxXmlDepth) + " levels) at line 12"},
        // 8 MB, within the size limit: the parser once built them all in 470 MB.
        {"2000000 elements", withScene(times(2000000, "<a/>")),
         "more than " + std::to_string(tolvar::MaxXmlElements) + " elements at line 12"},
        // Each of these 8 MB levels once played, in up to 700 MB, as
        // nodes the parser built for every piece of markup and text.
        {"texts and unknown markup", withScene(filling("x<>")), nodes + "12"},
        {"unknown markup", withScene(filling("<>")), nodes + "12"},
        {"texts and comments", withScene(filling("x<!---->")), nodes + "12"},
        {"comments", withScene(filling("<!---->")), nodes + "12"},
        {"processing instructions after the level", example + filling("<?x?>"), nodes + afterRoot},
        {"elements of the most attributes", withScene(filling(fullElement)),
         "more than " + std::to_string(tolvar::MaxXmlAttributesInAll) + " attributes at line 12"},
    };
    TempFolder shared;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shared.write("shared.xml", c.level);
        const auto start = std::chrono::steady_clock::now();
        const RunnerRun run = levelrunner("--level " + shared.file("shared.xml")
                                          + " --script Data/UserLevels/example.solution --expect win");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(1, run.code) << run.errors;
        EXPECT_NE(std::string::npos, run.errors.find("shared.xml: the game refused the level: " + c.said)) << run.errors;
        // The runner starts, refuses and ends; what it once did took minutes.
        EXPECT_LT(seconds, 20.0);
    }
}

// A wrong path in a test, or a catalogue or folder with nothing in it.
TEST(RefusedLevels, NoLevelToPlayFailsTheRunnerWithTheReason)
{
    TempFolder nothing;
    nothing.write("Levels.xml", "<levels/>\n");
    const struct {
        const char* what;
        std::string args;
        std::vector<std::string> said;
    } cases[] = {
        {"a missing catalogue", "--catalogue " + Fixtures + "Missing.xml",
         {"cannot open " + Fixtures + "Missing.xml", "Missing.xml: not a level catalogue"}},
        {"an empty catalogue", "--catalogue " + Fixtures + "empty.xml",
         {"empty.xml: not well-formed XML", "empty.xml: not a level catalogue"}},
        {"a catalogue that is not XML", "--catalogue " + Fixtures + "not_xml.xml",
         {"not_xml.xml: not well-formed XML", "not_xml.xml: not a level catalogue"}},
        {"a catalogue without a level", "--catalogue " + nothing.file("Levels.xml"), {"Levels.xml: lists no level"}},
        {"a missing folder", "--demonstrations " + Fixtures + "missing", {"missing: no such folder"}},
        {"a folder without a demonstration", "--demonstrations " + nothing.path,
         {nothing.path + ": no demonstration level (level_help_*.xml) in it"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunnerRun run = levelrunner(c.args);
        EXPECT_EQ(1, run.code) << run.errors;
        for (const std::string& reason : c.said)
            EXPECT_NE(std::string::npos, run.errors.find(reason)) << run.errors;
    }
}

}  // namespace
