/*
 * Tests writeFileAtomically and the cleanup of stale temporary files, in scratch folders under
 * /tmp. A write replaces a file's whole contents and leaves no temporary file beside it. It fails
 * when the folder is missing or the file is read-only, keeping the old contents, writes through a
 * symbolic link to its target, and accepts a name as long as NAME_MAX allows. Cleanup, whether
 * called at the game's or the editor's start or run by a save, removes only old regular files that
 * match its temporary names, and counts them.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <climits>
#include <ctime>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include "platform/AtomicFile.h"

static std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(AtomicFile, ReplacesContentsAndLeavesNoTemporaryFile)
{
    // mkdtemp fills in the six X's in place, so the template must be a writable array.
    char dir[] = "/tmp/tolvar-atomic-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    std::string path = std::string(dir) + "/save.xml";
    ASSERT_TRUE(tolvar::writeFileAtomically(path, "first"));
    ASSERT_TRUE(tolvar::writeFileAtomically(path, "second, longer"));
    EXPECT_EQ("second, longer", readAll(path));
    // ls -A lists dot files too, so a hidden temporary file would make the count 2 and the shell
    // test exit non-zero.
    std::string cmd = std::string("test $(ls -A ") + dir + " | wc -l) -eq 1";
    EXPECT_EQ(0, system(cmd.c_str())) << "a temporary file was left behind";
    std::remove(path.c_str());
    rmdir(dir);
}

TEST(AtomicFile, FailsWhenTheFolderIsMissing)
{
    EXPECT_FALSE(tolvar::writeFileAtomically("/nonexistent-folder/x.xml", "data"));
}

namespace {

struct Scratch {
    Scratch()
    {
        char name[] = "/tmp/tolvar-atomic-XXXXXX";
        if (mkdtemp(name))
            dir = name;
    }
    // The quoted rm -rf removes the folder together with whatever the test left in it.
    ~Scratch() { system(("rm -rf '" + dir + "'").c_str()); }
    std::string file(const std::string& name) const { return dir + "/" + name; }
    std::string dir;
};

}  // namespace

TEST(AtomicFile, ALinkedFileIsReplacedAtItsTargetAndTheLinkStays)
{
    Scratch s;
    ASSERT_TRUE(tolvar::writeFileAtomically(s.file("real.xml"), "old"));
    ASSERT_EQ(0, symlink(s.file("real.xml").c_str(), s.file("save.xml").c_str()));
    ASSERT_TRUE(tolvar::writeFileAtomically(s.file("save.xml"), "new"));
    EXPECT_EQ("new", readAll(s.file("real.xml")));
    // readlink writes no terminating zero, so the buffer starts zeroed and one byte is held back;
    // a positive length means save.xml is still a link.
    char target[256] = {};
    EXPECT_GT(readlink(s.file("save.xml").c_str(), target, sizeof target - 1), 0) << "the link was replaced by a file";
}

TEST(AtomicFile, AReadOnlyFileIsLeftAsItWas)
{
    Scratch s;
    ASSERT_TRUE(tolvar::writeFileAtomically(s.file("save.xml"), "kept"));
    ASSERT_EQ(0, chmod(s.file("save.xml").c_str(), 0444));
    EXPECT_FALSE(tolvar::writeFileAtomically(s.file("save.xml"), "lost"));
    EXPECT_EQ("kept", readAll(s.file("save.xml")));
}

TEST(AtomicFile, ANameAsLongAsTheFileSystemAllowsIsSaved)
{
    Scratch s;
    // With the four characters of .xml the name is exactly NAME_MAX long.
    const std::string longest(NAME_MAX - 4, 'n');
    ASSERT_TRUE(tolvar::writeFileAtomically(s.file(longest + ".xml"), "kept"));
    EXPECT_EQ("kept", readAll(s.file(longest + ".xml")));
}

// A save killed half-way leaves its temporary file; the game's start (for
// its savegame), the editor's start (for its level folder) and every save
// take away those of ours that nothing has touched for a while, and
// nothing else: a user's file that merely looks like one stays.
TEST(AtomicFile, StaleTemporariesOfOursAreRemovedAndNothingElse)
{
    // Only names with six letters or digits after tmp- are removed; the game's start takes only
    // savegame.xml's, a level's save only level.xml's, the editor's start any .xml file's, and all
    // three take the .tolvar-tmp- ones.
    enum Way { GameStart, EditorStart, LevelSave };
    const struct {
        const char* name;
        bool old;
        bool removed[3];    // by way
    } files[] = {
        {".tolvar-tmp-a1B2c3", true, {true, true, true}},
        {".tolvar-tmp-Q7r8S9", false, {false, false, false}},   // a save going on right now
        // As earlier builds named them, after the file they were to replace.
        {"savegame.xml.tmp-Zz9yY8", true, {true, true, false}},
        {"level.xml.tmp-a1B2c3", true, {false, true, true}},
        {"level.xml.tmp-k4L5m6", false, {false, false, false}},
        // The player's own files.
        {"notes.tmp-abc123", true, {false, false, false}},
        {"notes.txt.tmp-abc123", true, {false, false, false}},
        {".hidden", true, {false, false, false}},
        {".xml.tmp-a1B2c3", true, {false, false, false}},
        {".tmp-a1B2c3", true, {false, false, false}},
        {"savegame.xml", true, {false, false, false}},
        {"savegame.xml.bak", true, {false, false, false}},
        // Not what mkstemp makes.
        {"savegame.xml.tmp-short", true, {false, false, false}},
        {"savegame.xml.tmp-a1B2c3d", true, {false, false, false}},
        {"savegame.xml.tmp-a1-2c3", true, {false, false, false}},
        {".tolvar-tmp-a1B2c", true, {false, false, false}},
        {".tolvar-tmp-a1B2c3d", true, {false, false, false}},
    };
    // An hour-old time makes a file stale; files left without it carry the current time and count
    // as a save in progress.
    const time_t longAgo = time(nullptr) - 3600;
    const struct timeval times[2] = {{longAgo, 0}, {longAgo, 0}};
    for (Way way : {GameStart, EditorStart, LevelSave}) {
        SCOPED_TRACE(way == GameStart ? "the game's start" : way == EditorStart ? "the editor's start" : "a level's save");
        Scratch s;
        for (const auto& f : files) {
            std::ofstream(s.file(f.name)) << "x";
            if (f.old) {
                ASSERT_EQ(0, utimes(s.file(f.name).c_str(), times));
            }
        }
        // A folder and a link of such a name are nobody's temporary file.
        ASSERT_EQ(0, mkdir(s.file(".tolvar-tmp-D1r2e3").c_str(), 0755));
        ASSERT_EQ(0, symlink(s.file("savegame.xml").c_str(), s.file(".tolvar-tmp-L1n2k3").c_str()));
        ASSERT_EQ(0, utimes(s.file(".tolvar-tmp-D1r2e3").c_str(), times));
        // lutimes ages the link itself, where utimes would follow it and age savegame.xml instead.
        ASSERT_EQ(0, lutimes(s.file(".tolvar-tmp-L1n2k3").c_str(), times));

        int expected = 0;
        for (const auto& f : files)
            expected += f.removed[way];
        if (way == GameStart) {
            EXPECT_EQ(expected, tolvar::removeStaleTemporaries(s.file("savegame.xml")));
        } else if (way == EditorStart) {
            EXPECT_EQ(expected, tolvar::removeStaleTemporariesIn(s.dir, ".xml"));
        } else {
            // The save runs the cleanup itself, so there is no count to check here.
            ASSERT_TRUE(tolvar::writeFileAtomically(s.file("level.xml"), "<level/>"));
        }
        for (const auto& f : files)
            EXPECT_EQ(!f.removed[way], access(s.file(f.name).c_str(), F_OK) == 0) << f.name;
        EXPECT_EQ(0, access(s.file(".tolvar-tmp-D1r2e3").c_str(), F_OK));
        struct stat link;
        EXPECT_EQ(0, lstat(s.file(".tolvar-tmp-L1n2k3").c_str(), &link));
        // The link's target keeps its contents, so the link was not followed.
        EXPECT_EQ("x", readAll(s.file("savegame.xml")));
    }
}
