// The savegame: round trip, missing and broken files, and a save that a
// killed process cannot tear.
#include <gtest/gtest.h>
#include <climits>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include "common/TempFolder.h"
#include "level/UserProgress.h"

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

TEST(Savegame, MissingOrBrokenFileStartsWithoutProgressAndTheNextSaveIsGood)
{
    struct Case { const char* what; const char* contents; };  // null: no file at all
    const Case cases[] = {
        {"missing", nullptr},
        {"empty", ""},
        {"garbage", "\x7f" "ELF\x01\x02"},
        {"truncated", "<?xml version=\"1.0\" ?>\n<user points=\"50\">\n    <level id=\"1\" />\n    <lev"},
        {"other root", "<player points=\"50\"/>"},
        {"nested far too deep", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        std::string contents = c.contents ? c.contents : "";
        if (std::string(c.what) == "nested far too deep") {
            contents = "<user points='5'>";
            for (int i = 0; i < 100000; ++i)
                contents += "<a>";
        }
        if (c.contents || !contents.empty())
            dir.write("savegame.xml", contents);
        int lines = 0;
        UserProgress p([&](const std::string&) { ++lines; });
        EXPECT_FALSE(p.loadSavegame(dir.file("savegame.xml")));
        EXPECT_EQ(1, lines) << "one line says why the progress is gone";
        EXPECT_EQ(0, p.points());
        EXPECT_FALSE(p.isCompleted(1));
        p.changePoints(25);
        p.markCompleted(4);
        ASSERT_TRUE(p.save());
        UserProgress again(tolvar::quietLog());
        ASSERT_TRUE(again.loadSavegame(dir.file("savegame.xml"))) << dir.read("savegame.xml");
        EXPECT_EQ(25, again.points());
        EXPECT_TRUE(again.isCompleted(4));
    }
}

TEST(Savegame, OddRecordsAndPoints)
{
    UserProgress p(tolvar::quietLog());
    ASSERT_TRUE(p.readSavegameText("<user points=' +12abc'><level/><done id='5'/></user>"));
    EXPECT_EQ(12, p.points());
    EXPECT_FALSE(p.isCompleted(0)) << "a record without an id completes nothing";
    EXPECT_TRUE(p.isCompleted(5)) << "any element name counts as a record";

    ASSERT_TRUE(p.readSavegameText("<user/>"));
    EXPECT_EQ(0, p.points());
    p.changePoints(-5);
    EXPECT_EQ(-5, p.points());

    ASSERT_TRUE(p.readSavegameText("<user points='2147483600'/>"));
    p.changePoints(1000);
    EXPECT_EQ(INT_MAX, p.points()) << "points saturate instead of wrapping";
    ASSERT_TRUE(p.readSavegameText("<user points='99999999999999'/>"));
    EXPECT_EQ(INT_MAX, p.points());
}

TEST(Savegame, OddContentThatWouldNotLoadAgainIsDroppedNotTheProgress)
{
    // An unquoted value with a Latin-1 byte prints as text whose UTF-8 lead
    // byte swallows the closing quote.
    TempFolder dir;
    dir.write("savegame.xml", "<?xml version=\"1.0\" ?>\n<user points=\"5\">\n<level id=\"3\" />\n<level id= <do\xee" "e /></user>\n");
    UserProgress p(tolvar::quietLog());
    ASSERT_TRUE(p.loadSavegame(dir.file("savegame.xml")));
    p.changePoints(25);
    ASSERT_TRUE(p.save());
    UserProgress again(tolvar::quietLog());
    ASSERT_TRUE(again.loadSavegame(dir.file("savegame.xml"))) << dir.read("savegame.xml");
    EXPECT_EQ(30, again.points());
    EXPECT_TRUE(again.isCompleted(3));
}

TEST(Savegame, SaveWithoutAPathFails)
{
    UserProgress p(tolvar::quietLog());
    EXPECT_FALSE(p.save());
}

TEST(Savegame, SavesRequestedDuringAFrameAreWrittenOnceAfterIt)
{
    TempFolder dir;
    dir.write("savegame.xml", "<user points=\"10\"/>");
    UserProgress p(tolvar::quietLog());
    ASSERT_TRUE(p.loadSavegame(dir.file("savegame.xml")));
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
    p.writePendingSave();
    p.waitForSaves();
    EXPECT_EQ("<user points=\"99\"/>", dir.read("savegame.xml"));
}

TEST(Savegame, ARequestedSaveIsWrittenWhenTheProgressGoes)
{
    TempFolder dir;
    {
        UserProgress p(tolvar::quietLog());
        p.loadSavegame(dir.file("savegame.xml"));
        p.changePoints(50);
        p.requestSave();
    }
    UserProgress again(tolvar::quietLog());
    ASSERT_TRUE(again.loadSavegame(dir.file("savegame.xml")));
    EXPECT_EQ(50, again.points());
}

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
        ASSERT_TRUE(WIFSIGNALED(status));
        UserProgress after(tolvar::quietLog());
        ASSERT_TRUE(after.loadSavegame(path)) << "round " << round << ":\n" << dir.read("savegame.xml");
    }
}
