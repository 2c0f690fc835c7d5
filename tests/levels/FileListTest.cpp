/*
 * Checks the path helpers: listFiles returns only regular files whose names match the wildcard,
 * sorted bytewise so upper case comes before lower case, and an empty list for a folder that does
 * not exist. joinPath adds a slash only when the folder lacks one and returns the bare name for an
 * empty folder; removeExtension strips the suffix after the last dot of the final path component.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include "common/TempFolder.h"
#include "platform/FileList.h"

TEST(FileList, ListsMatchingFilesSortedAndLeavesFoldersOut)
{
    TempFolder dir;
    // "c.txt" and "level.xml.bak" show the pattern has to match up to the end of the name.
    for (const char* name : {"b.xml", "a.xml", "c.txt", "A.xml", "level.xml.bak"})
        dir.write(name, "x");
    ::mkdir(dir.file("folder.xml").c_str(), 0755);
    std::vector<std::string> expected = {"A.xml", "a.xml", "b.xml"};
    EXPECT_EQ(expected, tolvar::listFiles(dir.path, "*.xml"));
}

TEST(FileList, MissingFolderGivesNothing)
{
    EXPECT_TRUE(tolvar::listFiles("/nonexistent/folder", "*.xml").empty());
}

TEST(FileList, JoinAndRemoveExtension)
{
    EXPECT_EQ("Data/UserLevels/a.xml", tolvar::joinPath("Data/UserLevels", "a.xml"));
    EXPECT_EQ("Data/UserLevels/a.xml", tolvar::joinPath("Data/UserLevels/", "a.xml"));
    EXPECT_EQ("a.xml", tolvar::joinPath("", "a.xml"));
    EXPECT_EQ("level.one", tolvar::removeExtension("level.one.xml"));
    EXPECT_EQ("noext", tolvar::removeExtension("noext"));
    EXPECT_EQ("", tolvar::removeExtension(".xml"));
    EXPECT_EQ("Data/Levels/level_01", tolvar::removeExtension("Data/Levels/level_01.xml"));
    // A dot inside a folder name is not an extension, so nothing is removed.
    EXPECT_EQ("Data/Levels.d/level", tolvar::removeExtension("Data/Levels.d/level"));
}
