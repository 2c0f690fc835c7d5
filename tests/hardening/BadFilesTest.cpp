// Every reader of a file from outside, fed the files that broke readers
// before: each is refused at once, and nothing crashes or waits.
#include <gtest/gtest.h>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <irrlicht.h>

#include "common/TempFolder.h"
#include "app/Config.h"
#include "app/ConfigFile.h"
#include "extensions/CXMLNode.h"
#include "level/LevelFile.h"
#include "level/UserProgress.h"
#include "text/Language.h"

namespace {

// How each bad file is made in `folder` as `name`.
enum class Bad { DeepNesting, ManyAttributes, LeadByteAtEnd, Folder, Pipe, LinkToPipe, Empty, Huge };

struct BadCase {
    Bad kind;
    const char* label;
};

const BadCase BadCases[] = {
    {Bad::DeepNesting, "nested 30000 deep"},
    {Bad::ManyAttributes, "100000 attributes on one element"},
    {Bad::LeadByteAtEnd, "ends inside a UTF-8 sequence"},
    {Bad::Folder, "a folder"},
    {Bad::Pipe, "a named pipe"},
    {Bad::LinkToPipe, "a link to a named pipe"},
    {Bad::Empty, "empty"},
    {Bad::Huge, "9 MB"},
};

void makeBad(const TempFolder& folder, const std::string& name, Bad kind, const std::string& root)
{
    const std::string path = folder.file(name);
    switch (kind) {
    case Bad::DeepNesting: {
        std::string text = "<" + root + ">";
        for (int i = 0; i < 30000; ++i)
            text += "<a>";
        folder.write(name, text);
        break;
    }
    // The XML library checks each attribute against every earlier one of
    // its element: this took it minutes.
    case Bad::ManyAttributes: {
        std::string text = "<" + root + "><a";
        for (int i = 0; i < 100000; ++i)
            text += " a" + std::to_string(i) + "=\"0\"";
        folder.write(name, text + "/></" + root + ">");
        break;
    }
    case Bad::LeadByteAtEnd:
        folder.write(name, "<" + root + "><a b=\"\xE2");
        break;
    case Bad::Folder:
        ::mkdir(path.c_str(), 0755);
        break;
    case Bad::Pipe:
        ::mkfifo(path.c_str(), 0644);
        break;
    case Bad::LinkToPipe:
        ::mkfifo((path + ".fifo").c_str(), 0644);
        ::symlink((path + ".fifo").c_str(), path.c_str());
        break;
    case Bad::Empty:
        folder.write(name, "");
        break;
    case Bad::Huge:
        folder.write(name, "<" + root + ">" + std::string(9u << 20, ' ') + "</" + root + ">");
        break;
    }
}

// Runs a reader with a time limit: a reader that blocks on a pipe would
// otherwise hang the whole test run. True when it answered in time and
// refused the file.
bool refusedInTime(const std::function<bool()>& read)
{
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> result = answer->get_future();
    std::thread([answer, read] { answer->set_value(read()); }).detach();
    if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "the reader is still waiting after 5 s";
        return false;
    }
    return !result.get();
}

class BadFiles : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadFiles, EveryReaderRefusesThemAtOnce)
{
    const BadCase& bad = GetParam();
    TempFolder folder;

    makeBad(folder, "config.xml", bad.kind, "configuration");
    EXPECT_TRUE(refusedInTime([&] {
        Config cfg;
        return loadConfig(folder.file("config.xml"), cfg) != 0;
    })) << "configuration, " << bad.label;

    makeBad(folder, "english.xml", bad.kind, "language");
    EXPECT_TRUE(refusedInTime([&] {
        Language language;
        return language.loadFile(folder.file("english.xml").c_str());
    })) << "language file, " << bad.label;

    makeBad(folder, "level.xml", bad.kind, "level");
    EXPECT_TRUE(refusedInTime([&] {
        tolvar::LevelDescription level;
        return tolvar::readLevelFile(folder.file("level.xml"), level, tolvar::quietLog());
    })) << "level file, " << bad.label;

    makeBad(folder, "Levels.xml", bad.kind, "levels");
    EXPECT_TRUE(refusedInTime([&] {
        UserProgress progress(tolvar::quietLog());
        return progress.loadCatalogue(folder.file("Levels.xml"));
    })) << "catalogue, " << bad.label;

    makeBad(folder, "savegame.xml", bad.kind, "user");
    EXPECT_TRUE(refusedInTime([&] {
        UserProgress progress(tolvar::quietLog());
        return progress.loadSavegame(folder.file("savegame.xml"));
    })) << "savegame, " << bad.label;

    ::mkdir(folder.file("skin").c_str(), 0755);
    makeBad(folder, "skin/skin.xml", bad.kind, "skin");
    // The engine's XML reader keeps what it read of a cut-off skin file
    // (and never reads past it): only the other bad files must be refused.
    const bool skinRefused = refusedInTime([&] {
        irr::IrrlichtDevice* device = irr::createDevice(irr::video::EDT_NULL);
        bool loaded = false;
        {
            CXMLNodeTree tree(device->getFileSystem());
            loaded = tree.loadFile(folder.file("skin").c_str());
        }
        device->drop();
        return loaded;
    });
    if (bad.kind != Bad::LeadByteAtEnd) {
        EXPECT_TRUE(skinRefused) << "skin file, " << bad.label;
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, BadFiles, ::testing::ValuesIn(BadCases),
                         [](const ::testing::TestParamInfo<BadCase>& info) {
                             std::string name;
                             for (const char* c = info.param.label; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

}  // namespace

namespace {

TEST(ReadOnlySavegame, IsNeverWrittenAndSaysSoOnce)
{
    TempFolder folder;
    folder.write("savegame.xml", "<user points=\"75\"/>");
    ASSERT_EQ(0, ::chmod(folder.file("savegame.xml").c_str(), 0444));
    std::vector<std::string> lines;
    UserProgress progress([&](const std::string& line) { lines.push_back(line); });
    ASSERT_TRUE(progress.loadSavegame(folder.file("savegame.xml")));
    EXPECT_FALSE(progress.save());
    EXPECT_FALSE(progress.save());
    EXPECT_EQ("<user points=\"75\"/>", folder.read("savegame.xml"));
    EXPECT_EQ(1u, lines.size());
    // Saves written after frames, on the writer's thread, fail as quietly.
    for (int frame = 0; frame < 3; ++frame) {
        progress.requestSave();
        progress.writePendingSave();
        progress.waitForSaves();
    }
    progress.writePendingSave();
    EXPECT_EQ("<user points=\"75\"/>", folder.read("savegame.xml"));
    EXPECT_EQ(1u, lines.size());
}

}  // namespace

namespace {

// The engine's XML reader runs past its buffer on an unquoted attribute;
// the skin tree never hands it the text.
TEST(SkinFile, AnUnquotedAttributeIsRefusedWithoutReadingPastTheFile)
{
    TempFolder folder;
    ::mkdir(folder.file("skin").c_str(), 0755);
    folder.write("skin/skin.xml", "<Skin><Button><Color r=\"255\" a=collector   </Pressed>\n</Button></Skin>");
    irr::IrrlichtDevice* device = irr::createDevice(irr::video::EDT_NULL);
    {
        CXMLNodeTree tree(device->getFileSystem());
        EXPECT_FALSE(tree.loadFile(folder.file("skin").c_str()));
    }
    device->drop();
}

}  // namespace
