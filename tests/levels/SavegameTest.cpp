// The savegame: round trip, missing and broken files set aside, saves the
// game could not read back, and a save that a killed process cannot tear.
#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <csignal>
#include <regex>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include "common/TempFolder.h"
#include "format/XmlLoad.h"
#include "level/UserProgress.h"

// The loaded file carries a comment and a name attribute that the save must keep. Points go from
// -40 to -15 after adding 25. Completing 7 twice and 3 once adds only one new record, placed after
// 3, and the reload counts exactly two records.
TEST(Savegame, RoundTripKeepsPointsRecordsAndForeignContent)
{
    TempFolder dir;
    dir.write("savegame.xml", "<?xml version=\"1.0\" ?>\n<!-- the player's -->\n"
                              "<user points=\"-40\" name=\"Ada\">\n    <level id=\"3\" />\n</user>\n");
    UserProgress p(tolvar::quietLog());
    ASSERT_TRUE(p.loadSavegame(dir.file("savegame.xml")));
    EXPECT_EQ(-40, p.points());
    p.changePoints(25);
    p.markCompleted(7);
    p.markCompleted(3);  // already recorded
    p.markCompleted(7);
    ASSERT_TRUE(p.save());

    std::string text = dir.read("savegame.xml");
    EXPECT_NE(std::string::npos, text.find("points=\"-15\"")) << text;
    EXPECT_NE(std::string::npos, text.find("<!-- the player's -->")) << text;
    EXPECT_NE(std::string::npos, text.find("name=\"Ada\"")) << text;
    EXPECT_LT(text.find("id=\"3\""), text.find("id=\"7\"")) << "new records go after the old ones";

    UserProgress again(tolvar::quietLog());
    ASSERT_TRUE(again.loadSavegame(dir.file("savegame.xml")));
    EXPECT_EQ(-15, again.points());
    EXPECT_TRUE(again.isCompleted(3));
    EXPECT_TRUE(again.isCompleted(7));
    EXPECT_FALSE(again.isCompleted(0));
    EXPECT_EQ(2, countChildElements(again.savegame.FirstChildElement("user")));
}

namespace {

// The names in `dir` that a damaged savegame was moved aside to.
std::vector<std::string> setAsideFiles(const TempFolder& dir)
{
    // rfind with position 0 matches only names that start with the prefix; sorting gives the
    // callers a stable order.
    std::vector<std::string> names;
    for (const std::string& name : dir.entries())
        if (name.rfind("savegame.xml.damaged-", 0) == 0)
            names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// For each unreadable or missing savegame, loading fails with one log line and leaves 0 points. A
// file that is present is moved aside byte for byte under a damaged name, which both the log line
// and damagedSavegameToTell give; a missing file moves nothing. The new progress then saves to the
// original path and loads again, leaving the aside copy untouched.
TEST(Savegame, AFileThatCannotBeReadIsSetAsideAndTheNewProgressSavedBesideIt)
{
    struct Case { const char* what; std::string contents; bool present; };
    // 100000 unclosed <a> elements, nested deeper than the reader accepts.
    const std::string deep = [] {
        std::string text = "<user points='5'>";
        for (int i = 0; i < 100000; ++i)
            text += "<a>";
        return text;
    }();
    const Case cases[] = {
        {"missing", "", false},
        {"empty", "", true},
        {"junk", "\x7f" "ELF\x01\x02", true},
        {"cut inside </user>", "<user points=\"100\">\n    <level id=\"1\" />\n    <level id=\"2\" />\n</us", true},
        {"cut inside a record", "<?xml version=\"1.0\" ?>\n<user points=\"50\">\n    <level id=\"1\" />\n    <lev", true},
        {"no <user>", "<player points=\"50\"/>", true},
        {"nested far too deep", deep, true},
        {"over the size limit", "<user points=\"100\">" + std::string(tolvar::MaxXmlFileBytes, ' ') + "</user>", true},
    };
    // The aside name is the savegame name, then "damaged-", a group of eight digits, a dash and a
    // group of six digits.
    const std::regex asideName(R"(savegame\.xml\.damaged-\d{8}-\d{6})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        if (c.present)
            dir.write("savegame.xml", c.contents);
        std::vector<std::string> lines;
        UserProgress p([&](const std::string& line) { lines.push_back(line); });
        EXPECT_FALSE(p.loadSavegame(dir.file("savegame.xml")));
        ASSERT_EQ(1u, lines.size()) << "one line says why the progress is gone and where the file went";
        EXPECT_EQ(0, p.points());
        EXPECT_FALSE(p.isCompleted(1));

        const std::vector<std::string> aside = setAsideFiles(dir);
        if (c.present) {
            ASSERT_EQ(1u, aside.size());
            EXPECT_TRUE(std::regex_match(aside[0], asideName)) << aside[0];
            EXPECT_TRUE(dir.read(aside[0]) == c.contents) << "the damaged file keeps its bytes";
            EXPECT_NE(std::string::npos, lines[0].find(dir.file(aside[0]))) << lines[0];
            EXPECT_EQ(dir.file(aside[0]), p.damagedSavegameToTell()) << "the player is told where it is kept";
        } else {
            EXPECT_TRUE(aside.empty());
            EXPECT_EQ("", p.damagedSavegameToTell()) << "no savegame yet is no news";
        }

        p.changePoints(25);
        p.markCompleted(4);
        ASSERT_TRUE(p.save());
        UserProgress again(tolvar::quietLog());
        ASSERT_TRUE(again.loadSavegame(dir.file("savegame.xml"))) << dir.read("savegame.xml");
        EXPECT_EQ(25, again.points());
        EXPECT_TRUE(again.isCompleted(4));
        if (c.present)
            EXPECT_TRUE(dir.read(aside[0]) == c.contents) << "the new save leaves the damaged file alone";
    }
}

// Each damaged file is loaded in turn, and the second load must not overwrite the first aside
// copy. The copies are compared as a set because the order of the sorted names need not follow the
// order in which the files were damaged.
TEST(Savegame, ASecondDamagedFileNeverReplacesTheFirst)
{
    TempFolder dir;
    const std::string damaged[] = {"<user points=\"100\"><level id=\"1\"/></us", "junk"};
    for (const std::string& contents : damaged) {
        dir.write("savegame.xml", contents);
        UserProgress p(tolvar::quietLog());
        EXPECT_FALSE(p.loadSavegame(dir.file("savegame.xml")));
    }
    const std::vector<std::string> aside = setAsideFiles(dir);
    ASSERT_EQ(2u, aside.size());
    std::set<std::string> kept = {dir.read(aside[0]), dir.read(aside[1])};
    EXPECT_EQ(std::set<std::string>(std::begin(damaged), std::end(damaged)), kept);
}

TEST(Savegame, ASaveTheGameCouldNotReadBackIsNeverWritten)
{
    // Records as compact as a hand-made file holds them, up to just under
    // the reader's limit: printed one per line and indented, they outgrow it.
    TempFolder dir;
    // Compact records grow the text until it is within 200 bytes of MaxXmlFileBytes, which leaves
    // room for the closing tag. Printed one per line with indentation, as savegameText shows, the
    // same records exceed the limit.
    std::string text = "<user points=\"100\">";
    const std::string pad(80, 'p');
    for (int id = 0; text.size() + 200 < tolvar::MaxXmlFileBytes; ++id)
        text += "<level id=\"" + std::to_string(id) + "\" note=\"" + pad + "\"/>";
    text += "</user>";
    ASSERT_LE(text.size(), tolvar::MaxXmlFileBytes);
    dir.write("savegame.xml", text);

    std::vector<std::string> lines;
    UserProgress p([&](const std::string& line) { lines.push_back(line); });
    ASSERT_TRUE(p.loadSavegame(dir.file("savegame.xml")));
    ASSERT_GT(p.savegameText().size(), tolvar::MaxXmlFileBytes) << "the case needs a save over the limit";
    p.changePoints(25);
    // Two direct saves and one frame save all refuse, but the refusal is logged only once, the
    // file on disk keeps its loaded text, and nothing is set aside.
    EXPECT_FALSE(p.save());
    EXPECT_FALSE(p.save());
    p.requestSave();
    p.writePendingSave();
    p.waitForSaves();
    EXPECT_TRUE(dir.read("savegame.xml") == text) << "the file on disk is the one that still loads";
    EXPECT_EQ(1u, lines.size()) << "the refusal is logged once";
    EXPECT_TRUE(setAsideFiles(dir).empty());
}

// The player hears of a save that did not store the progress once a run,
// however the save failed and on whichever thread it was written. Tests
// run as root, so each way is one that stops root too.
TEST(Savegame, AFailedSaveIsToBeToldOnceWhicheverWayItFailed)
{
    TempFolder dir;
    dir.write("plain", "a file where the savegame's folder should be");
    dir.write("readonly.xml", "<user points=\"5\"/>");
    ASSERT_EQ(0, ::chmod(dir.file("readonly.xml").c_str(), 0444));
    // Too long a name for its moved-aside copy: the damaged file stays.
    const std::string longName = std::string(240, 'd') + ".xml";
    dir.write(longName, "<user points=");
    const struct Case {
        const char* what;
        std::string path;
        bool overLimit;
        bool damaged = false;
    } cases[] = {
        {"its folder is a file", dir.file("plain/savegame.xml"), false},
        {"the file is read-only", dir.file("readonly.xml"), false},
        {"it would not load again", dir.file("big.xml"), true},
        {"a damaged file could not be moved aside", dir.file(longName), false, true},
    };
    for (const Case& c : cases) {
        for (bool inBackground : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (inBackground ? ", after a frame" : ", at once"));
            UserProgress p(tolvar::quietLog());
            // The result is ignored because some of these paths hold no loadable savegame; the
            // test is about the save that follows.
            p.loadSavegame(c.path);
            // Where it stayed, it is kept all the same.
            EXPECT_EQ(c.damaged ? c.path : std::string(), p.damagedSavegameToTell());
            if (c.overLimit)
                p.savegame.FirstChildElement("user")->SetAttribute("note", std::string(tolvar::MaxXmlFileBytes, 'n'));
            // Fails a save either directly or through the frame path: request, write in the
            // background, wait, and then a second writePendingSave that collects the writer's
            // result.
            auto failingSave = [&] {
                p.changePoints(25);
                if (!inBackground) {
                    EXPECT_FALSE(p.save());
                    return;
                }
                p.requestSave();
                p.writePendingSave();
                p.waitForSaves();
                // The writer's result reaches this thread with the next frame's call.
                p.writePendingSave();
            };
            // The flag is false before any failure and true after the first one. saveFailureTold
            // clears it, and a second failure in the same run does not set it again.
            EXPECT_FALSE(p.saveFailureToTell());
            failingSave();
            EXPECT_TRUE(p.saveFailureToTell());
            p.saveFailureTold();
            failingSave();
            EXPECT_FALSE(p.saveFailureToTell()) << "told once, the run's later failures are not news";
        }
    }
    // After all eight rounds, the file that could not be moved aside still holds its original
    // bytes.
    EXPECT_EQ("<user points=", dir.read(longName));
}

TEST(Savegame, ASaveThatSucceedsAfterAFailureLeavesNothingToTell)
{
    TempFolder dir;
    // A file named Data blocks the savegame's folder, so the first save fails; replacing it with a
    // real folder lets the frame save succeed, and that success clears the failure waiting to be
    // told.
    dir.write("Data", "a file where the folder should be");
    UserProgress p(tolvar::quietLog());
    p.loadSavegame(dir.file("Data/savegame.xml"));
    p.changePoints(25);
    EXPECT_FALSE(p.save());
    ASSERT_TRUE(p.saveFailureToTell());
    ASSERT_EQ(0, ::unlink(dir.file("Data").c_str()));
    ASSERT_EQ(0, ::mkdir(dir.file("Data").c_str(), 0755));
    p.requestSave();
    p.writePendingSave();
    p.waitForSaves();
    p.writePendingSave();
    EXPECT_FALSE(p.saveFailureToTell()) << "the whole progress is stored now";
}

TEST(Savegame, OddRecordsAndPoints)
{
    UserProgress p(tolvar::quietLog());
    // " +12abc" reads as 12 through the integer reader. A record without an id completes nothing,
    // and a record of any element name counts.
    ASSERT_TRUE(p.readSavegameText("<user points=' +12abc'><level/><done id='5'/></user>"));
    EXPECT_EQ(12, p.points());
    EXPECT_FALSE(p.isCompleted(0)) << "a record without an id completes nothing";
    EXPECT_TRUE(p.isCompleted(5)) << "any element name counts as a record";

    // Reading new text resets the points, so "<user/>" gives 0 rather than the 12 from before.
    ASSERT_TRUE(p.readSavegameText("<user/>"));
    EXPECT_EQ(0, p.points());
    p.changePoints(-5);
    EXPECT_EQ(-5, p.points());

    ASSERT_TRUE(p.readSavegameText("<user points='2147483600'/>"));
    // 2147483600 + 1000 would be 2147484600, so the sum stops at INT_MAX.
    p.changePoints(1000);
    EXPECT_EQ(INT_MAX, p.points()) << "points saturate instead of wrapping";
    ASSERT_TRUE(p.readSavegameText("<user points='99999999999999'/>"));
    EXPECT_EQ(INT_MAX, p.points());
}

TEST(Savegame, OddContentThatWouldNotLoadAgainIsDroppedNotTheProgress)
{
    // An unquoted value with a Latin-1 byte prints as text whose UTF-8 lead
    // byte swallows the closing quote: the printed file no longer parses, or
    // parses without the records that follow.
    const struct {
        const char* what;
        const char* savegame;
    } cases[] = {
        {"an attribute", "<?xml version=\"1.0\" ?>\n<user points=\"5\">\n<level id=\"3\" />\n<level id= <do\xee" "e /></user>\n"},
        {"a declaration inside the user",
         "<?xml version=\"1.0\" ?>\n<user points=\"5\">\n<level id=\"3\" />\n"
         "<?xml version=\"1.0\" encoding=points=\xa6\xdb\xa6!o\xeeu /></user>\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        dir.write("savegame.xml", c.savegame);
        UserProgress p(tolvar::quietLog());
        // The save drops the content that would not parse again but keeps record 3 and adds record
        // 1; points are 5 + 25 = 30.
        ASSERT_TRUE(p.loadSavegame(dir.file("savegame.xml")));
        p.changePoints(25);
        p.markCompleted(1);
        ASSERT_TRUE(p.save());
        UserProgress again(tolvar::quietLog());
        ASSERT_TRUE(again.loadSavegame(dir.file("savegame.xml"))) << dir.read("savegame.xml");
        EXPECT_EQ(30, again.points());
        EXPECT_TRUE(again.isCompleted(3));
        EXPECT_TRUE(again.isCompleted(1)) << dir.read("savegame.xml");
    }
}

TEST(Savegame, SaveWithoutAPathFails)
{
    UserProgress p(tolvar::quietLog());
    // With no savegame loaded, there is no path to write to, so save returns false.
    EXPECT_FALSE(p.save());
}

TEST(Savegame, SavesRequestedDuringAFrameAreWrittenOnceAfterIt)
{
    TempFolder dir;
    dir.write("savegame.xml", "<user points=\"10\"/>");
    UserProgress p(tolvar::quietLog());
    ASSERT_TRUE(p.loadSavegame(dir.file("savegame.xml")));
    // Two requests within one frame are coalesced. waitForSaves alone writes nothing; the
    // following writePendingSave writes both changes in a single save, giving 10 + 25 = 35 points.
    p.changePoints(25);
    p.requestSave();
    p.markCompleted(4);
    p.requestSave();
    p.waitForSaves();
    EXPECT_EQ("<user points=\"10\"/>", dir.read("savegame.xml")) << "nothing is written before the frame ends";

    p.writePendingSave();
    p.waitForSaves();
    UserProgress again(tolvar::quietLog());
    ASSERT_TRUE(again.loadSavegame(dir.file("savegame.xml")));
    EXPECT_EQ(35, again.points());
    EXPECT_TRUE(again.isCompleted(4));

    // With nothing requested since, a frame writes nothing.
    dir.write("savegame.xml", "<user points=\"99\"/>");
    // No request has been made since the last write, so the file someone else wrote (99 points)
    // stays as it is.
    p.writePendingSave();
    p.waitForSaves();
    EXPECT_EQ("<user points=\"99\"/>", dir.read("savegame.xml"));
}

TEST(Savegame, ARequestedSaveIsWrittenWhenTheProgressGoes)
{
    TempFolder dir;
    {
        // The file does not exist, so the progress starts at 0. The request is still pending when
        // p is destroyed, and that destruction writes the 50 points.
        UserProgress p(tolvar::quietLog());
        p.loadSavegame(dir.file("savegame.xml"));
        p.changePoints(50);
        p.requestSave();
    }
    UserProgress again(tolvar::quietLog());
    ASSERT_TRUE(again.loadSavegame(dir.file("savegame.xml")));
    EXPECT_EQ(50, again.points());
}

// A first save makes a file that loads. Then, for 20 rounds, a forked child saves in an endless
// loop and is killed after 2 to 20 milliseconds (2000 + 3000 × (round mod 7) microseconds), and
// the file it leaves must still load.
TEST(Savegame, KilledWhileSavingLeavesAFileThatLoads)
{
    TempFolder dir;
    const std::string path = dir.file("savegame.xml");
    {
        UserProgress first(tolvar::quietLog());
        first.loadSavegame(path);
        ASSERT_TRUE(first.save());
    }
    for (int round = 0; round < 20; ++round) {
        // The child never leaves its loop, so only SIGKILL ends it; i % 500 caps the records at
        // 500.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            UserProgress p(tolvar::quietLog());
            p.loadSavegame(path);
            for (int i = 0;; ++i) {
                p.changePoints(25);
                p.markCompleted(i % 500);
                p.save();
            }
        }
        ::usleep(2000 + 3000 * (round % 7));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // WIFSIGNALED confirms the child died from the signal rather than by exiting.
        ASSERT_TRUE(WIFSIGNALED(status));
        UserProgress after(tolvar::quietLog());
        ASSERT_TRUE(after.loadSavegame(path)) << "round " << round << ":\n" << dir.read("savegame.xml");
    }
}
