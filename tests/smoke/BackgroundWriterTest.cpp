// Files written on the background writer's thread.
#include <gtest/gtest.h>
#include <string>
#include "common/TempFolder.h"
#include "platform/BackgroundWriter.h"

TEST(BackgroundWriter, WritesWhatItIsHandedAndTheNewestContentsWin)
{
    TempFolder dir;
    tolvar::BackgroundWriter writer;
    // With 51 writes to one file, written may lie anywhere from 2, one per file, to 52, one per
    // call, since queued contents for a path may be replaced by newer ones; only the last must
    // land.
    for (int i = 0; i <= 50; ++i)
        writer.write(dir.file("save.xml"), "contents " + std::to_string(i));
    writer.write(dir.file("other.xml"), "other");
    writer.wait();
    EXPECT_EQ("contents 50", dir.read("save.xml"));
    EXPECT_EQ("other", dir.read("other.xml"));
    const tolvar::BackgroundWriter::Results results = writer.takeResults();
    EXPECT_EQ(0, results.failed);
    EXPECT_GE(results.written, 2);
    EXPECT_LE(results.written, 52);
    // takeResults resets the counts, so a second call reports nothing.
    EXPECT_EQ(0, writer.takeResults().written) << "results are taken once";
    EXPECT_EQ(2u, dir.entries().size()) << "no temporary file is left behind";
}

TEST(BackgroundWriter, FinishesItsWritesWhenItGoes)
{
    TempFolder dir;
    {
        // There is no wait here: leaving this scope must still write the file.
        tolvar::BackgroundWriter writer;
        writer.write(dir.file("save.xml"), "kept");
    }
    EXPECT_EQ("kept", dir.read("save.xml"));
}

TEST(BackgroundWriter, CountsAWriteThatFails)
{
    TempFolder dir;
    tolvar::BackgroundWriter writer;
    // The missing folder makes the write fail, and it is counted as failed rather than written.
    writer.write(dir.file("no-such-folder/save.xml"), "lost");
    writer.wait();
    const tolvar::BackgroundWriter::Results results = writer.takeResults();
    EXPECT_EQ(1, results.failed);
    EXPECT_EQ(0, results.written);
}

TEST(BackgroundWriter, WaitingWithNothingHandedOverReturns)
{
    tolvar::BackgroundWriter writer;
    // wait returns at once when nothing is queued.
    writer.wait();
    EXPECT_EQ(0, writer.takeResults().failed);
}
