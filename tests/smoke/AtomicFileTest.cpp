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
    char dir[] = "/tmp/tolvar-atomic-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    std::string path = std::string(dir) + "/save.xml";
    ASSERT_TRUE(tolvar::writeFileAtomically(path, "first"));
    ASSERT_TRUE(tolvar::writeFileAtomically(path, "second, longer"));
    EXPECT_EQ("second, longer", readAll(path));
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
    const std::string longest(NAME_MAX - 4, 'n');
    ASSERT_TRUE(tolvar::writeFileAtomically(s.file(longest + ".xml"), "kept"));
    EXPECT_EQ("kept", readAll(s.file(longest + ".xml")));
}

// A save killed half-way leaves its temporary file; the next start takes
// away those of ours that nothing has touched for a while, in that folder,
// and nothing else.
TEST(AtomicFile, StaleTemporariesInTheFolderAreRemovedAndNothingElse)
{
    Scratch s;
    const struct {
        const char* name;
        bool old;
        bool removed;
    } files[] = {
        {".tolvar-tmp-a1B2c3", true, true},
        {"save.xml.tmp-Zz9yY8", true, true},      // as earlier builds named them
        {"other.xml.tmp-a1B2c3", true, true},
        {".tolvar-tmp-Q7r8S9", false, false},     // a save going on right now
        {"save.xml", true, false},
        {"save.xml.tmp-short", true, false},
        {".tolvar-tmp-a1B2c3d", true, false},
        {".tmp-a1B2c3", true, false},
        {"save.xml.bak", true, false},
    };
    const time_t longAgo = time(nullptr) - 3600;
    for (const auto& f : files) {
        std::ofstream(s.file(f.name)) << "x";
        if (f.old) {
            const struct timeval times[2] = {{longAgo, 0}, {longAgo, 0}};
            ASSERT_EQ(0, utimes(s.file(f.name).c_str(), times));
        }
    }
    // A folder and a link of such a name are nobody's temporary file.
    ASSERT_EQ(0, mkdir(s.file(".tolvar-tmp-D1r2e3").c_str(), 0755));
    ASSERT_EQ(0, symlink(s.file("save.xml").c_str(), s.file(".tolvar-tmp-L1n2k3").c_str()));
    const struct timeval times[2] = {{longAgo, 0}, {longAgo, 0}};
    ASSERT_EQ(0, utimes(s.file(".tolvar-tmp-D1r2e3").c_str(), times));
    ASSERT_EQ(0, lutimes(s.file(".tolvar-tmp-L1n2k3").c_str(), times));

    EXPECT_EQ(3, tolvar::removeStaleTemporaries(s.file("save.xml")));
    for (const auto& f : files)
        EXPECT_EQ(!f.removed, access(s.file(f.name).c_str(), F_OK) == 0) << f.name;
    EXPECT_EQ(0, access(s.file(".tolvar-tmp-D1r2e3").c_str(), F_OK));
    struct stat link;
    EXPECT_EQ(0, lstat(s.file(".tolvar-tmp-L1n2k3").c_str(), &link));
    EXPECT_EQ("x", readAll(s.file("save.xml")));
    EXPECT_EQ(0, tolvar::removeStaleTemporariesIn(s.dir)) << "nothing stale is left";

    // A save tidies its folder as well, wherever the level lies.
    std::ofstream(s.file(".tolvar-tmp-Z9y8X7")) << "x";
    ASSERT_EQ(0, utimes(s.file(".tolvar-tmp-Z9y8X7").c_str(), times));
    ASSERT_TRUE(tolvar::writeFileAtomically(s.file("level.xml"), "<level/>"));
    EXPECT_NE(0, access(s.file(".tolvar-tmp-Z9y8X7").c_str(), F_OK));
}
