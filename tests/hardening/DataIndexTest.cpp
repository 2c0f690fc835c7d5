// The index of the data folder: names in any letter case, and a walk that
// links, pipes and deep trees cannot hang or blow up.
#include <gtest/gtest.h>
#include <chrono>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/TempFolder.h"
#include "platform/DataLookup.h"

namespace {

// Builds the index of "Data" inside `folder`, as the game does in its
// working folder.
tolvar::DataIndex indexOf(const TempFolder& folder)
{
    char previous[4096];
    EXPECT_NE(nullptr, ::getcwd(previous, sizeof previous));
    EXPECT_EQ(0, ::chdir(folder.path.c_str()));
    tolvar::DataIndex index;
    index.build("Data");
    EXPECT_EQ(0, ::chdir(previous));
    return index;
}

class DataIndexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* sub : {"Data", "Data/Mesh", "Data/UserLevels"})
            ASSERT_EQ(0, ::mkdir(folder.file(sub).c_str(), 0755));
        folder.write("Data/Mesh/Funnel.X", "mesh");
    }
    TempFolder folder;
};

TEST_F(DataIndexTest, FindsAFileInAnyLetterCaseAndFromAnyFormOfItsName)
{
    tolvar::DataIndex index = indexOf(folder);
    for (const char* name : {"Data/Mesh/Funnel.X", "data/mesh/funnel.x", "./DATA/Mesh//FUNNEL.x"})
        EXPECT_EQ("Data/Mesh/Funnel.X", index.find(name)) << name;
    EXPECT_EQ("", index.find("Data/Mesh/Funnel.xx"));
}

TEST_F(DataIndexTest, LinkedFoldersAreNotEnteredSoALoopOrAHugeTreeCannotHangTheStart)
{
    ASSERT_EQ(0, ::symlink("..", folder.file("Data/UserLevels/loop").c_str()));
    ASSERT_EQ(0, ::symlink("/usr", folder.file("Data/UserLevels/usr").c_str()));
    const auto started = std::chrono::steady_clock::now();
    tolvar::DataIndex index = indexOf(folder);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_EQ(1u, index.size());
    EXPECT_FALSE(index.truncated());
}

TEST_F(DataIndexTest, FileLinksCountAndPipesDoNot)
{
    folder.write("elsewhere.png", "png");
    ASSERT_EQ(0, ::symlink(folder.file("elsewhere.png").c_str(), folder.file("Data/Mesh/linked.png").c_str()));
    ASSERT_EQ(0, ::mkfifo(folder.file("Data/Mesh/pipe.png").c_str(), 0644));
    ASSERT_EQ(0, ::symlink("missing.png", folder.file("Data/Mesh/dangling.png").c_str()));
    tolvar::DataIndex index = indexOf(folder);
    EXPECT_EQ("Data/Mesh/linked.png", index.find("data/mesh/LINKED.png"));
    EXPECT_EQ("", index.find("Data/Mesh/pipe.png"));
    EXPECT_EQ("", index.find("Data/Mesh/dangling.png"));
}

// Noted apart, so that a name in another letter case is told for what it
// is, and never more of them than the index's count of files.
TEST_F(DataIndexTest, WhatIsNotARegularFileIsNotedApartInAnyLetterCase)
{
    ASSERT_EQ(0, ::mkfifo(folder.file("Data/Mesh/Pipe.x").c_str(), 0644));
    ASSERT_EQ(0, ::symlink("../Mesh", folder.file("Data/UserLevels/Linked").c_str()));
    ASSERT_EQ(0, ::symlink("missing", folder.file("Data/UserLevels/dangling").c_str()));
    tolvar::DataIndex index = indexOf(folder);
    const struct {
        const char* name;
        const char* other;   // empty: nothing noted
    } cases[] = {
        {"data/mesh/PIPE.X", "Data/Mesh/Pipe.x"},
        {"DATA/MESH", "Data/Mesh"},
        {"data/userlevels/linked", "Data/UserLevels/Linked"},
        {"data/mesh/funnel.x", ""},          // a file, listed as one
        {"Data/UserLevels/dangling", ""},    // nothing stands there
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.other, index.findOther(c.name)) << c.name;
    EXPECT_EQ("", index.find("data/mesh/PIPE.X"));

    const size_t many = tolvar::DataIndex::MaxFiles;
    for (size_t i = 0; i < many; ++i)
        ASSERT_EQ(0, ::mkfifo(folder.file("Data/UserLevels/p" + std::to_string(i)).c_str(), 0644));
    index = indexOf(folder);
    size_t noted = 0;
    for (size_t i = 0; i < many; ++i)
        noted += !index.findOther("Data/UserLevels/p" + std::to_string(i)).empty();
    // Data/UserLevels itself is noted before what is in it.
    EXPECT_LT(noted, many);
    EXPECT_GE(noted + 4, many);
    EXPECT_FALSE(index.truncated());
    EXPECT_EQ("Data/Mesh/Funnel.X", index.find("data/mesh/funnel.x"));
}

TEST_F(DataIndexTest, AVeryDeepTreeStopsAtTheDepthBound)
{
    std::string path = "Data";
    for (int i = 0; i < tolvar::DataIndex::MaxDepth + 4; ++i) {
        path += "/d";
        ASSERT_EQ(0, ::mkdir(folder.file(path).c_str(), 0755));
    }
    folder.write(path + "/deep.x", "mesh");
    tolvar::DataIndex index = indexOf(folder);
    EXPECT_TRUE(index.truncated());
    EXPECT_EQ("", index.find(path + "/deep.x"));
    EXPECT_EQ("Data/Mesh/Funnel.X", index.find("data/mesh/funnel.x"));
}

TEST_F(DataIndexTest, TheDataFolderItselfMayBeALink)
{
    TempFolder game;
    ASSERT_EQ(0, ::symlink(folder.file("Data").c_str(), game.file("Data").c_str()));
    tolvar::DataIndex index = indexOf(game);
    EXPECT_EQ("Data/Mesh/Funnel.X", index.find("DATA/MESH/FUNNEL.X"));
}

}  // namespace
