#include <gtest/gtest.h>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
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
