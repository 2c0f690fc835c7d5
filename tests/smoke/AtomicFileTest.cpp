#include <gtest/gtest.h>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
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

TEST(AtomicFile, StaleTemporariesOfThatFileAreRemovedAndNothingElse)
{
    Scratch s;
    for (const char* name : {"save.xml", "save.xml.tmp-a1B2c3", "save.xml.tmp-Zz9yY8", "save.xml.tmp-short",
                             "other.xml.tmp-a1B2c3", "save.xml.bak"})
        std::ofstream(s.file(name)) << "x";
    EXPECT_EQ(2, tolvar::removeStaleTemporaries(s.file("save.xml")));
    std::string cmd = "test $(ls -A " + s.dir + " | wc -l) -eq 4";
    EXPECT_EQ(0, system(cmd.c_str()));
    EXPECT_EQ("x", readAll(s.file("save.xml")));
}
