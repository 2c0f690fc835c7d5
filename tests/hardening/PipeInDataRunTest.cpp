// The game played headless in a copy of its working folder where a mesh or
// a texture that level 1 uses is a named pipe: the run ends (no wait for
// ever), and a run that does not win names the file it could not read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include "common/GameProcess.h"
#include "common/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The data folder rebuilt in `game`, every file a link to the checkout's,
// but `piped`, which is a named pipe.
void mirrorData(const TempFolder& game, const std::string& piped)
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator("Data", error)) {
        const std::string name = entry.path().string();
        const std::string copy = game.file(name);
        if (entry.is_directory())
            fs::create_directories(copy);
        else if (name == piped)
            ASSERT_EQ(0, ::mkfifo(copy.c_str(), 0644)) << copy;
        else if (entry.is_regular_file())
            fs::create_symlink(fs::absolute(entry.path()), copy);
    }
    ASSERT_FALSE(error) << error.message();
}

TEST(PipeInData, TheGameEndsALevelWhoseMeshOrTextureIsAPipeAndNamesTheFile)
{
    const char* const piped[] = {"Data/Mesh/Funnel.x", "Data/Texture/funnel-cone.png"};
    for (const std::string file : piped) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(fs::is_regular_file(file)) << "not generated; run the build";
        TempFolder game;
        fs::create_directories(game.file("Data"));
        mirrorData(game, file);
        const std::string errors = game.file("said.txt");
        int status = 0;
        // A run that waits is ended by the timeout, and fails.
        runCommand("cd " + game.path + " && timeout 120 " + TOLVAR_RUNNER_BINARY +
                       " --level Data/Levels/level_01.xml --script Data/Levels/level_01.solution > " + errors +
                       " 2>&1",
                   status);
        const std::string said = readTextFile(errors);
        ASSERT_TRUE(WIFEXITED(status)) << said;
        const int code = WEXITSTATUS(status);
        EXPECT_NE(124, code) << "the run waited for ever on the pipe";
        if (code != 0 && code != 124) {
            EXPECT_NE(std::string::npos, said.find(fs::path(file).filename().string())) << said;
        }
    }
}

}  // namespace
