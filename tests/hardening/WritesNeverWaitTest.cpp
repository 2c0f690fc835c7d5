// Every writer of the game, the editor and the tools facing a named pipe or
// a folder where its file goes, as a user may leave one there: it returns
// at once, says what stands there, and leaves it as the user made it.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <irrlicht.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "app/Config.h"
#include "app/ConfigFile.h"
#include "app/StateManager.h"
#include "common/ReturnsPromptly.h"
#include "common/TempFolder.h"
#include "editor/level/LevelFile.h"
#include "level/UserProgress.h"
#include "platform/AtomicFile.h"
#include "platform/BackgroundWriter.h"
#include "platform/ImageOutput.h"
#include "platform/RegularFile.h"

namespace {

// What a writer said about the file it did not write: its reason, its log
// lines, or what it printed on the standard error.
using Writer = std::function<std::string(const std::string& path)>;

std::string printed(const std::function<void()>& write)
{
    testing::internal::CaptureStderr();
    write();
    return testing::internal::GetCapturedStderr();
}

irr::video::IVideoDriver* nullDriver()
{
    static irr::IrrlichtDevice* device = irr::createDevice(irr::video::EDT_NULL);
    return device->getVideoDriver();
}

const struct WriterCase {
    const char* name;
    Writer write;
    // What it says of a pipe and of a folder.
    const char* saysOfPipe;
    const char* saysOfFolder;
} Writers[] = {
    {"a crash-safe write (configuration, savegame, level, imported image)",
     [](const std::string& path) {
         std::string why;
         EXPECT_FALSE(tolvar::writeFileAtomically(path, "<level/>", &why));
         return why;
     },
     "is not a regular file", "is a folder"},
    {"the background writer of the savegame",
     [](const std::string& path) {
         tolvar::BackgroundWriter writer;
         writer.write(path, "<user/>");
         writer.wait();
         const tolvar::BackgroundWriter::Results results = writer.takeResults();
         EXPECT_EQ(1, results.failed);
         return results.lastFailure;
     },
     "is not a regular file", "is a folder"},
    {"the game's log",
     [](const std::string& path) {
         const std::string said = printed([&] { EXPECT_FALSE(openLogFile(path, false)); });
         EXPECT_FALSE(logFile.is_open());
         logFile.close();
         return said;
     },
     "is not a regular file: the game runs without a log", "is a folder: the game runs without a log"},
    {"the game's log after a start-up error",
     [](const std::string& path) {
         const std::string said = printed([&] { EXPECT_FALSE(openLogFile(path, true)); });
         logFile.close();
         return said;
     },
     "is not a regular file: the game runs without a log", "is a folder: the game runs without a log"},
    {"the settings",
     [](const std::string& path) {
         Config settings;
         return printed([&] { EXPECT_EQ(0, saveConfig(path, settings)); });
     },
     "The settings are not saved", "The settings are not saved"},
    {"the savegame",
     [](const std::string& path) {
         std::string said;
         UserProgress progress([&](const std::string& line) { said += line + "\n"; });
         progress.loadSavegame(path);
         said.clear();  // what the save says, not what the load did
         EXPECT_FALSE(progress.save());
         return said;
     },
     "is not a regular file: the progress of this run is not saved",
     "is a folder: the progress of this run is not saved"},
    {"the editor's level save",
     [](const std::string& path) {
         std::string why;
         EXPECT_FALSE(editor::writeLevelFile(path, "<level/>", why));
         return why;
     },
     "not a file", "not a file"},
    {"a picture (the runner's, the viewers')",
     [](const std::string& path) {
         irr::video::IImage* image =
             nullDriver()->createImage(irr::video::ECF_A8R8G8B8, irr::core::dimension2du(4, 4));
         std::string why;
         EXPECT_FALSE(tolvar::writeImageFile(nullDriver(), image, path, why));
         image->drop();
         return why;
     },
     "is not a regular file", "is a folder"},
};

TEST(WritesNeverWait, EveryWriterFacingAPipeOrAFolderReturnsSaysSoAndLeavesIt)
{
    // A released writer writing into the pipe after its reader went must not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    for (const WriterCase& writer : Writers) {
        for (const bool pipe : {true, false}) {
            SCOPED_TRACE(std::string(writer.name) + (pipe ? ", a named pipe" : ", a folder"));
            TempFolder scratch;
            const std::string path = scratch.file("Tolvarium.log");
            ASSERT_EQ(0, pipe ? ::mkfifo(path.c_str(), 0644) : ::mkdir(path.c_str(), 0755));
            std::string said;
            EXPECT_TRUE(returnsPromptly(writer.write, path, said)) << "it waited on the " << (pipe ? "pipe" : "folder");
            const std::string expected = pipe ? writer.saysOfPipe : writer.saysOfFolder;
            EXPECT_NE(std::string::npos, said.find(expected)) << "it said: \"" << said << "\"";
            struct stat info;
            ASSERT_EQ(0, ::lstat(path.c_str(), &info)) << "what the user made is gone";
            EXPECT_TRUE(pipe ? S_ISFIFO(info.st_mode) : S_ISDIR(info.st_mode)) << "what the user made was replaced";
            EXPECT_EQ(1u, scratch.entries().size()) << "a file was left beside it";
        }
    }
}

// The open every writer makes after its look, facing a pipe put in the
// file's place since: with no reader there the open itself must not wait;
// with one, the open succeeds and what it opened must be refused, neither
// emptied nor kept to append to.
TEST(WritesNeverWait, TheOpenAfterTheLookRefusesAPipeThatCameSince)
{
    for (const bool reader : {false, true}) {
        for (const bool append : {false, true}) {
            SCOPED_TRACE(std::string(reader ? "a reader at the pipe" : "no reader") + (append ? ", appending" : ""));
            TempFolder scratch;
            const std::string path = scratch.file("Tolvarium.log");
            ASSERT_EQ(0, ::mkfifo(path.c_str(), 0644));
            const int reading = reader ? ::open(path.c_str(), O_RDONLY | O_NONBLOCK) : -1;
            ASSERT_EQ(reader, reading >= 0);
            const auto open = [append](const std::string& at) {
                std::string why;
                const int fd = tolvar::openFileForWritingAfterLook(at, append, why);
                if (fd < 0)
                    return why;
                ::close(fd);
                return std::string("opened");
            };
            std::string said;
            EXPECT_TRUE(returnsPromptly(open, path, said)) << "the open waited for a reader";
            EXPECT_EQ("is not a regular file", said);
            if (reading >= 0)
                ::close(reading);
        }
    }
}

// The log where nothing or a file of its own stands: a new run empties it,
// a start-up error adds to it.
TEST(WritesNeverWait, TheLogOpensWhereNothingOrARegularFileStands)
{
    TempFolder scratch;
    const std::string path = scratch.file("Tolvarium.log");
    ASSERT_TRUE(openLogFile(path, false));
    logFile << "first\n";
    logFile.close();
    ASSERT_TRUE(openLogFile(path, true));
    logFile << "second\n";
    logFile.close();
    EXPECT_EQ("first\nsecond\n", readTextFile(path));
    ASSERT_TRUE(openLogFile(path, false));
    logFile.close();
    EXPECT_EQ("", readTextFile(path)) << "a new run's log starts empty";
}

}  // namespace
