// The one reader of whole files, and the readers built on it (the data
// reader, the level reader, the plain one), facing each kind of refusal.
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "app/LogSink.h"
#include "common/ReturnsPromptly.h"
#include "common/TempFolder.h"
#include "format/LevelFile.h"
#include "platform/DataLookup.h"
#include "platform/RegularFile.h"

using tolvar::FileRefusal;

TEST(RegularFile, EachReaderTellsTheSameRefusalInItsOwnWords)
{
    TempFolder dir;
    dir.write("level.xml", "<level/>");
    dir.write("large.xml", std::string(2000, ' '));
    ASSERT_EQ(0, ::mkdir(dir.file("folder.xml").c_str(), 0755));
    ASSERT_EQ(0, ::mkfifo(dir.file("pipe.xml").c_str(), 0644));
    const size_t limit = 1000;
    const struct Case {
        const char* name;
        FileRefusal refusal;
        const char* dataWords;  // readDataFile's
        std::string line;       // readRegularFile's
        tolvar::LevelRefusal level;
    } cases[] = {
        {"level.xml", FileRefusal::None, "", "", tolvar::LevelRefusal::None},
        {"missing.xml", FileRefusal::NotFound, "not found", "cannot open " + dir.file("missing.xml"),
         tolvar::LevelRefusal::NotFound},
        {"folder.xml", FileRefusal::Folder, "is a folder", dir.file("folder.xml") + " is not a regular file",
         tolvar::LevelRefusal::NotALevel},
        {"pipe.xml", FileRefusal::NotRegular, "is not a regular file", dir.file("pipe.xml") + " is not a regular file",
         tolvar::LevelRefusal::NotALevel},
        {"large.xml", FileRefusal::TooLarge, "larger than 1000 bytes", dir.file("large.xml") + " is too large",
         tolvar::LevelRefusal::NotALevel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(c.name);
        std::string bytes;
        EXPECT_EQ(c.refusal, tolvar::readWholeFile(path, limit, bytes));
        EXPECT_EQ(c.refusal == FileRefusal::None ? "<level/>" : "", bytes);
        std::string why;
        EXPECT_EQ(c.refusal == FileRefusal::None, tolvar::readDataFile(path, limit, bytes, why));
        EXPECT_EQ(c.dataWords, why);
        EXPECT_EQ(c.refusal == FileRefusal::None, tolvar::readRegularFile(path, limit, bytes, why));
        EXPECT_EQ(c.line, why);
        // The level reader's own limit is far above this file's.
        if (c.refusal != FileRefusal::TooLarge && c.refusal != FileRefusal::None) {
            tolvar::LevelDescription level;
            EXPECT_FALSE(tolvar::readLevelFile(path, level, tolvar::quietLog()));
            EXPECT_EQ(c.level, level.refusal);
            EXPECT_EQ(c.line, level.why);
        }
    }
}

// The open after the reader's look, facing what took a regular file's place
// since: a pipe is opened without waiting for a writer and, like a folder,
// refused before a byte is read.
TEST(RegularFile, TheOpenAfterTheLookRefusesWhatCameInTheFilesPlace)
{
    TempFolder dir;
    dir.write("level.xml", "<level/>");
    ASSERT_EQ(0, ::mkfifo(dir.file("pipe.xml").c_str(), 0644));
    ASSERT_EQ(0, ::mkdir(dir.file("folder.xml").c_str(), 0755));
    const struct {
        const char* name;
        const char* words;
    } cases[] = {{"level.xml", ""}, {"pipe.xml", "is not a regular file"}, {"folder.xml", "is a folder"}};
    const auto read = [](const std::string& path) {
        std::string bytes;
        const std::string words = tolvar::refusalWords(tolvar::readWholeFileAfterLook(path, 1000, bytes), 1000);
        return words.empty() ? bytes : words + (bytes.empty() ? "" : ", yet bytes were kept");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string said;
        EXPECT_TRUE(returnsPromptly(read, dir.file(c.name), said)) << "the open waited for a writer";
        EXPECT_EQ(*c.words ? c.words : "<level/>", said);
    }
}
