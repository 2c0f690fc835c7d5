// Catalogue, unlocking rule, level paths, titles and user levels.
#include <gtest/gtest.h>
#include <cstring>
#include <set>
#include <sys/stat.h>
#include "common/TempFolder.h"
#include "level/UserProgress.h"

namespace {

const char* sixLevels =
    "<?xml version=\"1.0\"?>\n<levels>"
    "<level id='10' filename='Data/Levels/one.xml' title='One'/>"
    "<level id='20' filename='Data/Levels/two.xml' title='Two'/>"
    "<level id='30' filename='Data/Levels/three.xml' title='Three'/>"
    "<level id='40' filename='Data/Levels/four.xml' title='Four'/>"
    "<level id='50' filename='Data/Levels/five.xml' title='Five'/>"
    "<level id='60' filename='Data/Levels/six.xml' title='Six'/>"
    "</levels>";

// Builds a progress over the six-level catalogue and passes each given id to markCompleted,
// including ids the catalogue lacks.
UserProgress withCompleted(const std::set<int>& completed)
{
    UserProgress p(tolvar::quietLog());
    EXPECT_TRUE(p.readCatalogueText(sixLevels));
    for (int id : completed)
        p.markCompleted(id);
    return p;
}

}  // namespace

TEST(Catalogue, UnlockingFollowsTheCompletedLevels)
{
    struct Case { std::set<int> completed; const char* open; };  // one letter per level: o open, - closed
    // The table fits one rule: a level is open while fewer than four uncompleted levels come
    // before it in catalogue order. With 40 completed, level 50 has three before it (10, 20, 30)
    // and opens, while 60 has four (10, 20, 30, 50) and stays closed.
    const Case cases[] = {
        {{}, "oooo--"},
        {{10}, "ooooo-"},
        {{50}, "oooo--"},            // completed, yet four uncompleted before it
        {{10, 20}, "oooooo"},
        {{20, 30}, "oooooo"},
        {{40}, "ooooo-"},
        {{60}, "oooo--"},
        {{10, 20, 30, 40, 50, 60}, "oooooo"},
        {{99}, "oooo--"},            // a record the catalogue does not hold changes nothing
    };
    const int ids[] = {10, 20, 30, 40, 50, 60};
    for (const Case& c : cases) {
        UserProgress p = withCompleted(c.completed);
        std::string open;
        for (int id : ids)
            open += p.isAvailable(id) ? 'o' : '-';
        EXPECT_EQ(c.open, open) << "completed set of " << c.completed.size();
        EXPECT_FALSE(p.isAvailable(99)) << "an id the catalogue lacks is never open";
    }
}

TEST(Catalogue, EmptyCatalogueOpensNothing)
{
    UserProgress p(tolvar::quietLog());
    // An empty root still reads as a catalogue, so reading succeeds with no levels.
    EXPECT_TRUE(p.readCatalogueText("<levels/>"));
    EXPECT_FALSE(p.isAvailable(0));
    EXPECT_TRUE(p.allCompleted()) << "no catalogue level is left to complete";
    p.markCompleted(1);
    EXPECT_TRUE(p.allCompleted()) << "a record of a level the catalogue lacks changes nothing";
}

TEST(Catalogue, AllCompletedCountsTheCataloguesLevelsNotTheRecords)
{
    UserProgress p = withCompleted({10, 20, 30, 40, 50});
    EXPECT_FALSE(p.allCompleted());
    // Seventeen ids outside the catalogue, more records than it has levels, so a plain count of
    // records would pass wrongly.
    for (int id = 100; id < 117; ++id)
        p.markCompleted(id);
    EXPECT_FALSE(p.allCompleted()) << "17 records of other ids complete nothing";
    p.markCompleted(60);
    EXPECT_TRUE(p.allCompleted());
}

TEST(Catalogue, EntriesToleratedAndBounded)
{
    std::vector<std::string> lines;
    UserProgress p([&](const std::string& l) { lines.push_back(l); });
    std::string longName(200, 'f');
    std::string longTitle(400, 't');
    // Comments and text are skipped, and any element under the root counts as a level whatever its
    // name; the long filename and title probe the field bounds.
    ASSERT_TRUE(p.readCatalogueText(
        "<levels><!-- first -->text<entry id='3' filename='a.xml' title='A' extra='x'/>"
        "<level filename='b.xml' title='B'/><level id='seven' filename='c.xml' title='C'/>"
        "<level id='4'/><level id='5' filename='" + longName + "' title='" + longTitle + "'/></levels>"));
    ASSERT_EQ(5u, p.levels.size());
    EXPECT_EQ(3, p.levels[0].id);
    EXPECT_STREQ("a.xml", p.levels[0].filename);
    // A missing id and a non-numeric one both read as 0.
    EXPECT_EQ(0, p.levels[1].id);
    EXPECT_EQ(0, p.levels[2].id);
    EXPECT_STREQ("", p.levels[3].filename);
    EXPECT_STREQ("", p.levels[3].title);
    // A filename too long for its field is dropped whole, while the over-long title is cut to 259
    // characters.
    EXPECT_STREQ("", p.levels[4].filename) << "a cut path would name another file";
    EXPECT_EQ(259u, std::strlen(p.levels[4].title));
    // Only four lines, so an extra attribute or a missing or non-numeric id goes unreported.
    EXPECT_EQ(4u, lines.size()) << "missing filename, missing title, long filename, long title";
}

TEST(Catalogue, UnreadableCatalogueStaysEmpty)
{
    // Empty text, an unclosed root, a root of another name, and a declaration with no root at all.
    const char* texts[] = {"", "<levels>", "<catalogue/>", "<?xml version='1.0'?>"};
    for (const char* text : texts) {
        UserProgress p(tolvar::quietLog());
        EXPECT_FALSE(p.readCatalogueText(text)) << text;
        EXPECT_TRUE(p.levels.empty());
    }
    UserProgress p(tolvar::quietLog());
    EXPECT_FALSE(p.loadCatalogue("/nonexistent/Levels.xml"));
}

TEST(Catalogue, PathAndTitleLookupsNeverLeaveGarbage)
{
    UserProgress p = withCompleted({});
    char path[LevelPathSize];
    char title[LevelTitleSize];
    EXPECT_TRUE(p.getLevelPath(20, 0, path));
    EXPECT_STREQ("Data/Levels/two.xml", path);
    EXPECT_TRUE(p.getLevelTitle(60, title));
    EXPECT_STREQ("Six", title);

    // Filling the buffers with X shows that each failing lookup writes an empty string instead of
    // leaving the old bytes.
    std::memset(path, 'X', sizeof path);
    std::memset(title, 'X', sizeof title);
    EXPECT_FALSE(p.getLevelPath(99, 0, path));
    EXPECT_STREQ("", path);
    EXPECT_FALSE(p.getLevelTitle(99, title));
    EXPECT_STREQ("", title);
    std::memset(path, 'X', sizeof path);
    // The second argument picks the source: 0 takes a catalogue id, 1 an index into the user
    // levels; 2 is neither.
    EXPECT_FALSE(p.getLevelPath(10, 2, path)) << "no such mode";
    EXPECT_STREQ("", path);
    std::memset(path, 'X', sizeof path);
    // A folder that does not exist holds no user levels, so index 0 fails.
    p.userLevelFolder = "/nonexistent";
    EXPECT_FALSE(p.getLevelPath(0, 1, path)) << "no user level folder";
    EXPECT_STREQ("", path);
}

TEST(UserLevels, IndexedByFileNameWithFoldersLeftOut)
{
    TempFolder dir;
    dir.write("zeta.xml", "<level/>");
    dir.write("alpha.xml", "<level/>");
    dir.write("notes.txt", "");
    ::mkdir(dir.file("beta.xml").c_str(), 0755);
    UserProgress p(tolvar::quietLog());
    p.userLevelFolder = dir.path;
    // Only the two .xml files count: the text file and the folder named beta.xml are left out.
    ASSERT_EQ(2u, p.userLevelFiles().size());
    // Names are sorted, so alpha comes first though written second, and they show without the .xml
    // ending.
    EXPECT_EQ(std::wstring(L"alpha"), p.getUserLevelName(0).value_or(L"?"));
    EXPECT_EQ(std::wstring(L"zeta"), p.getUserLevelName(1).value_or(L"?"));
    EXPECT_FALSE(p.getUserLevelName(2).has_value());
    // Indexes past the end and below zero both give no name.
    EXPECT_FALSE(p.getUserLevelName(-1).has_value());
    char path[LevelPathSize];
    EXPECT_TRUE(p.getLevelPath(1, 1, path));
    EXPECT_EQ(dir.path + "/zeta.xml", path);
    EXPECT_FALSE(p.getLevelPath(2, 1, path));
    EXPECT_STREQ("", path);
}

TEST(UserLevels, PathThatDoesNotFitGivesNothing)
{
    TempFolder dir;
    std::string name(240, 'n');
    // The file is listed, but the folder path joined to its 244-byte name does not fit the path
    // buffer, so the lookup fails with an empty string rather than a cut path.
    dir.write(name + ".xml", "<level/>");
    UserProgress p(tolvar::quietLog());
    p.userLevelFolder = dir.path;
    ASSERT_EQ(1u, p.userLevelFiles().size());
    char path[LevelPathSize];
    EXPECT_FALSE(p.getLevelPath(0, 1, path));
    EXPECT_STREQ("", path);
}

// "More levels" shows a name as the file system writes it (UTF-8), and the
// level opens by the very bytes it came by; bytes of no valid sequence show
// as U+FFFD, never as another letter.
TEST(UserLevels, NamesShowAsUtf8AndOpenByTheirBytes)
{
    struct Case {
        const char* file;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {"f\xc3\xbcr_dich.xml", L"f\u00fcr_dich"},
        {"\xc5\x82\xc3\xb3" "d\xc5\xba.xml", L"\u0142\u00f3d\u017a"},
        {"caf\xe9.xml", L"caf\ufffd"},
    };
    // Each case gets its own folder so that index 0 names its one file.
    for (const Case& c : cases) {
        TempFolder dir;
        dir.write(c.file, "<level/>");
        UserProgress p(tolvar::quietLog());
        p.userLevelFolder = dir.path;
        EXPECT_EQ(std::wstring(c.shown), p.getUserLevelName(0).value_or(L"?")) << c.file;
        char path[LevelPathSize];
        ASSERT_TRUE(p.getLevelPath(0, 1, path)) << c.file;
        EXPECT_EQ(dir.path + "/" + c.file, path);
        struct stat info;
        // stat shows the path holds the file's own bytes, even where the shown name replaced some
        // of them.
        EXPECT_EQ(0, ::stat(path, &info)) << c.file << " does not open by the path the list gives";
    }
}
