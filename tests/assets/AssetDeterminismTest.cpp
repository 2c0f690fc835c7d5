// The generator run twice must give byte-identical files, so builds are
// reproducible and unchanged assets are never rewritten.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Maps each regular file's path, relative to root, to its whole contents read in binary, so files
// compare byte for byte. The sorted map makes the comparison independent of the order in which the
// directory is iterated.
std::map<std::string, std::string> readTree(const fs::path& root)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            files[fs::relative(entry.path(), root).string()] = bytes.str();
        }
    return files;
}

bool runGenerator(const fs::path& root)
{
    // Single quotes keep spaces in either path from splitting shell words. Standard output is
    // discarded, so only the exit status counts.
    const std::string command = std::string("'") + ASSETGEN_PROGRAM + "' '" + root.string() + "' > /dev/null";
    return std::system(command.c_str()) == 0;
}

TEST(AssetGenerator, TwoRunsGiveIdenticalFiles)
{
    // The process id keeps test runs that happen at the same time from sharing a directory.
    const fs::path base = fs::temp_directory_path() / ("tolvar-assets-" + std::to_string(::getpid()));
    ASSERT_TRUE(runGenerator(base / "first"));
    ASSERT_TRUE(runGenerator(base / "second"));
    const auto first = readTree(base / "first");
    const auto second = readTree(base / "second");
    // Removed before the checks below, so a failing comparison leaves no files behind.
    fs::remove_all(base);

    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first.count("Data/Mesh/ball.x"));
    EXPECT_TRUE(first.count("Data/Texture/sky-two.png"));
    // Equal sizes, together with every first-run name being found in the second run, prove that
    // both trees hold the same set of names.
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        auto other = second.find(name);
        ASSERT_NE(other, second.end()) << name << " missing from the second run";
        EXPECT_TRUE(bytes == other->second) << name << " differs between runs";
    }
}

} // namespace
